// Stand-ins for the codec family writers not built yet: each writes
// nothing, logs the capability it was given and frees what it takes over.
// A family replaces a stand-in by deleting it here and building the routine
// in its own file.
#include "DevCapWriter.h"

#include "DevCapUtil.h"

#include <initializer_list>

namespace {

const std::string kNotWritten = "Error: Do not know how to write special handling attribute 2 ";

// Logs the first capability given, or the fallback name when none is.
void notWritten(std::initializer_list<const CapAttribute *> given, const char *fallback) {
    for (const CapAttribute *capability : given) {
        if (capability != nullptr) {
            DevCapUtil::OUT(kNotWritten + capability->getName());
            return;
        }
    }
    DevCapUtil::OUT(kNotWritten + fallback);
}

} // namespace

// Media, job handling and the generic state forms.
void DevCapWriter::writeMaxEntries(CapAttribute *capability, XMLUtil::DOMElement *) {
    notWritten({capability}, "");
}

void DevCapWriter::writeMediaOperatorInterventionFCD(CapIntegerType *intervention,
                                                     CapStringType *mediaName,
                                                     XMLUtil::DOMElement *, bool) {
    notWritten({intervention, mediaName}, "");
}

void DevCapWriter::writeMediaDimensionElements(CapDoubleType *x, CapDoubleType *y,
                                               XMLUtil::DOMElement *, std::string, bool) {
    notWritten({x, y}, "");
    delete x;
    delete y;
}

void DevCapWriter::writeMediaDimensionUnitsElements(CapDoubleType *x, CapDoubleType *y,
                                                    XMLUtil::DOMElement *, std::string, bool) {
    notWritten({x, y}, "");
    delete x;
    delete y;
}

void DevCapWriter::writeMediaPrintRegistrationXYPairElements(std::string name, CapDoubleType *x,
                                                             CapDoubleType *y,
                                                             XMLUtil::DOMElement *, std::string,
                                                             bool) {
    DevCapUtil::OUT(kNotWritten + name);
    delete x;
    delete y;
}

