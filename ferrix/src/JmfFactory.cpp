// JmfFactory.cpp - factories, the shared attribute table and the
// enumeration registry.
#include "JmfFactory.h"

#include "Constants.h"
#include "EAttribute.h"
#include "EDevStatus.h"
#include "EJmfErrorCode.h"
#include "EQueueStatus.h"
#include "FactoryParts.h"
#include "FerrixIndex.h"
#include "FerrixTable.h"
#include "Jmf.h"
#include "JmfAcknowledgeMsg.h"
#include "JmfAcknowledgeQueueEntryHandlingMsg.h"
#include "JmfDevInfo.h"
#include "JmfMessage.h"
#include "JmfQueue.h"
#include "JmfResponseJobStatusMsg.h"
#include "JmfResponseMsg.h"
#include "JmfResponsePauseOrShutdownDevMsg.h"
#include "JmfResponseQueueEntryHandlingMsg.h"
#include "JmfResponseResumeDevMsg.h"
#include "JmfResponseUnknownMsg.h"
#include "JtRuntimeException.h"
#include "MessageTable.h"
#include "Util.h"
#include "XMLFile.h"

#include <xercesc/dom/DOM.hpp>

#include <cstring>
#include <memory>

// Creates messages, roots and their parts, and keeps the state the factories share. Each factory
// takes a reference on one attribute table and its index, loaded with the first factory and freed
// with the last. A new message starts as a DOM element with its Type, is wrapped in the class of
// its table row, then gets its default content, its xsi:type and a fresh ID; newJmf puts such a
// message under a root with sender, version and time. Enumeration constants register themselves in
// a map that getEnum searches by value and enumeration name.
std::map<std::string, const EAttribute *> *JmfFactory::_attributeToValuesMap = nullptr;
const char *const JmfFactory::apiVersion = "1.4.10 Drop 302";
// Guards refCount, xmlFile and the installed index together; they must change as one, or a factory
// could see a count without a table.
std::mutex JmfFactory::mutex_refCount;
int JmfFactory::refCount = 0;
XMLFile *JmfFactory::xmlFile = nullptr;
// Shared by the factories and atomic, so IDs stay distinct in this process across threads. It is
// raised before use, so the first one is ID1.
std::atomic<uint64_t> JmfFactory::counter{0};

using namespace factory_parts;

void JmfFactory::addAttribute(const EAttribute *constant, std::string value) {
    // Made on first use: constants of any unit may register first.
    static std::map<std::string, const EAttribute *> registry;
    if (!constant) return;
    // emplace keeps the constant registered first when value and enumeration name occur again.
    registry.emplace(value + "." + constant->getEnumName(), constant);
    _attributeToValuesMap = &registry;
}

const EAttribute *JmfFactory::getEnum(std::string value, std::string enumName) {
    if (!_attributeToValuesMap || enumName.empty()) return nullptr;
    auto found = _attributeToValuesMap->find(value + "." + enumName);
    if (found == _attributeToValuesMap->end()) return nullptr;
    // The joined key can be ambiguous: value "a" of enumeration "b.c" and value "a.b" of "c" both
    // give "a.b.c". Comparing the enumeration name keeps the wrong one from being returned.
    return found->second->getEnumName() == enumName ? found->second : nullptr;
}

void JmfFactory::acquireTable() {
    std::lock_guard<std::mutex> lock(mutex_refCount);
    if (refCount == 0 && !xmlFile) {
        // File and index are built in locals first. If either throws, xmlFile and the count are
        // unchanged, and the next factory tries again.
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
        // The index was built from the file's root, so it goes first and is uninstalled before the
        // file is deleted.
        delete FerrixIndex::current();
        FerrixIndex::install(nullptr);
        delete xmlFile;
        xmlFile = nullptr;
    }
}

// The table is acquired after everything that can throw. A constructor that throws gets no
// destructor call, so a reference taken earlier would never be given back.
void JmfFactory::construct(const char *senderId, const EVersion *version) {
    if (Util::isEmpty(senderId))
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "blank sender id");
    size_t size = std::strlen(senderId) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), senderId, size);
    // Both a null version and UNKNOWN fall back to the latest one.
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

// The overloads choose the value kind by pointer type, and the constructor then checks it against
// the marker of the name and throws when they disagree. The caller owns the result until it hands
// it to an object.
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

