// The joining point between the DevCaps walk and the codec families: each
// family lists here the reading routines it has built, by the name the
// dispatch table uses. A routine not listed stores nothing and logs.
#include "DevCapDispatch.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"

#include <cstring>

namespace {

using FamilyRoutine = void (*)(const FamilyReaderCall &);

// The line's i-th fixed text; empty when it has fewer.
std::string argument(const FamilyReaderCall &call, std::size_t i) {
    // An index past the end gives an empty string instead of an error: with one text on the line,
    // index 0 returns it and index 1 returns "". The reader is still called, with the empty text
    // in that place.
    return i < call.arguments.size() ? call.arguments[i] : std::string();
}

// The wrappers from here on give readers with differing parameter lists the one signature
// FamilyRoutine, so that they fit in a table. They dereference c.reader and c.map unchecked, so
// the caller must set both before it calls.
void readConvertDoubleToInteger(const FamilyReaderCall &c) {
    c.reader->readConvertDoubleToInteger(c.element, c.name, *c.map, c.xpath, c.relative);
}

// The line's two fixed texts stand where other readers take c.name, which is not passed on. Both
// are strings, so swapping the indexes would still compile.
void readDoubleXYPairElements(const FamilyReaderCall &c) {
    c.reader->readDoubleXYPairElements(c.element, argument(c, 0), argument(c, 1), *c.map, c.xpath, c.relative);
}

// Same argument order as the double form; only the member called differs.
void readIntegerXYPairElements(const FamilyReaderCall &c) {
    c.reader->readIntegerXYPairElements(c.element, argument(c, 0), argument(c, 1), *c.map, c.xpath, c.relative);
}

// The four texts are passed strictly by position, 0 to 3, so their order on the dispatch line
// decides which parameter each one reaches.
void readDoubleRectangleElements(const FamilyReaderCall &c) {
    c.reader->readDoubleRectangleElements(c.element, argument(c, 0), argument(c, 1), argument(c, 2),
                                          argument(c, 3), *c.map, c.xpath, c.relative);
}

// The one fixed text follows the capability name and comes before the map.
void readCommentAttributeUnits(const FamilyReaderCall &c) {
    c.reader->readCommentAttributeUnits(c.element, c.name, argument(c, 0), *c.map, c.xpath, c.relative);
}

// The fixed texts come after the xpath here, not before the map as in the pair readers. The xpath
// and both texts are strings, so a wrong order would not be caught by the compiler.
void readEnumStateAsObject(const FamilyReaderCall &c) {
    c.reader->readEnumStateAsObject(c.element, c.name, *c.map, c.xpath, argument(c, 0), argument(c, 1),
                                    c.relative);
}

// The fixed text goes between the map and the xpath, and both neighbouring strings would be
// accepted in the other's place.
void readNameOrStringState(const FamilyReaderCall &c) {
    c.reader->readNameOrStringState(c.element, c.name, *c.map, argument(c, 0), c.xpath, c.relative);
}

// No capability name is passed, so c.name has no effect on what this reader does.
void readMediaDimensionElements(const FamilyReaderCall &c) {
    c.reader->readMediaDimensionElements(c.element, *c.map, c.xpath, c.relative);
}

// As with the plain dimensions, the reader gets the element, map, path and relative flag but not
// c.name.
void readMediaDimensionUnitsElements(const FamilyReaderCall &c) {
    c.reader->readMediaDimensionUnitsElements(c.element, *c.map, c.xpath, c.relative);
}

// The name comes before the element in this member. The two types do not convert into each other,
// so a mix-up fails to compile.
void readMediaPrintRegistrationXYPairElements(const FamilyReaderCall &c) {
    c.reader->readMediaPrintRegistrationXYPairElements(c.name, c.element, *c.map, c.xpath, c.relative);
}

// Takes the same five arguments in the same order as the COMMON_READER wrappers below, as do the
// two media readers that follow.
void readMediaIDElements(const FamilyReaderCall &c) {
    c.reader->readMediaIDElements(c.element, c.name, *c.map, c.xpath, c.relative);
}

void readMediaTypeDetailsElements(const FamilyReaderCall &c) {
    c.reader->readMediaTypeDetailsElements(c.element, c.name, *c.map, c.xpath, c.relative);
}

void readMediaCommentElements(const FamilyReaderCall &c) {
    c.reader->readMediaCommentElements(c.element, c.name, *c.map, c.xpath, c.relative);
}

// The name comes first and the xpath is left out, so a path set on the call has no effect here.
void readMediaOperatorInterventionFCD(const FamilyReaderCall &c) {
    c.reader->readMediaOperatorInterventionFCD(c.name, c.element, *c.map, c.relative);
}

// Neither the xpath nor the relative flag is passed on; the reader works from the name, the
// element and the map alone.
void readMaxEntries(const FamilyReaderCall &c) { c.reader->readMaxEntries(c.name, c.element, *c.map); }

// The readers that take the common five arguments.
#define COMMON_READER(routine)                                                                     \
    void routine(const FamilyReaderCall &c) {                                                      \
        c.reader->routine(c.element, c.name, *c.map, c.xpath, c.relative);                         \
    }
// The macro's argument names both the wrapper and the member it calls. The two do not clash,
// because the call goes through c.reader. A reader whose parameters differ from these five must
// have its own wrapper.
COMMON_READER(readJobHold)
COMMON_READER(readJobRetain)
COMMON_READER(readRetainActionElements)
COMMON_READER(readRetainPrintFirstElements)
COMMON_READER(readJobProofPrint)
COMMON_READER(readJobDestinationConnector)
#undef COMMON_READER

void readJobNamedFeatures(const FamilyReaderCall &c) { c.reader->readJobNamedFeatures(c.element, *c.map); }

// One row of a family list: a reader's name and the function that calls it. A list has no stored
// length, so its last row must hold null in both fields; lookUp would otherwise run past the
// array.
struct FamilyEntry {
    // Compared as text, including case, with the action on the dispatch line. Null marks the end
    // of the list.
    const char *routine;
    // A row with a name but a null function would count as not built, since lookUp returns this
    // pointer and its callers test it for null.
    FamilyRoutine call;
};

// Marks, finishing, special sheets and layout.
std::string argumentOf(const FamilyReaderCall &c, std::size_t index) {
    // Follows the same rule as argument() above: an index beyond the line's texts gives an empty
    // string.
    return index < c.arguments.size() ? c.arguments[index] : std::string();
}
// The two fixed texts take the place of c.name, in the order in which the line lists them.
void readNumberUpElements(const FamilyReaderCall &c) {
    c.reader->readNumberUpElements(c.element, argumentOf(c, 0), argumentOf(c, 1), *c.map, c.xpath, c.relative);
}
// The standard five arguments; this has the same effect as a COMMON_READER wrapper.
void readNumberUpPresentationOrder(const FamilyReaderCall &c) {
    c.reader->readNumberUpPresentationOrder(c.element, c.name, *c.map, c.xpath, c.relative);
}
void readJogOffset(const FamilyReaderCall &c) {
    c.reader->readJogOffset(c.element, c.name, *c.map, c.xpath, c.relative);
}
// Gets neither the name nor the xpath of the call.
void readUnusedTabs(const FamilyReaderCall &c) { c.reader->readUnusedTabs(c.element, *c.map, c.relative); }
void readBannerSheetType(const FamilyReaderCall &c) {
    c.reader->readBannerSheetType(c.element, c.name, *c.map, c.xpath, c.relative);
}
void readSeparatorSheetType(const FamilyReaderCall &c) {
    c.reader->readSeparatorSheetType(c.element, c.name, *c.map, c.xpath, c.relative);
}
// Like readUnusedTabs, this reader sees only the element, the map and the relative flag.
void readInsertAndOrInterleaveSheets(const FamilyReaderCall &c) {
    c.reader->readInsertAndOrInterleaveSheets(c.element, *c.map, c.relative);
}
void readInsertSheetInsertSheetTextElements(const FamilyReaderCall &c) {
    c.reader->readInsertSheetInsertSheetTextElements(c.element, c.name, *c.map, c.xpath, c.relative);
}

// Media, job handling and generic states; colour conversion; black and
// toner control; marks, finishing, special sheets and layout. Each family
// adds {"readX", routine} to its own list when it builds readX.
const FamilyEntry family17[] = {
    {"readConvertDoubleToInteger", readConvertDoubleToInteger},
    {"readDoubleXYPairElements", readDoubleXYPairElements},
    {"readIntegerXYPairElements", readIntegerXYPairElements},
    {"readDoubleRectangleElements", readDoubleRectangleElements},
    {"readCommentAttributeUnits", readCommentAttributeUnits},
    {"readEnumStateAsObject", readEnumStateAsObject},
    {"readNameOrStringState", readNameOrStringState},
    {"readMediaDimensionElements", readMediaDimensionElements},
    {"readMediaDimensionUnitsElements", readMediaDimensionUnitsElements},
    {"readMediaPrintRegistrationXYPairElements", readMediaPrintRegistrationXYPairElements},
    {"readMediaIDElements", readMediaIDElements},
    {"readMediaTypeDetailsElements", readMediaTypeDetailsElements},
    {"readMediaCommentElements", readMediaCommentElements},
    {"readMediaOperatorInterventionFCD", readMediaOperatorInterventionFCD},
    {"readMaxEntries", readMaxEntries},
    {"readJobHold", readJobHold},
    {"readJobRetain", readJobRetain},
    {"readRetainActionElements", readRetainActionElements},
    {"readRetainPrintFirstElements", readRetainPrintFirstElements},
    {"readJobProofPrint", readJobProofPrint},
    {"readJobDestinationConnector", readJobDestinationConnector},
    {"readJobNamedFeatures", readJobNamedFeatures},
    {nullptr, nullptr}};

// Colour conversion and black and toner control: most readers take the call's fields as they stand.
using ColourMember = void (DevCapReader::*)(XMLUtil::DOMElement *, std::string, DevCapReader::CapabilityMap &,
                                            std::string, bool);
// The member is a template argument, not a captured value, so each use is a plain function whose
// address fits in FamilyEntry. The member must have exactly the parameters of ColourMember;
// readers with fewer of them, such as readColorPlanes, are listed through a lambda.
template <ColourMember member> void colourReader(const FamilyReaderCall &c) {
    (c.reader->*member)(c.element, c.name, *c.map, c.xpath, c.relative);
}

// The lambdas here capture nothing, which is what lets them convert to the plain function pointer
// in FamilyEntry; adding a capture would stop the table compiling. They serve the readers that
// take no xpath, and readJobMaximumDensity, which takes only the element and the map.
const FamilyEntry family18[] = {
    {"readJobRenderingIntent", colourReader<&DevCapReader::readJobRenderingIntent>},
    {"readJobRenderingIntentCMYK", colourReader<&DevCapReader::readJobRenderingIntentCMYK>},
    {"readJobRenderingIntentCMYKSource", colourReader<&DevCapReader::readJobRenderingIntentCMYKSource>},
    {"readJobRenderingIntentGray", colourReader<&DevCapReader::readJobRenderingIntentGray>},
    {"readJobRenderingIntentGraySource", colourReader<&DevCapReader::readJobRenderingIntentGraySource>},
    {"readJobRenderingIntentRGB", colourReader<&DevCapReader::readJobRenderingIntentRGB>},
    {"readJobRenderingIntentRGBSource", colourReader<&DevCapReader::readJobRenderingIntentRGBSource>},
    {"readJobAndMediaColorProfileOutputElements",
     colourReader<&DevCapReader::readJobAndMediaColorProfileOutputElements>},
    {"readJobAndMediaColorProfileInputElements", colourReader<&DevCapReader::readJobAndMediaColorProfileInputElements>},
    {"readJobColorProfileReferenceOutput",
     [](const FamilyReaderCall &c) { c.reader->readJobColorProfileReferenceOutput(c.element, c.name, *c.map, c.relative); }},
    {"readJobUseSubstituteColorTable",
     [](const FamilyReaderCall &c) { c.reader->readJobUseSubstituteColorTable(c.element, c.name, *c.map, c.relative); }},
    {"readJobMaximumDensity", [](const FamilyReaderCall &c) { c.reader->readJobMaximumDensity(c.element, *c.map); }},
    {nullptr, nullptr}};

// The spelling of a key is part of the match: "readjobPreserveCMY" with its small j and
// "readJobConverCmyGrayToBlack" must agree letter for letter with the dispatch line, or the
// routine counts as not built.
const FamilyEntry family19[] = {
    {"readTrappingTypeElements", colourReader<&DevCapReader::readTrappingTypeElements>},
    {"readJobScreeningElements", colourReader<&DevCapReader::readJobScreeningElements>},
    {"readColorPlanes", [](const FamilyReaderCall &c) { c.reader->readColorPlanes(c.element, *c.map, c.relative); }},
    {"readJobBlackSubstitutionMethod", colourReader<&DevCapReader::readJobBlackSubstitutionMethod>},
    {"readJobBlackSubstitutionCyan", colourReader<&DevCapReader::readJobBlackSubstitutionCyan>},
    {"readJobBlackPreserve", colourReader<&DevCapReader::readJobBlackPreserve>},
    {"readjobPreserveKBlackMode", colourReader<&DevCapReader::readjobPreserveKBlackMode>},
    {"readBlackPointCompensationRGB", colourReader<&DevCapReader::readBlackPointCompensationRGB>},
    {"readBlackPointCompensationCMYK", colourReader<&DevCapReader::readBlackPointCompensationCMYK>},
    {"readBlackPointCompensation", colourReader<&DevCapReader::readBlackPointCompensation>},
    {"readjobPreserveCMY", colourReader<&DevCapReader::readjobPreserveCMY>},
    {"readjobPreserveCMYMode", colourReader<&DevCapReader::readjobPreserveCMYMode>},
    {"readjobPreserveCMYSecondaries", colourReader<&DevCapReader::readjobPreserveCMYSecondaries>},
    {"readBlackPointCompensationGray", colourReader<&DevCapReader::readBlackPointCompensationGray>},
    {"readJobConvertRgbToCmykBlack", colourReader<&DevCapReader::readJobConvertRgbToCmykBlack>},
    {"readJobConvertRgbToCmykBlackThreshold", colourReader<&DevCapReader::readJobConvertRgbToCmykBlackThreshold>},
    {"readJobConverCmyGrayToBlack", colourReader<&DevCapReader::readJobConverCmyGrayToBlack>},
    {"readJobConverCmyGrayToBlackThreshold", colourReader<&DevCapReader::readJobConverCmyGrayToBlackThreshold>},
    {"readJobTonerLimit", colourReader<&DevCapReader::readJobTonerLimit>},
    {nullptr, nullptr}};
// The rows mix the named wrappers above with lambdas written in place; both end up as plain
// function pointers. Row order has no effect on the result, since the names differ. The lambdas
// are worth reading one by one, as their members differ in argument order and in whether they take
// the xpath.
const FamilyEntry family20[] = {
    {"readNumberUpElements", readNumberUpElements},
    {"readNumberUpPresentationOrder", readNumberUpPresentationOrder},
    {"readJogOffset", readJogOffset},
    {"readUnusedTabs", readUnusedTabs},
    {"readInsertAndOrInterleaveSheets", readInsertAndOrInterleaveSheets},
    {"readInsertSheetInsertSheetTextElements", readInsertSheetInsertSheetTextElements},
    {"readBannerSheetType", readBannerSheetType},
    {"readSeparatorSheetType", readSeparatorSheetType},
    {"readHoleMakingCountElements",
     [](const FamilyReaderCall &c) {
         // No xpath here, unlike the hole count reader that follows.
         c.reader->readHoleMakingCountElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readMediaHoleCount",
     [](const FamilyReaderCall &c) {
         c.reader->readMediaHoleCount(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readHoleMakingHoleLines",
     [](const FamilyReaderCall &c) {
         // This member takes the name before the element.
         c.reader->readHoleMakingHoleLines(c.name, c.element, *c.map, c.xpath, c.relative);
     }},
    {"readFoldingTypeElements",
     [](const FamilyReaderCall &c) {
         c.reader->readFoldingTypeElements(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readNumberUpImposition",
     [](const FamilyReaderCall &c) {
         c.reader->readNumberUpImposition(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readJobMarks",
     [](const FamilyReaderCall &c) {
         c.reader->readJobMarks(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readInsertSheetMarksElements",
     [](const FamilyReaderCall &c) {
         c.reader->readInsertSheetMarksElements(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readJobColorControlBarType",
     [](const FamilyReaderCall &c) {
         c.reader->readJobColorControlBarType(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readStitchingTypeElements",
     [](const FamilyReaderCall &c) {
         // The stitching type reader and the binding readers below it get no xpath, so a path on
         // the call does not reach them.
         c.reader->readStitchingTypeElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readBindingTypeElements",
     [](const FamilyReaderCall &c) {
         c.reader->readBindingTypeElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readBindingOutputBinElements",
     [](const FamilyReaderCall &c) {
         c.reader->readBindingOutputBinElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readJobBindingElements",
     [](const FamilyReaderCall &c) {
         c.reader->readJobBindingElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readBindingReferenceEdgeElements",
     [](const FamilyReaderCall &c) {
         c.reader->readBindingReferenceEdgeElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readBindingCoverSide",
     [](const FamilyReaderCall &c) {
         c.reader->readBindingCoverSide(c.element, c.name, *c.map, c.relative);
     }},
    {"readBleedElements",
     [](const FamilyReaderCall &c) {
         c.reader->readBleedElements(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readRegisterElements",
     [](const FamilyReaderCall &c) {
         c.reader->readRegisterElements(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readBindingSheetRanges",
     [](const FamilyReaderCall &c) {
         // The four range readers take the name first, and neither path nor relative flag: they
         // pass the element to readSheetRanges, which looks up the DevCaps element by process name
         // and reads a fixed attribute from it.
         c.reader->readBindingSheetRanges(c.name, c.element, *c.map);
     }},
    {"readFoldingRanges",
     [](const FamilyReaderCall &c) {
         c.reader->readFoldingRanges(c.name, c.element, *c.map);
     }},
    {"readStitchingSaddleRanges",
     [](const FamilyReaderCall &c) {
         c.reader->readStitchingSaddleRanges(c.name, c.element, *c.map);
     }},
    {"readStitchingRanges",
     [](const FamilyReaderCall &c) {
         c.reader->readStitchingRanges(c.name, c.element, *c.map);
     }},
    {"readJobTrimming",
     [](const FamilyReaderCall &c) {
         // The capability name is not passed, though the xpath and relative flag are.
         c.reader->readJobTrimming(c.element, *c.map, c.xpath, c.relative);
     }},
    {"readHoleListElements",
     [](const FamilyReaderCall &c) {
         // The name comes before the element again, followed by the usual map, path and flag.
         c.reader->readHoleListElements(c.name, c.element, *c.map, c.xpath, c.relative);
     }},
    {nullptr, nullptr}};

// Finds a routine within one family's list, or gives null. For example, "readJobTonerLimit" with
// family 19 is found in the last named row, while the same name with family 18 runs to the end
// marker and gives null.
FamilyRoutine lookUp(int family, const char *routine) {
    // A new family needs a branch here and a wider loop in isFamilyReaderBuilt; a number without a
    // branch is treated as an empty list.
    const FamilyEntry *entries = family == 17   ? family17
                                 : family == 18 ? family18
                                 : family == 19 ? family19
                                 : family == 20 ? family20
                                                : nullptr;
    // The first test covers an unknown family, the second the end marker. Both must come before
    // the strcmp, which may not be given a null pointer.
    for (; entries != nullptr && entries->routine != nullptr; ++entries) {
        // Compares the characters, since equal literals in different source files need not share
        // an address.
        if (std::strcmp(entries->routine, routine) == 0) return entries->call;
    }
    return nullptr;
}

} // namespace

// Searches all four lists, whereas callFamilyReader searches only the list of the line's own
// family. "readJogOffset" is listed under 20, so this gives true for it, yet a line carrying
// family 19 with that action would still end in the log message.
bool isFamilyReaderBuilt(const std::string &routine) {
    // Both ends are included and must match the family numbers known to lookUp.
    for (int family = 17; family <= 20; ++family) {
        if (lookUp(family, routine.c_str()) != nullptr) return true;
    }
    return false;
}

// Runs the reader for one dispatch line: the line supplies the family and action used for the
// search, and the call supplies the data the reader works on.
void callFamilyReader(const DevCapDispatchLine &line, const FamilyReaderCall &call) {
    // The null test is the whole check: an unknown family and an unlisted action are handled
    // alike.
    if (FamilyRoutine routine = lookUp(line.family, line.action)) {
        routine(call);
        return;
    }
    // The message carries the capability's name, not the routine's, so one unlisted routine used
    // for several capabilities is logged under each of their names. The map is left as it was.
    DevCapUtil::OUT("Error: Do not know how to handle attribute " + call.name);
}
