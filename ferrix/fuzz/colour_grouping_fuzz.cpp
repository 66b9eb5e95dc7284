// Colour-conversion content as a device may send it: the grouped readers
// run for every colour space and every kind of value State (the thresholds
// and the whole-list groups among them), beside the intent, profile,
// substitute-table and density readers; each capability read is written
// back through its family writer and the group writers and read again, and
// nothing may crash, hang or leak.
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "JtRuntimeException.h"
#include "XMLFile.h"

#include <xercesc/dom/DOM.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The trailing slash matters: readAll appends a state's step directly, so a row's step,
// SourceObjects and SourceCS all resolve below the same ColorSpaceConversionOp.
const std::string kPrefix = "DevCaps[@Name=ColorSpaceConversionParams]/DevCap/DevCap[@Name=ColorSpaceConversionOp]/";
const char *const kColourSpaces[] = {"All", "ICCCMYK", "ICCRGB", "ICCGray"};

// The step completes kPrefix. The name does more than label the row: if it contains "threshold",
// readAll leaves off the image and text suffixes, so naming a new row also chooses how it is read.
struct ValueState {
    const char *step;
    const char *name; // the object part is appended
};

const ValueState kStates[] = {
    {"EnumerationState[@Name=RenderingIntent]", "job-color-rendering-intent"},
    {"EnumerationState[@Name=velacrest:RenderingIntentSource]", "job-color-rendering-intent-rgb"},
    {"BooleanState[@Name=PreserveBlack]", "job-preserve-k-black"},
    {"BooleanState[@Name=BlackPointCompensation]", "job-black-point-compensation"},
    {"BooleanState[@Name=velacrest:CMYGray2Black]", "job-convert-cmy-gray-to-black"},
    {"NumberState[@Name=velacrest:CMYGray2BlackThreshold]", "job-convert-cmy-gray-to-black-threshold"},
    {"NumberState[@Name=velacrest:RGBGray2BlackThreshold]", "job-convert-rgb-gray-to-black-threshold"},
    {"IntegerState[@Name=velacrest:BlackSubstitutionCyan]", "job-black-substitution-cyan"},
};

// Readers and writers share this one constant, so the second read asks for the same member text
// that the writers were given.
const char *const kIntentMembers = "ColorSpaceConversionParams";

