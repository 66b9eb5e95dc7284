// ResourceTicket.h - JDF resource elements of Resource messages turned into
// libsheaf objects and back, through a throw-away job ticket that libsheaf
// writes and reads, so what travels is exactly what libsheaf makes of it.
#ifndef FERRIX_RESOURCE_TICKET_H
#define FERRIX_RESOURCE_TICKET_H

#include "JmfObject.h"
#include "XMLUtil.h"
#include "sheaf.h"

#include <vector>

namespace resource_ticket {

enum class Kind { MEDIA, SCREENING, CALIBRATION_TYPE };

// The resource element name of a kind ("Media", ...).
const char *elementName(Kind kind);
// The kind of a libsheaf object, or false when it is none of the three.
bool kindOf(sheaf_int_object_s *object, Kind &kind);

// The objects libsheaf reads from element (the first value for media and
// calibration types, every value for screenings), each the caller's. On
// success element is detached from its parent and released; on any
// failure nothing is made and element stays where it was.
std::vector<sheaf_int_object_s *> read(XMLUtil::DOMElement *element, Kind kind);

// Appends to target one resource element of kind made by libsheaf from
// copies of objects; nothing when a step fails. The objects stay the
// caller's.
void write(XMLUtil::DOMElement *target, Kind kind,
           const std::vector<sheaf_int_object_s *> &objects);

// Sets objects as one job-ticket attribute of that name, which object then
// owns; nothing with none. Objects not taken are freed.
void hold(JmfObject &object, const JtAttrName &name, std::vector<sheaf_int_object_s *> objects);

// The objects of object's job-ticket attribute of that name, in order.
std::vector<sheaf_int_object_s *> held(JmfObject &object, const JtAttrName &name);

// Gives target the first amount, level, location and resource name of
// source and clones of its job-ticket objects (a failed clone is left
// out); product id and command result stay behind.
void copyInfo(JmfObject &target, JmfObject &source);

// Detaches and releases the direct resource children of element.
void removeResources(XMLUtil::DOMElement *element);

} // namespace resource_ticket

#endif // FERRIX_RESOURCE_TICKET_H
