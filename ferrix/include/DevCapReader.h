// DevCapReader - the DevCap codec's reading side: the routines that turn
// the Special capabilities of a DevCaps document into a capability map.
// This header holds the frame and the routines every codec family shares;
// it has no data.
#ifndef FERRIX_DEV_CAP_READER_H
#define FERRIX_DEV_CAP_READER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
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
    // (end of family 19)

    // Marks, finishing, special sheets and layout.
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
    // (end of family 20)
};

#endif // FERRIX_DEV_CAP_READER_H
