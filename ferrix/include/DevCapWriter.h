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
#include "CapJtObjType.h"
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
    // (end of family 18)

    // Black and toner control.
    // (end of family 19)

    // Marks, finishing, special sheets and layout.
    // Job marks and insert-sheet marks: one mark-object DevCap per
    // "mark-anchor" child.
    using MarkStateTable = std::map<std::string, std::string>;
    void writeJobMarks(XMLUtil::DOMElement *root, CapAttribute *capability, std::string jdfPath,
                       bool relative);
    bool writeInsertSheetMarksElements(CapAttribute *capability, XMLUtil::DOMElement *root,
                                       std::string jdfPath, bool relative);
    void writeMarks(XMLUtil::DOMElement *root, CapAttribute *capability, std::string jdfPath,
                    bool relative, std::string name, std::string markObjectPath, bool jobMarks);
    void writeMarksFrameValue(CapAttribute *markObject, std::string childName, std::string stateName,
                              std::string jdfPath, XMLUtil::DOMElement *root, bool relative);
    void writeMarksFile(CapAttribute *markObject, std::string childName, std::string stateName,
                        std::string jdfPath, XMLUtil::DOMElement *root, bool relative);
    void addStateElementsToContainerWithRelativeXPath(XMLUtil::DOMElement *container,
                                                      MarkStateTable table,
                                                      std::vector<CapAttribute *> capabilities);
    void addStateElementToContainerWithRelativeXPath(XMLUtil::DOMElement *container,
                                                     CapAttribute *capability, std::string path);
    // Strip types as a NameState, "None" as a BooleanState "NoOp" beside it.
    bool writeJobColorControlBarType(XMLUtil::DOMElement *root, CapAttribute *capability,
                                     std::string jdfPath, bool relative);
    // Trim, bleed and register marks: one StripMark DevCap each, told
    // apart on reading by the names of its first NameState.
    void writeBleedElements(XMLUtil::DOMElement *root, CapJtObjType *capability, CapabilityMap &map,
                            std::string jdfPath, bool relative);
    void createNumberStateElement(std::string name, CapDoubleType *source, XMLUtil::DOMElement *container,
                                  std::string kind, std::string jdfPath, bool relative);
    void writeRegisterElements(XMLUtil::DOMElement *root, CapJtObjType *capability, std::string jdfPath,
                               bool relative);
    // The units of one attribute of a mark DevCap, in a Comment DevCap below it.
    void writeAlteredCommentAttributeUnits(XMLUtil::DOMElement *mark, CapAttribute *units,
                                           std::string attribute, std::string commentPath, bool relative,
                                           bool reuse);
    // (end of family 20)
};

#endif // FERRIX_DEV_CAP_WRITER_H
