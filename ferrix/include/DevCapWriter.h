// DevCapWriter - the DevCap codec's writing side: the routines that write
// the Special capabilities of a capability map into a DevCaps document.
// This header holds the frame, the object-type table and the routines every
// codec family shares. Writers borrow the capabilities they are given.
#ifndef FERRIX_DEV_CAP_WRITER_H
#define FERRIX_DEV_CAP_WRITER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapInsertSheetType.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "XMLUtil.h"

#include <map>
#include <string>
#include <vector>

class CapMatrixType;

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
    // The pair writers take over their two doubles (x first, then y); the
    // media writers answer whether they wrote.
    void writeMaxEntries(CapAttribute *capability, XMLUtil::DOMElement *target);
    void writeMediaOperatorInterventionFCD(CapIntegerType *intervention, CapStringType *mediaName,
                                           XMLUtil::DOMElement *target, bool relative);
    bool writeMediaDimensionElements(CapDoubleType *x, CapDoubleType *y,
                                     XMLUtil::DOMElement *target, std::string jdfPath,
                                     bool relative);
    bool writeMediaDimensionUnitsElements(CapDoubleType *x, CapDoubleType *y,
                                          XMLUtil::DOMElement *target, std::string jdfPath,
                                          bool relative);
    bool writeMediaPrintRegistrationXYPairElements(std::string name, CapDoubleType *x,
                                                   CapDoubleType *y, XMLUtil::DOMElement *target,
                                                   std::string jdfPath, bool relative);
    bool writeMediaIDElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                              std::string jdfPath, bool relative);
    bool writeMediaTypeDetailsElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                       std::string jdfPath, bool relative);
    bool writeMediaCommentElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                   bool relative);
    // True when the NumberState was written.
    bool writeConvertIntegerToDouble(CapAttribute *capability, XMLUtil::DOMElement *target,
                                     std::string jdfPath, bool relative);
    void writeJobHold(XMLUtil::DOMElement *target, CapAttribute *capability, std::string jdfPath,
                      bool relative);
    void writeDoubleXYPairElements(XMLUtil::DOMElement *target, CapAttribute *x, CapAttribute *y,
                                   std::string jdfPath, bool relative);
    void writeDoubleRectangleElements(XMLUtil::DOMElement *target, CapAttribute *lowerLeftX,
                                      CapAttribute *lowerLeftY, CapAttribute *upperRightX,
                                      CapAttribute *upperRightY, std::string jdfPath,
                                      bool relative);
    void writeIntegerXYPairElements(XMLUtil::DOMElement *target, CapAttribute *x, CapAttribute *y,
                                    std::string jdfPath, bool relative);
    void writeCommentAttributeUnits(XMLUtil::DOMElement *target, CapAttribute *units,
                                    std::string jdfAttribute, std::string jdfPath, bool relative,
                                    bool reuse);
    void writeJobProofPrint(XMLUtil::DOMElement *target, CapAttribute *capability,
                            std::string jdfPath, bool relative);
    void writeEnumState(XMLUtil::DOMElement *target, CapAttribute *capability, std::string jdfPath,
                        std::string stateKind, std::string value, bool relative);
    void writeJobRetain(XMLUtil::DOMElement *target, CapIntegerType *retainFormat, bool relative);
    void writeRetainActionElements(CapIntegerType *action, CapIntegerType *format,
                                   CapTimePeriodType *timePeriod, CapTimePeriodType *until,
                                   CapIntegerType *priority, XMLUtil::DOMElement *target,
                                   bool relative);
    void writeRetainPrintFirstElements(CapIntegerType *printFirst, XMLUtil::DOMElement *target,
                                       bool relative);
    void writeJobNamedFeatures(XMLUtil::DOMElement *target, CapAttribute *capability,
                               std::string jdfPath, bool relative);
    void writeJobDestinationFileFormat(CapStringType *capability, XMLUtil::DOMElement *target,
                                       std::string jdfPath, bool relative);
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
    void writeJobAndMediaColorProfileOutputElements(XMLUtil::DOMElement *target,
                                                    CapAttribute *capability, std::string jdfPath,
                                                    bool relative);
    void writeJobAndMediaColorProfileInputElements(XMLUtil::DOMElement *target,
                                                   CapAttribute *capability, std::string jdfPath,
                                                   bool relative);
    void writeJobRenderingIntent(XMLUtil::DOMElement *target, CapAttribute *capability,
                                 std::string jdfPath, bool relative);
    bool writeJobColorProfileReferenceOutput(CapStringType *capability, XMLUtil::DOMElement *target,
                                             bool relative);
    void writeJobUseSubstituteColorTable(XMLUtil::DOMElement *target, CapAttribute *capability,
                                         bool relative);
    void writeJobMaximumDensity(CapIntegerType *capability, XMLUtil::DOMElement *target,
                                bool relative);
    // The profile container's content: the side partition of an output
    // profile (PartIDKeys added once; null for a null container), its op
    // (not attached), an input op (appended to the container) and a FileSpec
    // (not attached; "FileSpec", or prefix + ":FileSpec").
    XMLUtil::DOMElement *createCSCParams(XMLUtil::DOMDocument *document,
                                         XMLUtil::DOMElement *container, std::string side,
                                         std::string objects, CapAttribute *capability);
    XMLUtil::DOMElement *createCSCOp(XMLUtil::DOMDocument *document, std::string objects,
                                     std::string prefix, CapAttribute *capability);
    XMLUtil::DOMElement *createInputCSCOp(XMLUtil::DOMDocument *document,
                                          XMLUtil::DOMElement *container, std::string colourSpace,
                                          std::string objects, CapAttribute *capability);
    XMLUtil::DOMElement *createFileSpec(XMLUtil::DOMDocument *document, std::string prefix,
                                        std::string resourceUsage, CapAttribute *capability);
    // The SourceCS value of a colour name part ("cmyk" "ICCCMYK"); "" and a
    // log line for an unknown one.
    std::string validateAndSetColorType(std::string colour);
    // (end of family 18)

    // Black and toner control.
    // False when no NoOp state was appended.
    bool writeTrappingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                   std::string jdfPath, bool relative);
    void writeBlackPointCompensation(XMLUtil::DOMElement *target, CapAttribute *capability,
                                     std::string jdfPath, bool relative);
    void writeJobBlackSubstitutionElements(XMLUtil::DOMElement *target, CapAttribute *capability,
                                           std::string jdfPath, bool relative);
    void writeJobScreeningElements(XMLUtil::DOMElement *target, CapAttribute *capability,
                                   std::string jdfPath, bool relative);
    void writeJobPreserveCMY(XMLUtil::DOMElement *target, CapAttribute *capability,
                             std::string jdfPath, bool relative);
    void writeJobBlackPreserve(XMLUtil::DOMElement *target, CapAttribute *capability,
                               std::string jdfPath, bool relative);
    void writeJobConvertRgbToCmykBlack(XMLUtil::DOMElement *target, CapAttribute *capability,
                                       std::string jdfPath, bool relative);
    void writeJobConverCmyGrayToBlack(XMLUtil::DOMElement *target, CapAttribute *capability,
                                      std::string jdfPath, bool relative);
    // The map is a copy; the print mode in it is validated in place.
    void writeJobTonerLimit(XMLUtil::DOMElement *target, CapAttribute *capability,
                            CapabilityMap map, std::string jdfPath, bool relative);
    void writeColorPlanes(XMLUtil::DOMElement *target, CapabilityMap map, bool relative);
    // The separation names, less the process colours the model implies.
    void writeColorName(XMLUtil::DOMElement *target, CapStringType *names,
                        CapStringType *processColourModel, bool relative);
    // Appends a separation Op below the colour-conversion parameters of the
    // target, always in the absolute form.
    void writeColorPlaneObjectTypes(XMLUtil::DOMElement *target, CapIntegerType *objectTypes);
    // (end of family 19)

    // Marks, finishing, special sheets and layout.
    void writeMediaHoleCount(XMLUtil::DOMElement *target, CapAttribute *capability,
                             std::string jdfPath, bool relative);
    void writeHoleListElements(CapJtObjType *capability, std::string name,
                               XMLUtil::DOMElement *target, std::string jdfPath, bool relative);
    // True when the HoleLine DevCap exists after the call; without hole
    // lines the count writer's result.
    bool writeHoleMakingHoleLines(XMLUtil::DOMElement *target, CapabilityMap &map, bool relative);
    void writeBindingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative);
    void writeStitchingSaddleRanges(CapAttribute *capability, XMLUtil::DOMElement *target,
                                    bool relative);
    void writeFoldingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative);
    void writeStitchingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative);
    bool writeJobBindingElements(CapAttribute *bindingType, XMLUtil::DOMElement *target,
                                 bool relative);
    bool writeBindingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                  bool relative, CapabilityMap &map);
    bool writeBindingOutputBinElements(CapAttribute *capability, CapIntegerType *bindingType,
                                       XMLUtil::DOMElement *target, bool relative);
    bool writeBindingReferenceEdgeElements(CapIntegerType *bindingType, XMLUtil::DOMElement *target,
                                           CapabilityMap &map, bool relative);
    bool writeFoldingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                  std::string jdfPath, bool relative);
    void writeJobTrimming(CapAttribute *capability, CapAttribute *outputBinName,
                          XMLUtil::DOMElement *target, std::string jdfPath, bool relative);
    void writeJobMarks(XMLUtil::DOMElement *target, CapAttribute *capability, std::string jdfPath,
                       bool relative);
    // Always true.
    bool writeInsertSheetMarksElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                       std::string jdfPath, bool relative);
    bool writeStitchingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                    bool relative);
    void writeUnusedTabs(XMLUtil::DOMElement *target, CapAttribute *capability, bool relative);
    bool writeInsertSheetInsertSheetTextElements(CapAttribute *capability,
                                                 XMLUtil::DOMElement *target, std::string jdfPath,
                                                 bool relative);
    // Gives x or y the default 1 in place when only the other one has a
    // default; false when nothing could be written.
    bool writeNumberUpElements(CapIntegerType *x, CapIntegerType *y, CapIntegerType *copies,
                               XMLUtil::DOMElement *target, std::string jdfPath, bool relative);
    bool writeNumberUpPresentationOrder(CapAttribute *capability, XMLUtil::DOMElement *target,
                                        std::string jdfPath, bool relative);
    void writeNumberUpImposition(XMLUtil::DOMElement *target, CapAttribute *capability,
                                 std::string jdfPath, bool relative);
    void writeRegisterElements(XMLUtil::DOMElement *target, CapJtObjType *capability,
                               std::string jdfPath, bool relative);
    void writeBleedElements(XMLUtil::DOMElement *target, CapJtObjType *capability,
                            CapabilityMap &map, std::string jdfPath, bool relative);
    void writeInsertAndOrInterleaveSheets(XMLUtil::DOMElement *target, CapAttribute *capability,
                                          std::string jdfPath, bool relative);
    void writeJogOffset(XMLUtil::DOMElement *target, CapAttribute *capability, std::string jdfPath,
                        bool relative);
    void writeSeparatorSheetType(XMLUtil::DOMElement *target, CapAttribute *separatorSheets,
                                 CapAttribute *sheetMedia, CapAttribute *sheetType,
                                 CapabilityMap &map, std::string jdfPath, bool relative);
    void writeBannerSheetType(XMLUtil::DOMElement *target, CapAttribute *bannerSheets,
                              CapAttribute *sheetMedia, CapAttribute *sheetType,
                              CapAttribute *sheetText, std::string jdfPath, bool relative);
    // Strip types as a NameState, "None" as a BooleanState "NoOp" beside it;
    // false when nothing was done.
    bool writeJobColorControlBarType(XMLUtil::DOMElement *target, CapAttribute *capability,
                                     std::string jdfPath, bool relative);

    // The mark-object writing shared by job and insert-sheet marks; the
    // states of a mark object go to paths relative to it.
    using MarkStateTable = std::map<std::string, std::string>;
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
    // One NumberState of a copy of the source (ranges and default) below
    // the container; always a NumberState, whatever the kind.
    void createNumberStateElement(std::string name, CapDoubleType *source, XMLUtil::DOMElement *container,
                                  std::string kind, std::string jdfPath, bool relative);
    // The units of one attribute of a mark DevCap, in a Comment DevCap below it.
    void writeAlteredCommentAttributeUnits(XMLUtil::DOMElement *mark, CapAttribute *units,
                                           std::string attribute, std::string commentPath, bool relative,
                                           bool reuse);
    // The rotations of the reference-edge codes, and the default one, into
    // the matrix.
    void writeRotationAngle(CapIntegerType *edge, CapMatrixType *matrix, double shiftX, double shiftY);
    // The last range of a sheet-range capability as an attribute of the
    // process's DevCaps element.
    void writeRangesDevcaps(CapAttribute *capability, XMLUtil::DOMElement *root, const char *process,
                            std::string attribute, bool relative);
    // The NoOp and HoleType states of the hole-making process.
    bool writeHoleMakingCountElements(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative,
                                      bool explicitHoleLines);
    // The Boolean states of a trimming type, and the units of a trimming
    // description in its Comment DevCap.
    void writeTrimmingTypeElement(XMLUtil::DOMElement *devCap, CapIntegerType *type, std::string noOpPath,
                                  bool relative);
    void writeTrimmingUnits(XMLUtil::DOMElement *devCap, CapAttribute *units, std::string attribute,
                            std::string commentPath, bool relative, bool reuse);
    // The sheets of "job-insert-sheets" by variant; each gets a DevCap of
    // its own.
    void writeInsertSheet(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative);
    void writePages(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative);
    void writeInterleaves(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative);
    void writeInterleaveIndex(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative);
    void writeInterleavePosition(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet,
                                 bool relative);
    void writeInterleaveContent(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet,
                                bool relative);
    void writeInterleaveCopies(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet,
                               bool relative);
    // (end of family 20)
};

#endif // FERRIX_DEV_CAP_WRITER_H
