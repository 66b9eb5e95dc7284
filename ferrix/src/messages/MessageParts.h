// MessageParts.h - small steps that several message and element classes
// share: child elements of a first container, first values, copies of
// first values, the failed-response test.
#ifndef FERRIX_MESSAGE_PARTS_H
#define FERRIX_MESSAGE_PARTS_H

#include "JmfObject.h"
#include "XMLUtil.h"

#include <string>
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
// or an enumeration constant), when source has one.
void copyFirst(JmfObject &target, JmfObject &source, const JtAttrName &name);

// Whether any value of the RETURN_CODE attribute named is not 0.
bool anyFailure(JmfObject &object, const JtAttrName &returnCode);

// Writes the first value of an enumeration attribute at path, when the
// attribute has one.
void writeFirstEnumeration(JmfObject &object, const JtAttrName &name, const std::string &path);

} // namespace message_parts

#endif // FERRIX_MESSAGE_PARTS_H