void DevCapWriter::writeMediaIDElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                        std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeMediaTypeDetailsElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                                 std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeMediaCommentElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                             bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeConvertIntegerToDouble(CapAttribute *capability, XMLUtil::DOMElement *,
                                               std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobHold(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeDoubleXYPairElements(XMLUtil::DOMElement *, CapAttribute *x,
                                             CapAttribute *y, std::string, bool) {
    notWritten({x, y}, "");
}

void DevCapWriter::writeDoubleRectangleElements(XMLUtil::DOMElement *, CapAttribute *lowerLeftX,
                                                CapAttribute *lowerLeftY, CapAttribute *upperRightX,
                                                CapAttribute *upperRightY, std::string, bool) {
    notWritten({lowerLeftX, lowerLeftY, upperRightX, upperRightY}, "");
}

void DevCapWriter::writeIntegerXYPairElements(XMLUtil::DOMElement *, CapAttribute *x,
                                              CapAttribute *y, std::string, bool) {
    notWritten({x, y}, "");
}

void DevCapWriter::writeCommentAttributeUnits(XMLUtil::DOMElement *, CapAttribute *units,
                                              std::string, std::string, bool, bool) {
    notWritten({units}, "");
}

void DevCapWriter::writeJobProofPrint(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                      bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeEnumState(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                  std::string, std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobRetain(XMLUtil::DOMElement *, CapIntegerType *, bool) {
    notWritten({}, "job-retain");
}

void DevCapWriter::writeRetainActionElements(CapIntegerType *action, CapIntegerType *format,
                                             CapTimePeriodType *timePeriod,
                                             CapTimePeriodType *until, CapIntegerType *priority,
                                             XMLUtil::DOMElement *, bool) {
    notWritten({action, format, timePeriod, until, priority}, "retain-action");
}

void DevCapWriter::writeRetainPrintFirstElements(CapIntegerType *printFirst, XMLUtil::DOMElement *,
                                                 bool) {
    notWritten({printFirst}, "");
}

void DevCapWriter::writeJobNamedFeatures(XMLUtil::DOMElement *, CapAttribute *capability,
                                         std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobDestinationFileFormat(CapStringType *capability, XMLUtil::DOMElement *,
                                                 std::string, bool) {
    notWritten({capability}, "");
}

// Black and toner control.
void DevCapWriter::writeTrappingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                             std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeBlackPointCompensation(XMLUtil::DOMElement *, CapAttribute *capability,
                                               std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobBlackSubstitutionElements(XMLUtil::DOMElement *,
                                                     CapAttribute *capability, std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobScreeningElements(XMLUtil::DOMElement *, CapAttribute *capability,
                                             std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobPreserveCMY(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                       bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobBlackPreserve(XMLUtil::DOMElement *, CapAttribute *capability,
                                         std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobConvertRgbToCmykBlack(XMLUtil::DOMElement *, CapAttribute *capability,
                                                 std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobConverCmyGrayToBlack(XMLUtil::DOMElement *, CapAttribute *capability,
                                                std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJobTonerLimit(XMLUtil::DOMElement *, CapAttribute *capability,
                                      CapabilityMap &, std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeColorPlanes(XMLUtil::DOMElement *, CapabilityMap &, bool) {
    notWritten({}, "color-plane-name");
}

// Marks, finishing, special sheets and layout.
void DevCapWriter::writeMediaHoleCount(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                       bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeHoleListElements(CapJtObjType *capability, std::string,
                                         XMLUtil::DOMElement *, std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeHoleMakingHoleLines(XMLUtil::DOMElement *, CapabilityMap &, bool) {
    notWritten({}, "hole-making-hole-lines");
}

void DevCapWriter::writeBindingRanges(CapAttribute *capability, XMLUtil::DOMElement *, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeStitchingSaddleRanges(CapAttribute *capability, XMLUtil::DOMElement *,
                                              bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeFoldingRanges(CapAttribute *capability, XMLUtil::DOMElement *, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeStitchingRanges(CapAttribute *capability, XMLUtil::DOMElement *, bool) {
    notWritten({capability}, "");
}

bool DevCapWriter::writeJobBindingElements(CapAttribute *, XMLUtil::DOMElement *, bool) {
    notWritten({}, "job-binding");
    return false;
}

bool DevCapWriter::writeBindingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *, bool,
                                            CapabilityMap &) {
    notWritten({capability}, "");
    return false;
}

bool DevCapWriter::writeBindingOutputBinElements(CapAttribute *capability,
                                                 CapIntegerType *bindingType, XMLUtil::DOMElement *,
                                                 bool) {
    notWritten({capability, bindingType}, "");
    return false;
}

bool DevCapWriter::writeBindingReferenceEdgeElements(CapIntegerType *, XMLUtil::DOMElement *,
                                                     CapabilityMap &, bool) {
    notWritten({}, "binding-reference-edge");
    return false;
}

bool DevCapWriter::writeFoldingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                            std::string, bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeJobTrimming(CapAttribute *capability, CapAttribute *outputBinName,
                                    XMLUtil::DOMElement *, std::string, bool) {
    notWritten({capability, outputBinName}, "");
}

void DevCapWriter::writeJobMarks(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                 bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeInsertSheetMarksElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                                 std::string, bool) {
    notWritten({capability}, "");
}

bool DevCapWriter::writeStitchingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *,
                                              bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeUnusedTabs(XMLUtil::DOMElement *, CapAttribute *capability, bool) {
    notWritten({capability}, "");
}

bool DevCapWriter::writeInsertSheetInsertSheetTextElements(CapAttribute *capability,
                                                           XMLUtil::DOMElement *, std::string,
                                                           bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeNumberUpElements(CapIntegerType *x, CapIntegerType *y,
                                         CapIntegerType *copies, XMLUtil::DOMElement *, std::string,
                                         bool) {
    notWritten({x, y, copies}, "job-number-up-x");
}

bool DevCapWriter::writeNumberUpPresentationOrder(CapAttribute *capability, XMLUtil::DOMElement *,
                                                  std::string, bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeNumberUpImposition(XMLUtil::DOMElement *, CapAttribute *capability,
                                           std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeRegisterElements(XMLUtil::DOMElement *, CapJtObjType *capability,
                                         std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeBleedElements(XMLUtil::DOMElement *, CapJtObjType *capability,
                                      CapabilityMap &, std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeInsertAndOrInterleaveSheets(XMLUtil::DOMElement *, CapAttribute *capability,
                                                    std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJogOffset(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                  bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeSeparatorSheetType(XMLUtil::DOMElement *, CapAttribute *separatorSheets,
                                           CapAttribute *sheetMedia, CapAttribute *sheetType,
                                           CapabilityMap &, std::string, bool) {
    notWritten({separatorSheets, sheetMedia, sheetType}, "job-separator-sheets");
}

void DevCapWriter::writeBannerSheetType(XMLUtil::DOMElement *, CapAttribute *bannerSheets,
                                        CapAttribute *sheetMedia, CapAttribute *sheetType,
                                        CapAttribute *sheetText, std::string, bool) {
    notWritten({bannerSheets, sheetMedia, sheetType, sheetText}, "job-banner-sheets");
}

void DevCapWriter::writeJobColorControlBarType(XMLUtil::DOMElement *, CapAttribute *capability,
                                               std::string, bool) {
    notWritten({capability}, "");
}