// A null message gives a null root. The message is attached last, so if an earlier step throws it
// still belongs to the caller.
Jmf *JmfFactory::newJmf(JmfMessage *message) {
    if (!message) return nullptr;
    XMLUtil::DOMElement *element = XMLUtil::newElement("JMF");
    std::unique_ptr<Jmf> root;
    try {
        root.reset(new Jmf(element, true));
    } catch (...) {
        // The element stands in a document of its own that no object has taken over yet, so it is
        // released through its owner document.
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

// Without a device id there is no queue and the result is null.
JmfQueue *JmfFactory::newQueue(const char *deviceId, const EQueueStatus *status) {
    if (Util::isEmpty(deviceId)) return nullptr;
    std::unique_ptr<JmfQueue> queue = made<JmfQueue>(Constants::QUEUE);
    putText(*queue, JmfQueue::DEV_ID, deviceId);
    put(*queue, JmfQueue::STATUS, static_cast<const EAttribute *>(status));
    return queue.release();
}

JmfDevInfo *JmfFactory::newDevInfo(const char *deviceId) {
    std::unique_ptr<JmfDevInfo> info = made<JmfDevInfo>(Constants::DEVICE_INFO);
    // A missing or blank id is left out rather than refused; the status below is set either way.
    if (!Util::isEmpty(deviceId) && !Util::trim(deviceId).empty())
        putText(*info, JmfDevInfo::DEV_ID, deviceId);
    put(*info, JmfDevInfo::DEV_STATUS, static_cast<const EAttribute *>(EDevStatus::UNKNOWN));
    return info.release();
}

// Content a new message of its type holds beyond its Type.
void JmfFactory::addContent(JmfMessage &message, const MessageClass &row) {
    int success = EJmfErrorCode::SUCCESS;
    bool acknowledge = row.element == Constants::ACKNOWLEDGE;
    switch (row.content) {
    // These three return before the end of the method, so their messages carry no ReturnCode; the
    // cases that break all get the success code.
    case MessageContent::NONE:
    case MessageContent::STAND_BY:
    case MessageContent::FULL_SHUTDOWN:
        return;
    case MessageContent::QUEUE: {
        std::unique_ptr<JmfQueue> queue(newQueue(senderId, EQueueStatus::RUNNING));
        // Acknowledge and Response hold their Queue under different names, and likewise their
        // return code below.
        adopt(message,
              acknowledge ? JmfAcknowledgeQueueEntryHandlingMsg::QUEUE
                          : JmfResponseQueueEntryHandlingMsg::QUEUE,
              std::move(queue));
        break;
    }
    case MessageContent::RETURN_CODE:
        break;
    case MessageContent::QUEUE_STATUS:
        put(message,
            row.type == EMsgType::RESPONSE_JOB_STATUS
                ? JmfResponseJobStatusMsg::QUEUE_STATUS
                : JmfResponsePauseOrShutdownDevMsg::QUEUE_STATUS,
            static_cast<const EAttribute *>(EQueueStatus::RUNNING));
        break;
    case MessageContent::DEV_INFO:
        adopt(message, JmfResponseResumeDevMsg::DEV_INFO,
              std::unique_ptr<JmfDevInfo>(newDevInfo(nullptr)));
        break;
    }
    put(message, acknowledge ? JmfAcknowledgeMsg::RETURN_CODE : JmfResponseMsg::RETURN_CODE,
        &success);
}

// A null type, or one without a row, does not fail: it gives a Response with the placeholder Type,
// wrapped as an unknown response and without default content.
JmfMessage *JmfFactory::newMessage(const EMsgType *type) {
    const MessageClass *row = messageClass(type);
    const std::string elementName = row ? row->element : Constants::RESPONSE;
    const std::string typeText = row ? type->toNormalizedString() : Constants::DUMMY;
    XMLUtil::DOMElement *element = XMLUtil::newElement(elementName);
    std::unique_ptr<JmfMessage> message;
    try {
        XMLUtil::setAttributeByPathName(element, "@Type", typeText, 0);
        // Pause and shutdown differ in this parameter; reading a message back compares it with
        // FULL to tell them apart.
        if (row && (row->content == MessageContent::STAND_BY ||
                    row->content == MessageContent::FULL_SHUTDOWN)) {
            XMLUtil::setAttributeByPathName(
                element, Constants::SHUTDOWN_CMD_PARAMS + "/@" + Constants::SHUTDOWN_TYPE,
                row->content == MessageContent::STAND_BY ? Constants::STANDBY : Constants::FULL, 0);
            XMLUtil::createElementByPathName(element, Constants::QUEUE_FILTER);
        }
        message.reset(row ? row->create(element, true) : new JmfResponseUnknownMsg(element, true));
    } catch (...) {
        // Until the message object exists nothing else owns the new document, so it is released
        // here before the exception goes on.
        element->getOwnerDocument()->release();
        throw;
    }
    if (row) addContent(*message, *row);
    // xsi:type is the element name and the Type with no separator
    // (Commandvelacrest:ApplyCalibration), as peers read it.
    XMLUtil::setAttributeByPathName(
        element, "@" + Constants::XSI_NS_PREFIX + Constants::TYPE,
        XMLUtil::getNodeName(element) + XMLUtil::getAttributeByPathName(element, "@Type"), 0);
    putText(*message, JmfMessage::ID, "ID" + std::to_string(++counter));
    return message.release();
}
