#include "model/Metadata.h"

#include <mutex>

namespace {

std::mutex creationLock;

} // namespace

std::shared_ptr<QV27T4W8_CLS_Metadata> QV27T4W8_CLS_Metadata::sharedInstance() {
    // Held by a pointer that is never deleted: the context outlives every
    // user, static destructors included.
    static std::shared_ptr<QV27T4W8_CLS_Metadata> *instance = nullptr;
    std::lock_guard<std::mutex> lock(creationLock);
    if (!instance) {
        instance = new std::shared_ptr<QV27T4W8_CLS_Metadata>(new QV27T4W8_CLS_Metadata());
        (*instance)->bundle_ =
            platform::Bundle::containing(reinterpret_cast<const void *>(&QV27T4W8_CLS_Metadata::sharedInstance));
    }
    return *instance;
}

QV27T4W8_CLS_Metadata &QV27T4W8_CLS_Metadata::initWithCapsDB(
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB, std::shared_ptr<platform::PrintDialogHost> callback,
    std::shared_ptr<platform::Bundle> bundle, std::shared_ptr<PPD> ppdObject,
    std::shared_ptr<QV27T4W8_CLS_SPModel> specialPagesModel) {
    capsDB_ = std::move(capsDB);
    callback_ = std::move(callback);
    bundle_ = std::move(bundle);
    ppdObject_ = std::move(ppdObject);
    specialPagesModel_ = std::move(specialPagesModel);
    userSettingsStore_ = UserSettingsStore();
    anyDaemons_ = Daemons();
    return *this;
}

std::string QV27T4W8_CLS_Metadata::localizedString(const std::string &key) {
    auto bundle = sharedInstance()->bundle();
    return bundle ? bundle->localizedString(key) : key;
}
