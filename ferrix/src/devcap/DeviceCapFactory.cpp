#include "DeviceCapFactory.h"

#include "DevCapUtil.h"
#include "JtRuntimeException.h"
#include "Util.h"

#include <cstring>
#include <memory>
#include <utility>

int DeviceCapFactory::refCount = 0;

namespace {

// The log path the library owns while logging is on.
std::unique_ptr<char[]> &loggedPath() {
    static std::unique_ptr<char[]> path;
    return path;
}

// The object the constructor makes, or null when it throws JtRuntimeException.
template <typename T, typename... Args> T *guarded(Args &&...args) {
    try {
        return new T(std::forward<Args>(args)...);
    } catch (const JtRuntimeException &) {
        return nullptr;
    }
}

template <typename Capability, typename Bound>
Capability *withRange(Capability *made, Bound lower, Bound upper, Bound defaultValue) {
    std::unique_ptr<Capability> capability(made);
    if (!capability || !capability->addRange(lower, upper)) return nullptr;
    capability->setDefault(defaultValue); // a Required refusal frees the capability
    return capability.release();
}

} // namespace

DeviceCapFactory::DeviceCapFactory() { ++refCount; }

DeviceCapFactory::~DeviceCapFactory() { --refCount; }

void DeviceCapFactory::init() { ++refCount; }

CapDoubleType *DeviceCapFactory::newCapDoubleType() { return guarded<CapDoubleType>(); }

CapDoubleType *DeviceCapFactory::newCapDoubleType(std::string name) {
    return guarded<CapDoubleType>(std::move(name));
}

CapDoubleType *DeviceCapFactory::newCapDoubleType(std::string name, double lower, double upper,
                                                  double defaultValue) {
    return withRange(newCapDoubleType(std::move(name)), lower, upper, defaultValue);
}

CapIntegerType *DeviceCapFactory::newCapIntegerType() { return guarded<CapIntegerType>(); }

CapIntegerType *DeviceCapFactory::newCapIntegerType(std::string name) {
    return guarded<CapIntegerType>(std::move(name));
}

CapIntegerType *DeviceCapFactory::newCapIntegerType(std::string name, int lower, int upper,
                                                    int defaultValue) {
    return withRange(newCapIntegerType(std::move(name)), static_cast<long>(lower),
                     static_cast<long>(upper), static_cast<long>(defaultValue));
}

CapStringType *DeviceCapFactory::newCapStringType() { return guarded<CapStringType>(); }

CapStringType *DeviceCapFactory::newCapStringType(std::string name) {
    return guarded<CapStringType>(std::move(name));
}

CapJtObjType *DeviceCapFactory::newCapJtObjType(std::string name) {
    return guarded<CapJtObjType>(std::move(name));
}

CapTimePeriodType *DeviceCapFactory::newCapTimePeriodType(std::string name) {
    return guarded<CapTimePeriodType>(std::move(name));
}

CapTimePeriodType *DeviceCapFactory::newCapTimePeriodType(LocalizedString *name) {
    return guarded<CapTimePeriodType>(name);
}

CapRGBType *DeviceCapFactory::newCapRGBType(std::string name) {
    return guarded<CapRGBType>(std::move(name));
}

CapTrimmingType *DeviceCapFactory::newCapTrimmingType() { return guarded<CapTrimmingType>(); }

CapJtNamedFeatureType *DeviceCapFactory::newCapJtNamedFeatureType(sheaf_int_object_s *namedFeature) {
    return new CapJtNamedFeatureType(namedFeature);
}

CapInsertSheetType *DeviceCapFactory::newCapInsertSheetType() { return new CapInsertSheetType(); }

void DeviceCapFactory::setLoggingEnabled(char *path) {
    if (path == nullptr || Util::trim(path).empty()) {
        DevCapUtil::logFile = nullptr;
        loggedPath().reset();
        return;
    }
    // A copy: the caller may reuse or free its buffer while logging is on.
    std::unique_ptr<char[]> copy(new char[std::strlen(path) + 1]);
    std::strcpy(copy.get(), path);
    DevCapUtil::logFile = copy.get();
    loggedPath() = std::move(copy);
}

DeviceCap *DeviceCapFactory::newDeviceCap(std::string text) { return guarded<DeviceCap>(std::move(text)); }

DeviceCap *DeviceCapFactory::newDeviceCap(std::stringstream &stream) {
    try {
        return new DeviceCap(stream);
    } catch (const JtRuntimeException &) {
        return nullptr;
    }
}

DeviceCap *DeviceCapFactory::newDeviceCap() { return guarded<DeviceCap>(); }
