// MessageParts.h - small steps that several message and element classes
// share: child elements of a first container, first values, copies of
// first values, the failed-response test.
#ifndef FERRIX_MESSAGE_PARTS_H
#define FERRIX_MESSAGE_PARTS_H

#include "JmfObject.h"
#include "XMLUtil.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class EAttribute;

namespace message_parts {

// The direct children named child of the first direct child named
// container; none without that container.
std::vector<XMLUtil::DOMElement *> childrenOfFirst(const XMLUtil::DOMElement *element,
                                                   const std::string &container,
                                                   const std::string &child);

// The first value of the object's attribute of that name, or null.
void *firstValue(JmfObject &object, const JtAttrName &name);

// Gives target the first value of source's attribute of that name (a text
// or an enumeration constant), when source has one; held under as when
// given, else under name.
void copyFirst(JmfObject &target, JmfObject &source, const JtAttrName &name,
               const JtAttrName *as = nullptr);

// Gives target a copy, made with Child's copy constructor, of each value
// of source's child-object list of that name, in order; null values are
// skipped and nothing is set when there are none. The copies are held
// under as when given, else under name.
template <typename Child>
void copyChildren(JmfObject &target, JmfObject &source, const JtAttrName &name,
                  const JtAttrName *as = nullptr) {
    JmfAttribute *children = source.get(name);
    if (!children) return;
    std::unique_ptr<JmfAttribute> copies;
    for (void *value : children->getValues()) {
        if (!value) continue;
        std::unique_ptr<JmfObject> copy(new Child(static_cast<Child *>(value)));
        if (copies)
            copies->addValue(copy.get());
        else
            copies.reset(new JmfAttribute(as ? *as : name, copy.get()));
        copy.release();
    }
    if (copies) target.set(copies.release());
}

// Gives target every enumeration constant of source's attribute of that
// name, in order, when source has one.
void copyEnumerations(JmfObject &target, JmfObject &source, const JtAttrName &name);

// Numbers the elements at each path of the message element as
// prefix_<message id>_0, _1, ... (an empty id when the message has none),
// one count per path across the whole message.
void renumber(JmfObject &message, const JtAttrName &id,
              const std::vector<std::pair<std::string, std::string>> &pathsAndPrefixes);

// Gives each module of the list of that name its index in list order.
void numberModules(JmfObject &object, const JtAttrName &modules);

// Writes the first value of a text attribute at path, within the name's
// limit, when the attribute has one.
void writeFirstText(JmfObject &object, const JtAttrName &name, const std::string &path);

// Whether any value of the RETURN_CODE attribute named is not 0.
bool anyFailure(JmfObject &object, const JtAttrName &returnCode);

// Writes the first value of an enumeration attribute at path, when the
// attribute has one.
void writeFirstEnumeration(JmfObject &object, const JtAttrName &name, const std::string &path);

// The queue of a QueueStatus answer: the Status of the first Queue child,
// when EQueueStatus knows it, replaces status; its DeviceID, when not
// empty, replaces devId.
void readQueueHead(JmfObject &object, const JtAttrName &devId, const JtAttrName &status);

// Writes the first device id and status to the Queue child again.
void writeQueueHead(JmfObject &object, const JtAttrName &devId, const JtAttrName &status);

// Writes the first value of the QueueFilter attributes again.
void writeQueueFilter(JmfObject &object, const JtAttrName &doNotFilter,
                      const JtAttrName &previewUsages, const JtAttrName &maxEntries);

// Whether the name text is one of the queue's own (JmfQueue's DEV_ID,
// STATUS, JOB_ENTRIES), which queue-entry answers pass to their queue.
bool isQueueName(const char *name);

// The queue held as the first value of the object's attribute of that
// name, or null.
JmfObject *heldQueue(JmfObject &object, const JtAttrName &queue);

// The queue's set of attribute (false without a queue: the attribute stays
// the caller's) and its get of name (null without a queue).
bool setOnQueue(JmfObject &object, const JtAttrName &queue, JmfAttribute *attribute);
JmfAttribute *getOnQueue(JmfObject &object, const JtAttrName &queue, const JtAttrName &name);

// Writes an empty attribute at path when the object holds no attribute of
// that name, so the command still carries the element.
void writeEmptyWhenMissing(JmfObject &object, const JtAttrName &name, const std::string &path);

// The single-entry commands: QueueEntryDef/@QueueEntryID, empty without
// a job id.
void writeQueueEntryDef(JmfObject &object, const JtAttrName &jobId);

} // namespace message_parts

#endif // FERRIX_MESSAGE_PARTS_H
