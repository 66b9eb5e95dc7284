// DevCapReader - the DevCap codec's reading side: the routines that turn
// the Special capabilities of a DevCaps document into a capability map.
// This header holds the frame and the routines every codec family shares;
// it has no data.
#ifndef FERRIX_DEV_CAP_READER_H
#define FERRIX_DEV_CAP_READER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapInsertSheetType.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"
#include "CapMatrixType.h"
#include "CapStringType.h"
#include "RangeLong.h"
#include "XMLUtil.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class FERRIX_API DevCapReader {
  public:
    using CapabilityMap = std::map<std::string, CapAttribute *>;

    DevCapReader();
    ~DevCapReader();

    // Stores the capability (null too) under the name; the map owns it and
    // a capability stored before under the name is deleted.
    void noDuplicationInsert(CapabilityMap &map, std::string name, CapAttribute *capability);
    // A new integer capability (the caller's) of the codes of a string
    // capability's values and default.
    CapIntegerType *convertStringToInteger(std::string name, CapAttribute *capability,
                                           std::string kind);
    // A new capability keeping only the single values 0 and 1.
    CapIntegerType *validateBooleanState(CapIntegerType *source, std::string name);
    // Copies under a new name (the caller's); null for a null source. The
    // integer copy truncates toward zero and saturates at the bounds of long.
    CapIntegerType *copyToCapIntegerType(CapDoubleType *source, std::string name);
    CapDoubleType *copyToCapDoubleType(CapDoubleType *source, std::string name);

    // The default checks; each returns its argument, changed in place.
    CapAttribute *valid(CapAttribute *capability);
    CapIntegerType *capAsNonExtensibleEnum(std::string name, CapIntegerType *capability);
    CapAttribute *validateGeneric(CapAttribute *capability);
    CapStringType *validateCapStringDefault(CapStringType *capability);
    CapIntegerType *validateCapIntegerDefault(CapIntegerType *capability);
    CapDoubleType *validateCapDoubleDefault(CapDoubleType *capability);

    // XY-pair texts ("x y", "x1 y1 ~ x2 y2", 1 for a missing coordinate)
    // added as values.
    void addValuesToCapStringsLong(CapStringType *capability, std::list<RangeLong *> x,
                                   std::list<RangeLong *> y);
    // The NumberState at the JDF path as a new child of the parent.
    void addNumberStateCapability(CapJtObjType *parent, XMLUtil::DOMElement *root, std::string kind,
                                  std::string jdfPath, std::string name, bool relative);

    // Media, job handling and the generic state forms.
    // A NumberState stored as an integer (truncated, saturated at long).
    void readConvertDoubleToInteger(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                    std::string jdfPath, bool relative);
    // An XYPairState stored as two numbers under the given names.
    void readDoubleXYPairElements(XMLUtil::DOMElement *root, std::string xName, std::string yName,
                                  CapabilityMap &map, std::string jdfPath, bool relative);
    void readIntegerXYPairElements(XMLUtil::DOMElement *root, std::string xName, std::string yName,
                                   CapabilityMap &map, std::string jdfPath, bool relative);
    // A RectangleState stored as four numbers (lower-left x, y, upper-right x, y).
    void readDoubleRectangleElements(XMLUtil::DOMElement *root, std::string xName, std::string yName,
                                     std::string zName, std::string tName, CapabilityMap &map,
                                     std::string jdfPath, bool relative);
    // The StringState of the Comment DevCap whose NameState lists the attribute.
    void readCommentAttributeUnits(XMLUtil::DOMElement *root, std::string name, std::string attributeName,
                                   CapabilityMap &map, std::string jdfPath, bool relative);
    // A value-less object when a NameState offers exactly the wanted value
    // (the empty one: none).
    void readEnumStateAsObject(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                               std::string jdfPath, std::string kind, std::string wanted, bool relative);
    // The StringState at the second path, else the NameState at the first.
    void readNameOrStringState(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                               std::string namePath, std::string stringPath, bool relative);
    // The media description: the job media's DevCap below the root, or a
    // catalog entry's DevCap with the flag set.
    void readMediaDimensionElements(XMLUtil::DOMElement *element, CapabilityMap &map, std::string jdfPath,
                                    bool relative);
    void readMediaDimensionUnitsElements(XMLUtil::DOMElement *element, CapabilityMap &map, std::string jdfPath,
                                         bool relative);
    // Both parts of the pair whose y name is given.
    void readMediaPrintRegistrationXYPairElements(std::string name, XMLUtil::DOMElement *element,
                                                  CapabilityMap &map, std::string jdfPath, bool relative);
    void readMediaIDElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &map,
                             std::string jdfPath, bool relative);
    void readMediaTypeDetailsElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &map,
                                      std::string jdfPath, bool relative);
    // The first Comment DevCap of the capability's kind decides.
    void readMediaCommentElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &map,
                                  std::string jdfPath, bool relative);
    // media-name and, for "DescriptiveName Dimension", the intervention.
    void readMediaOperatorInterventionFCD(std::string name, XMLUtil::DOMElement *element, CapabilityMap &map,
                                          bool relative);
    void readMaxEntries(std::string name, XMLUtil::DOMElement *element, CapabilityMap &map);
    // Job hold: the Activation EnumerationState.
    void readJobHold(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map, std::string jdfPath,
                     bool relative);
    // Retention: job-retain and retain-format from the two Disposition
    // DevCaps (always absolute); retain-action with its time period, until
    // and priority; retain-print-first from the Status states.
    void readJobRetain(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map, std::string jdfPath,
                       bool relative);
    void readRetainActionElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                  std::string jdfPath, bool relative);
    void readRetainPrintFirstElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                      std::string jdfPath, bool relative);
    // Present when the IntegerState exists.
    void readJobProofPrint(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map, std::string jdfPath,
                           bool relative);
    void readJobDestinationConnector(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                     std::string jdfPath, bool relative);
    // One named feature per EnumerationState of the FeaturePool.
    void readJobNamedFeatures(XMLUtil::DOMElement *root, CapabilityMap &map);
    // (end of family 17)

    // Colour conversion.
    using CodeNames = std::map<int, std::string>;
    // The codes of a SourceObjects State as a new integer capability (the
    // caller's) named "screening-object-types"; null for a null element.
    CapAttribute *readSourceObjects(XMLUtil::DOMElement *state);
    // Stores the value State of every op below root that holds it, under the
    // name its SourceObjects code (and SourceCS) select; a later op wins.
    // The paths are absolute DevCap paths ending in their State steps.
    void readStatesBySourceObjectsCS(XMLUtil::DOMElement *root, CapabilityMap &map,
                                     CodeNames codeNames, std::string statePath,
                                     std::string objectsPath, std::string csPath,
                                     std::string colourSpace);
    void readStatesBySourceObjects(XMLUtil::DOMElement *root, CapabilityMap &map,
                                   CodeNames codeNames, std::string statePath,
                                   std::string objectsPath);
    // Rendering intents and intent sources, one member per colour space;
    // each stores every name of its colour space that the document holds.
    void readJobRenderingIntent(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                std::string jdfPath, bool relative);
    void readJobRenderingIntentCMYK(XMLUtil::DOMElement *root, std::string name,
                                    CapabilityMap &map, std::string jdfPath, bool relative);
    void readJobRenderingIntentCMYKSource(XMLUtil::DOMElement *root, std::string name,
                                          CapabilityMap &map, std::string jdfPath, bool relative);
    void readJobRenderingIntentGray(XMLUtil::DOMElement *root, std::string name,
                                    CapabilityMap &map, std::string jdfPath, bool relative);
    void readJobRenderingIntentGraySource(XMLUtil::DOMElement *root, std::string name,
                                          CapabilityMap &map, std::string jdfPath, bool relative);
    void readJobRenderingIntentRGB(XMLUtil::DOMElement *root, std::string name,
                                   CapabilityMap &map, std::string jdfPath, bool relative);
    void readJobRenderingIntentRGBSource(XMLUtil::DOMElement *root, std::string name,
                                         CapabilityMap &map, std::string jdfPath, bool relative);
    // Output and input profiles, "job-" and "media-" alike, from the profile
    // container of the JDF path (below a catalog entry with relative set);
    // the name does not restrict what is read.
    void readJobAndMediaColorProfileOutputElements(XMLUtil::DOMElement *root, std::string name,
                                                   CapabilityMap &map, std::string jdfPath,
                                                   bool relative);
    void readJobAndMediaColorProfileInputElements(XMLUtil::DOMElement *root, std::string name,
                                                  CapabilityMap &map, std::string jdfPath,
                                                  bool relative);
    // "job-color-profile-reference-output" when the document has its
    // ICCProfileUsage State; the file names come from UserFileName.
    void readJobColorProfileReferenceOutput(XMLUtil::DOMElement *root, std::string name,
                                            CapabilityMap &map, bool relative);
    // The ResourceType keywords as 1 (SubstituteColorTable) and 0.
    void readJobUseSubstituteColorTable(XMLUtil::DOMElement *root, std::string name,
                                        CapabilityMap &map, bool relative);
    // All four maximum-density switches from the PrintCondition partitions.
    void readJobMaximumDensity(XMLUtil::DOMElement *root, CapabilityMap &map);
    // The switch of one separation DevCap (the caller's); null for an unknown
    // separation or a DevCap without BooleanState.
    CapAttribute *maxDensityCap(std::string separation, XMLUtil::DOMElement *separationDevCap);
    // (end of family 18)

    // Black and toner control.
    // Each reader of a per-object family reads the whole family in one
    // call; the name it is given is not used.
    void readJobBlackPreserve(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                              std::string xpath, bool relative);
    void readjobPreserveKBlackMode(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                   std::string xpath, bool relative);
    void readJobConvertRgbToCmykBlack(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                      std::string xpath, bool relative);
    void readJobConvertRgbToCmykBlackThreshold(XMLUtil::DOMElement *root, std::string name,
                                               CapabilityMap &map, std::string xpath, bool relative);
    void readJobConverCmyGrayToBlack(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                     std::string xpath, bool relative);
    void readJobConverCmyGrayToBlackThreshold(XMLUtil::DOMElement *root, std::string name,
                                              CapabilityMap &map, std::string xpath, bool relative);
    void readBlackPointCompensation(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                    std::string xpath, bool relative);
    void readBlackPointCompensationRGB(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                       std::string xpath, bool relative);
    void readBlackPointCompensationCMYK(XMLUtil::DOMElement *root, std::string name,
                                        CapabilityMap &map, std::string xpath, bool relative);
    void readBlackPointCompensationGray(XMLUtil::DOMElement *root, std::string name,
                                        CapabilityMap &map, std::string xpath, bool relative);
    void readjobPreserveCMY(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                            std::string xpath, bool relative);
    void readjobPreserveCMYMode(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                std::string xpath, bool relative);
    void readjobPreserveCMYSecondaries(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                       std::string xpath, bool relative);
    void readJobBlackSubstitutionMethod(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                        std::string xpath, bool relative);
    void readJobBlackSubstitutionCyan(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                      std::string xpath, bool relative);
    // Both black-substitution states, each the first of any Op.
    void readJobBlackSubstitutionElements(XMLUtil::DOMElement *root, std::string name,
                                          CapabilityMap &map, std::string xpath, bool relative);
    // The toner limits per source object and the special-toner print mode.
    void readJobTonerLimit(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                           std::string xpath, bool relative);
    void readStatesBySourceObjectsToner(XMLUtil::DOMElement *root, CapabilityMap &map,
                                        std::map<int, std::string> codeNames, std::string valuePath,
                                        std::string sourceObjectsPath, bool relative);
    // The NoOp state as trapping-type codes (1 None, 2 On).
    void readTrappingTypeElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                  std::string xpath, bool relative);
    // The screening tree, stored as "job-screenings".
    void readJobScreeningElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                  std::string xpath, bool relative);
    // The four colour-plane capabilities from their fixed places.
    void readColorPlanes(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative);
    // (end of family 19)

    // Marks, finishing, special sheets and layout.
    // Number-up: the NumberUp cell counts, step and repeat, presentation order.
    void readNumberUpElements(XMLUtil::DOMElement *root, std::string xName, std::string yName,
                              CapabilityMap &map, std::string jdfPath, bool relative);
    void readNumberUpPresentationOrder(XMLUtil::DOMElement *root, std::string name,
                                       CapabilityMap &map, std::string jdfPath, bool relative);
    // Jog offset from the Disjointing OffsetDirection and OffsetUnits states.
    void readJogOffset(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                       std::string xpath, bool relative);
    // The output bins for leftover tab sheets of the job's output Component.
    void readUnusedTabs(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative);
    // Insert sheets and interleaves ("job-insert-sheets"): at most one insert
    // sheet, one interleave and one indexed interleave, in that order.
    void readInsertAndOrInterleaveSheets(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative);
    // New sheets (the caller's), or null.
    CapInsertSheetType *readInsertSheets(XMLUtil::DOMElement *root, bool relative);
    CapInsertSheetType *readInterleaves(XMLUtil::DOMElement *interleave, bool relative);
    CapInsertSheetType *readInterleavesIndex(XMLUtil::DOMElement *interleave, bool relative);
    void readInsertSheetInsertSheetTextElements(XMLUtil::DOMElement *root, std::string name,
                                                CapabilityMap &map, std::string xpath, bool relative);
    // The ranges and default of an IntegerState's texts; a new unnamed
    // capability (the caller's), never null.
    CapIntegerType *readElementAsIntType(XMLUtil::DOMElement *state);
    // Banner and separator sheets: each reads its whole group in one call.
    void readBannerSheetType(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                             std::string jdfPath, bool relative);
    void readSeparatorSheetType(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                std::string jdfPath, bool relative);
    // Hole making and media holes. The counts turn hole-type words into
    // codes ("R<n>-generic" from five holes on gives n); the three child
    // readers also serve the media hole lists.
    void readHoleMakingCountElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                     bool rel);
    // xpath is not used: the media DevCap is found by its empty DevNS.
    void readMediaHoleCount(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                            std::string xpath, bool rel);
    // name and xpath are not used.
    void readHoleMakingHoleLines(std::string name, XMLUtil::DOMElement *root, CapabilityMap &caps,
                                 std::string xpath, bool rel);
    void addPitchChildCapability(CapJtObjType *parent, XMLUtil::DOMElement *root, std::string jdfXPath,
                                 std::string name, bool rel);
    void addChildPairCapability(CapJtObjType *parent, XMLUtil::DOMElement *root, std::string jdfXPath,
                                std::string xName, std::string yName, bool rel);
    void addShapeChildCapability(CapJtObjType *parent, XMLUtil::DOMElement *root, std::string jdfXPath,
                                 std::string name, bool rel);
    // Folding type, double-imposition cell to rotate and trimming type; each
    // reads the state at xpath and stores under name.
    void readFoldingTypeElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                 std::string xpath, bool rel);
    void readNumberUpImposition(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                std::string xpath, bool rel);
    void readTrimmingTypeElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                  std::string xpath, bool rel);
    // Mark objects: job marks and insert-sheet marks share readMarks, which
    // stores the object capability at once and hangs one "mark-anchor" per
    // readable anchor below it.
    void readJobMarks(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps, std::string xpath,
                      bool rel);
    void readInsertSheetMarksElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                      std::string xpath, bool rel);
    void readMarks(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps, std::string xpath, bool rel,
                   std::string objectName, std::string markPath, bool markOrder);
    // The image States below the root, as one more child of the parent.
    void readMarksFrameValue(CapJtObjType *parent, std::string name, std::string stateName, std::string jdfPath,
                             XMLUtil::DOMElement *root, bool rel);
    void readMarksFileValue(CapJtObjType *parent, std::string name, std::string stateName, std::string jdfPath,
                            XMLUtil::DOMElement *root, bool rel);
    // Each path of the table below the element read under its key.
    void readStates(XMLUtil::DOMElement *element, CapabilityMap &states, std::map<std::string, std::string> table);
    // Fills slots[index] (the caller's) with the mark's order against the
    // content objects beside marks[index]; an empty order fills nothing.
    void readMarkOrder(std::vector<XMLUtil::DOMElement *> marks, CapStringType *contentRef, CapIntegerType **slots,
                       unsigned long index);
    // Colour control bar: the strip types and "None" for a strip that may be
    // left out.
    void readJobColorControlBarType(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                    std::string xpath, bool rel);
    // Stitching and binding. The name passed is the one stored under, except
    // for the reference edge and the cover, which store fixed names.
    void readStitchingTypeElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps, bool rel);
    void readBindingTypeElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps, bool rel);
    void readBindingOutputBinElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps,
                                      bool rel);
    // A marker when a binding process DevCaps lies directly below the element.
    void readJobBindingElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps, bool rel);
    // Reference-edge codes of the matrix's allowed transformations, four
    // numbers each; a trailing incomplete group is dropped and a list that
    // holds a range gives none.
    std::list<int> getRotationsFromCapMatrix(CapMatrixType *matrix);
    void readBindingReferenceEdgeElements(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps,
                                          bool rel);
    void readBindingCoverSide(XMLUtil::DOMElement *element, std::string name, CapabilityMap &caps, bool rel);
    // Trim and bleed marks, register marks: the last StripMark DevCap whose
    // first NameState names a mark of the family.
    void readBleedElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                           std::string jdfPath, bool relative);
    void readRegisterElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                              std::string jdfPath, bool relative);
    // A new capability (the caller's) of the units a Comment DevCap below the
    // mark DevCap gives for the attribute; null for none.
    CapAttribute *readAlteredCommentAttributeUnits(XMLUtil::DOMElement *mark, std::string unitsName,
                                                   std::string attribute, CapabilityMap &map,
                                                   std::string commentPath, bool relative);
    // Sheet ranges: one attribute of the process's DevCaps element, a number
    // or "lower ~ upper".
    void readSheetRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map,
                         const char *process, const char *attribute);
    void readBindingSheetRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map);
    void readFoldingRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map);
    void readStitchingSaddleRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map);
    void readStitchingRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map);
    // Trimming descriptions (general and cover) and the trimmer's output bin.
    void readJobTrimming(XMLUtil::DOMElement *root, CapabilityMap &map, std::string jdfPath, bool relative);
    // A new capability (the caller's) of the units in the first Comment
    // DevCap below the DevCap with a NameState and a StringState; or null.
    CapAttribute *readCommentUnits(XMLUtil::DOMElement *devCap);
    // The hole list of a medium: a line of holes ("Media/HoleList/HoleLine")
    // or single holes.
    void readHoleListElements(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map,
                              std::string jdfPath, bool relative);
    // (end of family 20)
};

#endif // FERRIX_DEV_CAP_READER_H
