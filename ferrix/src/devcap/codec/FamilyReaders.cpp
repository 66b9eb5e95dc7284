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

// Black and toner control: the routines of the common form, and the colour
// planes, which take no name and no XPath.
template <void (DevCapReader::*Routine)(XMLUtil::DOMElement *, std::string, DevCapReader::CapabilityMap &,
                                        std::string, bool)>
void family19Routine(const FamilyReaderCall &call) {
    (call.reader->*Routine)(call.element, call.name, *call.map, call.xpath, call.relative);
}

void readColorPlanes(const FamilyReaderCall &call) {
    call.reader->readColorPlanes(call.element, *call.map, call.relative);
}

// Media, job handling and generic states; colour conversion; black and
// toner control; marks, finishing, special sheets and layout. Each family
// adds {"readX", routine} to its own list when it builds readX.
const FamilyEntry family17[] = {{nullptr, nullptr}};
const FamilyEntry family18[] = {{nullptr, nullptr}};
const FamilyEntry family19[] = {
    {"readTrappingTypeElements", family19Routine<&DevCapReader::readTrappingTypeElements>},
    {"readJobScreeningElements", family19Routine<&DevCapReader::readJobScreeningElements>},
    {"readColorPlanes", readColorPlanes},
    {"readJobBlackSubstitutionMethod", family19Routine<&DevCapReader::readJobBlackSubstitutionMethod>},
    {"readJobBlackSubstitutionCyan", family19Routine<&DevCapReader::readJobBlackSubstitutionCyan>},
    {"readJobBlackPreserve", family19Routine<&DevCapReader::readJobBlackPreserve>},
    {"readjobPreserveKBlackMode", family19Routine<&DevCapReader::readjobPreserveKBlackMode>},
    {"readBlackPointCompensationRGB", family19Routine<&DevCapReader::readBlackPointCompensationRGB>},
    {"readBlackPointCompensationCMYK", family19Routine<&DevCapReader::readBlackPointCompensationCMYK>},
    {"readBlackPointCompensation", family19Routine<&DevCapReader::readBlackPointCompensation>},
    {"readjobPreserveCMY", family19Routine<&DevCapReader::readjobPreserveCMY>},
    {"readjobPreserveCMYMode", family19Routine<&DevCapReader::readjobPreserveCMYMode>},
    {"readjobPreserveCMYSecondaries", family19Routine<&DevCapReader::readjobPreserveCMYSecondaries>},
    {"readBlackPointCompensationGray", family19Routine<&DevCapReader::readBlackPointCompensationGray>},
    {"readJobConvertRgbToCmykBlack", family19Routine<&DevCapReader::readJobConvertRgbToCmykBlack>},
    {"readJobConvertRgbToCmykBlackThreshold", family19Routine<&DevCapReader::readJobConvertRgbToCmykBlackThreshold>},
    {"readJobConverCmyGrayToBlack", family19Routine<&DevCapReader::readJobConverCmyGrayToBlack>},
    {"readJobConverCmyGrayToBlackThreshold", family19Routine<&DevCapReader::readJobConverCmyGrayToBlackThreshold>},
    {"readJobTonerLimit", family19Routine<&DevCapReader::readJobTonerLimit>},
    {nullptr, nullptr}};
const FamilyEntry family20[] = {
    {"readHoleMakingCountElements",
     [](const FamilyReaderCall &c) { c.reader->readHoleMakingCountElements(c.element, c.name, *c.map, c.relative); }},
    {"readMediaHoleCount",
     [](const FamilyReaderCall &c) { c.reader->readMediaHoleCount(c.element, c.name, *c.map, c.xpath, c.relative); }},
    {"readHoleMakingHoleLines",
     [](const FamilyReaderCall &c) { c.reader->readHoleMakingHoleLines(c.name, c.element, *c.map, c.xpath, c.relative); }},
    {"readFoldingTypeElements",
     [](const FamilyReaderCall &c) { c.reader->readFoldingTypeElements(c.element, c.name, *c.map, c.xpath, c.relative); }},
    {"readNumberUpImposition",
     [](const FamilyReaderCall &c) { c.reader->readNumberUpImposition(c.element, c.name, *c.map, c.xpath, c.relative); }},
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
