// DevCapJtObjectMap - translation between capability values and job-ticket
// (libsheaf) values and JDF keywords, and between single capabilities and
// single libsheaf attributes. A few names have mappings of their own here;
// every other name goes to libsheaf's value-mapping table. Nothing throws;
// problems are written to the capability log.
#ifndef FERRIX_DEV_CAP_JT_OBJECT_MAP_H
#define FERRIX_DEV_CAP_JT_OBJECT_MAP_H

#include "ferrix_export.h"

#include "CapAttribute.h"

#include <sheaf.h>

#include <set>
#include <string>

class FERRIX_API DevCapJtObjectMap {
  public:
    static const int TRANSPARENCY_VALUE; // MediaType "Transparency"
    static const int PAPER_VALUE;        // MediaType "Paper"

    // The JDF text of a libsheaf text value; the value itself when libsheaf
    // maps nothing.
    static std::string getJDFValue(std::string name, std::string value);
    // The JDF keyword of a code; for a BooleanState without keyword "true"
    // for 1 and "false" otherwise; else "" and a log line.
    static std::string getJDFValue(std::string name, int code, std::string stateKind);
    // The libsheaf text of a JDF text; the text itself (and a log line) when
    // libsheaf has none.
    static std::string getSHEAFValue(std::string name, std::string jdfValue);
    // The code of a JDF keyword; -1 when unknown (BooleanState: "true" 1,
    // "false" 0).
    static int getSHEAFEnumIntValue(std::string name, std::string jdfValue, std::string stateKind);
    // A new capability (the caller's) of the attribute's next value, all
    // remaining values for "media-input-tray-name"; null for none. The
    // attribute's iterator stays advanced.
    static CapAttribute *jtAttrToCapability(sheaf_int_attr_s *attribute, std::string valueType);
    // A new attribute (freed with destroyAttribute) of the capability's first
    // allowed value; null for kinds other than integer, double and string.
    static sheaf_int_attr_s *capabilityToJtAttr(CapAttribute *capability, std::string valueType);
    // The attribute names of a libsheaf object; empty for null.
    static std::set<std::string> getSheafAttributeNames(sheaf_int_object_s *object);
};

#endif // FERRIX_DEV_CAP_JT_OBJECT_MAP_H
