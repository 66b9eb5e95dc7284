// The joining point between the DevCaps walk and the codec families: each
// family lists here the reading routines it has built, by the name the
// dispatch table uses. A routine not listed stores nothing and logs.
#include "DevCapDispatch.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"

#include <cstring>

namespace {

using FamilyRoutine = void (*)(const FamilyReaderCall &);

struct FamilyEntry {
    const char *routine;
    FamilyRoutine call;
};

// Media, job handling and generic states; colour conversion; black and
// toner control; marks, finishing, special sheets and layout. Each family
// adds {"readX", routine} to its own list when it builds readX.
const FamilyEntry family17[] = {{nullptr, nullptr}};

// Colour conversion: most readers take the call's fields as they stand.
using ColourMember = void (DevCapReader::*)(XMLUtil::DOMElement *, std::string, DevCapReader::CapabilityMap &,
                                            std::string, bool);
template <ColourMember member> void colourReader(const FamilyReaderCall &c) {
    (c.reader->*member)(c.element, c.name, *c.map, c.xpath, c.relative);
}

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

const FamilyEntry family19[] = {{nullptr, nullptr}};
const FamilyEntry family20[] = {
    {"readHoleMakingCountElements",
     [](const FamilyReaderCall &c) {
         c.reader->readHoleMakingCountElements(c.element, c.name, *c.map, c.relative);
     }},
    {"readMediaHoleCount",
     [](const FamilyReaderCall &c) {
         c.reader->readMediaHoleCount(c.element, c.name, *c.map, c.xpath, c.relative);
     }},
    {"readHoleMakingHoleLines",
     [](const FamilyReaderCall &c) {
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
    {nullptr, nullptr}};

FamilyRoutine lookUp(int family, const char *routine) {
    const FamilyEntry *entries = family == 17   ? family17
                                 : family == 18 ? family18
                                 : family == 19 ? family19
                                 : family == 20 ? family20
                                                : nullptr;
    for (; entries != nullptr && entries->routine != nullptr; ++entries) {
        if (std::strcmp(entries->routine, routine) == 0) return entries->call;
    }
    return nullptr;
}

} // namespace

bool isFamilyReaderBuilt(const std::string &routine) {
    for (int family = 17; family <= 20; ++family) {
        if (lookUp(family, routine.c_str()) != nullptr) return true;
    }
    return false;
}

void callFamilyReader(const DevCapDispatchLine &line, const FamilyReaderCall &call) {
    if (FamilyRoutine routine = lookUp(line.family, line.action)) {
        routine(call);
        return;
    }
    DevCapUtil::OUT("Error: Do not know how to handle attribute " + call.name);
}
