// MessageParts.cpp - steps several message and element classes share.
#include "MessageParts.h"

#include "EAttribute.h"
#include "EQueueStatus.h"
#include "JmfModule.h"
#include "JmfQueue.h"

#include <memory>

namespace message_parts {

std::vector<XMLUtil::DOMElement *> childrenOfFirst(const XMLUtil::DOMElement *element,
                                                   const std::string &container,
                                                   const std::string &child) {
    // Only the first container counts: children of a second container with the same name are not
    // returned.
    XMLUtil::DOMElement *first = XMLUtil::getElementByTagName(element, container);
    if (!first) return {};
    return XMLUtil::getElementsByTagName(first, child, false);
}

void *firstValue(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return nullptr;
    // The value comes from the attribute's own iterator, which has to stand at the start for this
    // to be the first value. The reset keeps that true for the next caller, but it also rewinds a
    // walk that a caller has under way on the same attribute.
    void *value = attribute->next();
    attribute->resetIterator();
    return value;
}

void copyFirst(JmfObject &target, JmfObject &source, const JtAttrName &from,
               const JtAttrName *as) {
    // The value is looked up under from and stored under name, so one call can copy and rename.
    const JtAttrName &name = as ? *as : from;
    JmfAttribute *attribute = source.get(from);
    void *value = attribute ? attribute->next() : nullptr;
    if (attribute) attribute->resetIterator();
    // This return also covers a missing attribute, since value is null then; the switch below may
    // therefore use attribute without a check.
    if (!value) return;
    // The value is an untyped pointer, so the attribute's type decides which cast and which
    // JmfAttribute constructor are right.
    switch (attribute->getTypeOfAttribute()) {
    case JmfAttribute::STRING:
        target.set(new JmfAttribute(name, static_cast<const char *>(value)));
        break;
    case JmfAttribute::ENUMERATION:
        target.set(new JmfAttribute(name, static_cast<const EAttribute *>(value)));
        break;
    case JmfAttribute::INTEGER:
        target.set(new JmfAttribute(name, static_cast<int *>(value)));
        break;
    case JmfAttribute::DOUBLE:
        target.set(new JmfAttribute(name, static_cast<double *>(value)));
        break;
    case JmfAttribute::BOOLEAN:
        target.set(new JmfAttribute(name, static_cast<bool *>(value)));
        break;
    // Values of other types, such as child objects, are left out without notice. Child objects are
    // copied with copyChildren instead, which makes a new object for each.
    default:
        break;
    }
}

void copyEnumerations(JmfObject &target, JmfObject &source, const JtAttrName &name) {
    JmfAttribute *attribute = source.get(name);
    if (!attribute) return;
    std::unique_ptr<JmfAttribute> copy;
    // Walking getValues leaves the attribute's iterator alone. The copy holds the same constant
    // pointers as the source; the constants themselves are not duplicated.
    for (void *value : attribute->getValues()) {
        if (!value) continue;
        if (copy)
            copy->addValue(value);
        else
            copy.reset(new JmfAttribute(name, static_cast<const EAttribute *>(value)));
    }
    // A list with nothing but null values sets nothing, so target keeps what it had under that
    // name.
    if (copy) target.set(copy.release());
}

void renumber(JmfObject &message, const JtAttrName &id,
              const std::vector<std::pair<std::string, std::string>> &pathsAndPrefixes) {
    if (!message.getElement()) return;
    auto *text = static_cast<const char *>(firstValue(message, id));
    const std::string messageId = text ? text : "";
    // The message id is joined straight to the prefix: with prefix "Q_" and id "7", makeUniqueID
    // receives "Q_7", and just "Q_" when there is no id.
    for (const auto &step : pathsAndPrefixes)
        XMLUtil::makeUniqueID(message.getElement(), step.first, step.second + messageId);
}

void numberModules(JmfObject &object, const JtAttrName &modules) {
    JmfAttribute *list = object.get(modules);
    if (!list) return;
    // The index moves on only for values that are not null, so a list of module, null, module is
    // numbered 0 and 1 without a gap.
    int index = 0;
    for (void *value : list->getValues())
        if (value) static_cast<JmfModule *>(value)->setModuleIndex(index++);
}

void writeFirstText(JmfObject &object, const JtAttrName &name, const std::string &path) {
    auto *value = static_cast<const char *>(firstValue(object, name));
    if (value)
        XMLUtil::setAttributeByPathName(object.getElement(), path, value,
                                        name.getMaximumNrCharactersSupported());
}

bool anyFailure(JmfObject &object, const JtAttrName &returnCode) {
    JmfAttribute *attribute = object.get(returnCode);
    if (!attribute) return false;
    // Null values count as no failure. The codes 0, null, 5 give true; 0, 0 or an empty list give
    // false.
    bool failed = false;
    for (void *value : attribute->getValues())
        failed = failed || (value && *static_cast<int *>(value) != 0);
    return failed;
}

void writeFirstEnumeration(JmfObject &object, const JtAttrName &name, const std::string &path) {
    auto *value = static_cast<const EAttribute *>(firstValue(object, name));
    // A constant without a normalized text is treated like a missing value, and the attribute at
    // path is not touched.
    if (!value || !value->toNormalizedString()) return;
    XMLUtil::setAttributeByPathName(object.getElement(), path, value->toNormalizedString(), 0);
}

void readQueueHead(JmfObject &object, const JtAttrName &devId, const JtAttrName &status) {
    XMLUtil::DOMElement *queue = XMLUtil::getElementByTagName(object.getElement(), "Queue");
    if (!queue) return;
    // A Status that EQueueStatus does not know leaves the status held so far, and the device id
    // below is still read.
    if (const EQueueStatus *known =
            EQueueStatus::find(XMLUtil::getAttributeByPathName(queue, "@Status")))
        object.set(new JmfAttribute(status, known));
    std::string id = XMLUtil::getAttributeByPathName(queue, "@DeviceID");
    if (!id.empty()) object.set(new JmfAttribute(devId, id.c_str()));
}

void writeQueueHead(JmfObject &object, const JtAttrName &devId, const JtAttrName &status) {
    writeFirstText(object, devId, "Queue/@DeviceID");
    writeFirstEnumeration(object, status, "Queue/@Status");
}

void writeQueueFilter(JmfObject &object, const JtAttrName &doNotFilter,
                      const JtAttrName &previewUsages, const JtAttrName &maxEntries) {
    XMLUtil::DOMElement *element = object.getElement();
    // The pointer is tested, not the flag, so a held false is written as "false". In the same way
    // a count of 0 is written as "0" below.
    if (auto *flag = static_cast<bool *>(firstValue(object, doNotFilter)))
        XMLUtil::setAttributeByPathName(element, "QueueFilter/@velacrest:DoNotFilterNonJMFJobs",
                                        *flag ? "true" : "false", 0);
    writeFirstEnumeration(object, previewUsages, "QueueFilter/@PreviewUsages");
    if (auto *count = static_cast<int *>(firstValue(object, maxEntries)))
        XMLUtil::setAttributeByPathName(element, "QueueFilter/@MaxEntries",
                                        std::to_string(*count), 0);
}

bool isQueueName(const char *name) {
    // The check has to come first, because a std::string must not be built from a null pointer.
    if (!name) return false;
    const std::string text(name);
    return text == JmfQueue::DEV_ID.toString() || text == JmfQueue::STATUS.toString() ||
           text == JmfQueue::JOB_ENTRIES.toString();
}

JmfObject *heldQueue(JmfObject &object, const JtAttrName &queue) {
    return static_cast<JmfObject *>(firstValue(object, queue));
}

bool setOnQueue(JmfObject &object, const JtAttrName &queue, JmfAttribute *attribute) {
    JmfObject *held = heldQueue(object, queue);
    // False means either that no queue is held or that the queue's own set answered false; the
    // caller cannot tell the two apart from the result.
    return held && held->set(attribute);
}

JmfAttribute *getOnQueue(JmfObject &object, const JtAttrName &queue, const JtAttrName &name) {
    JmfObject *held = heldQueue(object, queue);
    return held ? held->get(name) : nullptr;
}

void writeEmptyWhenMissing(JmfObject &object, const JtAttrName &name, const std::string &path) {
    // Only the absence of the attribute is tested. When it is held, nothing is written here, not
    // even its value.
    if (!object.get(name)) XMLUtil::setAttributeByPathName(object.getElement(), path, "", 0);
}

void writeQueueEntryDef(JmfObject &object, const JtAttrName &jobId) {
    writeEmptyWhenMissing(object, jobId, "QueueEntryDef/@QueueEntryID");
}

} // namespace message_parts
