// DevCapWriter - the DevCap codec's writing side: the routines that write
// the Special capabilities of a capability map into a DevCaps document.
// This header holds the frame, the object-type table and the routines every
// codec family shares. Writers borrow the capabilities they are given.
#ifndef FERRIX_DEV_CAP_WRITER_H
#define FERRIX_DEV_CAP_WRITER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "XMLUtil.h"

#include <map>
#include <string>
#include <vector>

class FERRIX_API DevCapWriter {
  public:
    using CapabilityMap = std::map<std::string, CapAttribute *>;

    // Colour capability name to object-type code (84 names).
    std::map<std::string, int> attrNameToObjTypeMap;

    DevCapWriter();
    ~DevCapWriter();
    // Fills attrNameToObjTypeMap when it is empty.
    void initAttrNameToObjTypeMap();

    // A new string capability (the caller's) of the keywords of an integer
    // capability's codes and default; codes expanded as the State writer
    // does.
    CapStringType *convertIntegerToString(CapAttribute *capability, std::string kind);
    CapIntegerType *validateBooleanState(CapIntegerType *source, std::string name);
    CapDoubleType *copyToCapDoubleType(CapDoubleType *source, std::string name);
    CapDoubleType *copyToCapDoubleType(CapIntegerType *source, std::string name);

    CapAttribute *valid(CapAttribute *capability);
    CapIntegerType *capAsNonExtensibleEnum(std::string name, CapIntegerType *capability);
    CapAttribute *validateGeneric(CapAttribute *capability);
    CapStringType *validateCapStringDefault(CapStringType *capability);
    CapIntegerType *validateCapIntegerDefault(CapIntegerType *capability);
    CapDoubleType *validateCapDoubleDefault(CapDoubleType *capability);

    // Writes the capability's values into the enumeration state at the JDF
    // path, merged (byte-ordered, the capability's default first) with the
    // values a state there already holds; the merge is appended anew.
    void insertOrUpdateState(XMLUtil::DOMElement *root, CapStringType *capability,
                             std::string jdfPath, std::string kind, bool relative);
    // Appends the State of the state path ("EnumerationState[@Name=SourceObjects]")
    // to the container DevCap.
    void addStateElementToContainer(XMLUtil::DOMElement *container, CapAttribute *capability,
                                    std::string statePath);

    CapAttribute *getAttribute(CapabilityMap &map, std::string name);
    CapAttribute *getAttribut(CapabilityMap &map, std::string name);
    std::string getAttributeByPathName(const XMLUtil::DOMElement *element, std::string path);

    // Media, job handling and the generic state forms.
    // (end of family 17)

    // Colour conversion.
    using TextMap = std::map<std::string, std::string>;
    // A new integer capability (the caller's) holding the one object-type
    // code, named as given or "screening-object-types"; null when the
    // capability cannot be made.
    CapIntegerType *createInternalSourceObjects(int code, std::string name);
    CapAttribute *createInternalSourceObjectsCap(int code);
    // The SourceObjects text of the capability's lower bounds, blank-separated.
    std::string getSourceObjectList(CapIntegerType *capability);
    // The JDF keywords of the capability's lower bounds, blank-separated.
    std::string getValueList(CapIntegerType *capability, std::string kind);
    std::string getSourceObjectValues(CapIntegerType *capability);
    std::string getCapStringValueList(CapStringType *capability);
    // Writes the States of the capabilities (the value under "capBase", the
    // grouping ones under their State names) into the first op of the
    // container whose grouping States list exactly the match values, or
    // into a new op made from the value's group path.
    void addStatesGroupSourceCS(XMLUtil::DOMElement *container, TextMap statePaths,
                                CapabilityMap capabilities, TextMap matches);
    // Writes the capabilities' States into a new group DevCap (or the
    // container, for a path without "/"), or into the group holding the
    // first probed State found; probed capabilities are then not written
    // again. Only the keys of probe and skip count.
    void addStatesGroup(XMLUtil::DOMElement *container, TextMap statePaths,
                        std::vector<CapAttribute *> capabilities);
    void addStatesGroup(XMLUtil::DOMElement *container, TextMap statePaths,
                        std::vector<CapAttribute *> capabilities, TextMap probe, TextMap skip);
    // (end of family 18)

    // Black and toner control.
    // (end of family 19)

    // Marks, finishing, special sheets and layout.
    // (end of family 20)
};

#endif // FERRIX_DEV_CAP_WRITER_H