// Fills the caller's map instead of returning one, so when a reader throws, the entries stored
// before the throw stay reachable and can still be freed. The readers after the throwing one are
// skipped.
void readAll(XMLUtil::DOMElement *root, DevCapReader::CapabilityMap &map) {
    DevCapReader reader;
    for (const ValueState &state : kStates) {
        // Thresholds keep their names; the others take an object part.
        const std::string base = state.name;
        const bool threshold = base.find("threshold") != std::string::npos;
        // For a threshold, codes 1, 2 and 5 all give the bare name, while 11 and 23 take their
        // suffix for every row. So job-preserve-k-black with code 2 becomes
        // job-preserve-k-black-image, but job-convert-cmy-gray-to-black-threshold stays as it is.
        const DevCapReader::CodeNames names = {{1, base},
                                               {2, threshold ? base : base + "-image"},
                                               {5, threshold ? base : base + "-text"},
                                               {11, base + "-line-art-text"},
                                               {23, base + "-line-art-smooth-shades-text"}};
        // The four passes and the call after them ask for the same names with the same map, so a
        // reader can meet names an earlier pass has already stored. With eight rows this makes 32
        // calls by colour space and 8 without one.
        for (const char *cs : kColourSpaces) {
            reader.readStatesBySourceObjectsCS(root, map, names, kPrefix + state.step,
                                               kPrefix + "EnumerationState[@Name=SourceObjects]",
                                               kPrefix + "EnumerationState[@Name=SourceCS]", cs);
        }
        reader.readStatesBySourceObjects(root, map, names, kPrefix + state.step,
                                         kPrefix + "EnumerationState[@Name=SourceObjects]");
    }
    reader.readJobRenderingIntent(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentCMYK(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentCMYKSource(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentGray(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentGraySource(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentRGB(root, "", map, kIntentMembers, false);
    reader.readJobRenderingIntentRGBSource(root, "", map, kIntentMembers, false);
    reader.readJobAndMediaColorProfileOutputElements(root, "", map, kIntentMembers, false);
    reader.readJobAndMediaColorProfileInputElements(root, "", map, kIntentMembers, false);
    reader.readJobColorProfileReferenceOutput(root, "", map, false);
    reader.readJobUseSubstituteColorTable(root, "job-use-substitute-color-table", map, false);
    reader.readJobMaximumDensity(root, map);
    // A catalog entry: the first element child with the flag set.
    if (XMLUtil::DOMElement *entry = root->getFirstElementChild()) {
        // These three go into the same map as the root's results, and are skipped when the root
        // has no element child.
        reader.readJobAndMediaColorProfileOutputElements(entry, "", map, kIntentMembers, true);
        reader.readJobAndMediaColorProfileInputElements(entry, "", map, kIntentMembers, true);
        reader.readJobColorProfileReferenceOutput(entry, "", map, true);
    }
}

// The family writer a name goes to, as the document's write walk picks it.
void writeByName(DevCapWriter &writer, XMLUtil::DOMElement *root, const std::string &name, CapAttribute *cap) {
    // The profile families are matched by substring, because their names vary after the trailing
    // hyphen. job-color-profile-reference-output contains neither substring and so reaches its own
    // exact test.
    if (name.find("color-profile-output-") != std::string::npos) {
        writer.writeJobAndMediaColorProfileOutputElements(root, cap, kIntentMembers, false);
    } else if (name.find("color-profile-input-") != std::string::npos) {
        writer.writeJobAndMediaColorProfileInputElements(root, cap, kIntentMembers, false);
    } else if (name == "job-color-profile-reference-output") {
        // The cast gives null when the capability stored under this name is of another kind, so
        // the writer is also run with a null capability.
        writer.writeJobColorProfileReferenceOutput(dynamic_cast<CapStringType *>(cap), root, false);
    } else if (name == "job-use-substitute-color-table") {
        writer.writeJobUseSubstituteColorTable(root, cap, false);
    } else if (name.find("job-maximum-") == 0) {
        writer.writeJobMaximumDensity(dynamic_cast<CapIntegerType *>(cap), root, false);
    } else {
        // Everything unmatched ends here, so the black-preservation, compensation and threshold
        // names go through the intent writer too.
        writer.writeJobRenderingIntent(root, cap, kIntentMembers, false);
    }
}

// The map owns its capabilities. Clearing it after the deletes lets the same map take the second
// read and makes a further release harmless.
void release(DevCapReader::CapabilityMap &map) {
    for (auto &entry : map) delete entry.second;
    map.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The length is passed explicitly, so zero bytes inside the input do not cut the text short.
    XMLFile file(std::string(reinterpret_cast<const char *>(data), size));
    if (file.getRoot() == nullptr) return 0;
    // Declared outside the try block so that a partly filled map survives an exception and is
    // still written and freed.
    DevCapReader::CapabilityMap map;
    try {
        readAll(file.getRoot(), map);
    } catch (const JtRuntimeException &) {
        // A Required capability's default passes its refusal on.
    }

    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    if (root != nullptr) {
        DevCapWriter writer;
        XMLUtil::DOMElement *container =
            XMLUtil::createElementByPathName(root, "DevCaps[@Name=ColorSpaceConversionParams]/DevCap");
        for (const auto &entry : map) {
            writeByName(writer, root, entry.first, entry.second);
            // The pointer keeps ownership here and the group call below only borrows it, so the
            // object must live until that call returns. Its code 5 is the one readAll pairs with
            // the -text names, matching the "Text" given for SourceObjects.
            std::unique_ptr<CapIntegerType> objects(writer.createInternalSourceObjects(5, "SourceObjects"));
            writer.addStatesGroupSourceCS(
                container, {{entry.first, "DevCap[@Name=ColorSpaceConversionOp]/BooleanState[@Name=Fuzzed]"},
                            {"SourceObjects", "DevCap[@Name=ColorSpaceConversionOp]/EnumerationState[@Name=SourceObjects]"}},
                {{"capBase", entry.second}, {"SourceObjects", objects.get()}},
                {{"SourceObjects", "Text"}, {"Operation", "Convert"}, {"SourceCS", "All"}});
            // Every capability is written to a BooleanState step whatever its own kind, so the
            // group writers also meet kinds that do not fit the step.
            writer.addStatesGroup(container, {{entry.first, "DevCap[@Name=velacrest:Group]/BooleanState[@Name=Fuzzed]"}},
                                  {entry.second}, {{entry.first, ""}}, {});
        }
        // Only now may the capabilities go, since the writers above used them. Emptying the map
        // also keeps first-read entries out of the second read.
        release(map);
        // The text must be taken before the next line, which frees the document together with root
        // and container.
        XMLFile again(XMLUtil::toString(root, true, false));
        root->getOwnerDocument()->release();
        if (again.getRoot() != nullptr) {
            try {
                readAll(again.getRoot(), map);
            } catch (const JtRuntimeException &) {
            }
        }
    }
    // Frees what the second read stored, even if it threw midway, or the first read's entries when
    // no root element could be made.
    release(map);
    return 0;
}
