// JmfFactory.cpp - factories, the shared attribute table and the
// enumeration registry.
#include "JmfFactory.h"

#include "EAttribute.h"
#include "FerrixIndex.h"
#include "FerrixTable.h"
#include "Jmf.h"
#include "JmfMessage.h"
#include "JtRuntimeException.h"
#include "Util.h"
#include "XMLFile.h"

#include <xercesc/dom/DOM.hpp>

#include <cstring>
#include <memory>

std::map<std::string, const EAttribute *> *JmfFactory::_attributeToValuesMap = nullptr;
const char *const JmfFactory::apiVersion = "1.4.10 Drop 302";
std::mutex JmfFactory::mutex_refCount;
int JmfFactory::refCount = 0;
XMLFile *JmfFactory::xmlFile = nullptr;

void JmfFactory::addAttribute(const EAttribute *constant, std::string value) {
    // Made on first use: constants of any unit may register first.
    static std::map<std::string, const EAttribute *> registry;
    if (!constant) return;
    registry.emplace(value + "." + constant->getEnumName(), constant);
    _attributeToValuesMap = &registry;
}

const EAttribute *JmfFactory::getEnum(std::string value, std::string enumName) {
    if (!_attributeToValuesMap || enumName.empty()) return nullptr;
    auto found = _attributeToValuesMap->find(value + "." + enumName);
    if (found == _attributeToValuesMap->end()) return nullptr;
    return found->second->getEnumName() == enumName ? found->second : nullptr;
}

void JmfFactory::acquireTable() {
    std::lock_guard<std::mutex> lock(mutex_refCount);
    if (refCount == 0 && !xmlFile) {
        std::unique_ptr<XMLFile> loaded(new XMLFile(FERRIX_XML));
        std::unique_ptr<FerrixIndex> index(loaded->getRoot() ? new FerrixIndex(loaded->getRoot())
                                                             : nullptr);
        xmlFile = loaded.release();
        FerrixIndex::install(index.release());
    }
    ++refCount;
}

void JmfFactory::releaseTable() {
    std::lock_guard<std::mutex> lock(mutex_refCount);
    if (refCount <= 0) return;
    if (--refCount == 0) {
        delete FerrixIndex::current();
        FerrixIndex::install(nullptr);
        delete xmlFile;
        xmlFile = nullptr;
    }
}

void JmfFactory::construct(const char *senderId, const EVersion *version) {
    if (Util::isEmpty(senderId))
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "blank sender id");
    size_t size = std::strlen(senderId) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), senderId, size);
    this->version = version && version != EVersion::UNKNOWN ? version : EVersion::LATEST;
    acquireTable();
    this->senderId = copy.release();
}

JmfFactory::JmfFactory(const char *senderId) {
    construct(senderId, nullptr);
}

JmfFactory::JmfFactory(const std::string &senderId) {
    construct(senderId.c_str(), nullptr);
}

JmfFactory::JmfFactory(const char *senderId, const EVersion *version) {
    construct(senderId, version);
}

JmfFactory::JmfFactory(const std::string &senderId, const EVersion *version) {
    construct(senderId.c_str(), version);
}

JmfFactory::~JmfFactory() {
    releaseTable();
    delete[] senderId;
}

const char *JmfFactory::getSenderId() const {
    return senderId;
}

const EVersion *JmfFactory::getVersion() const {
    return version;
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, const char *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, int *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, double *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, sheaf_int_object_s *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, JmfObject *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, const EAttribute *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, bool *value) {
    return new JmfAttribute(name, value);
}

JmfAttribute *JmfFactory::newJmfAttribute(const JtAttrName &name, JtTimePeriod *value) {
    return new JmfAttribute(name, value);
}

Jmf *JmfFactory::newJmf(JmfMessage *message) {
    if (!message) return nullptr;
    XMLUtil::DOMElement *element = XMLUtil::newElement("JMF");
    std::unique_ptr<Jmf> root;
    try {
        root.reset(new Jmf(element, true));
    } catch (...) {
        element->getOwnerDocument()->release();
        throw;
    }
    root->set(newJmfAttribute(Jmf::SENDER_ID, senderId));
    root->set(newJmfAttribute(Jmf::VERSION, version));
    root->set(newJmfAttribute(Jmf::TIMESTAMP, Util::getISO8601TimeStamp().c_str()));
    root->set(newJmfAttribute(Jmf::MESSAGES, static_cast<JmfObject *>(message)));
    return root.release();
}

Jmf *JmfFactory::newJmf(const char *text) {
    if (Util::isEmpty(text))
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "no JMF text");
    return new Jmf(text);
}

void JmfFactory::deleteJmf(Jmf *jmf) {
    delete jmf;
}
