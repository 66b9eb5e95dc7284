/*
 * read_component.cpp - the Component resources (cover media, PIN) and the
 * ComponentLinks of the link pool: copies, output bins, the orientations
 * of the finishing processes and the placement of the cover.
 */
#include "output_internal.h"
#include "read_internal.h"
#include "sheaf_read_env.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* Processes whose links carry the job's copies (besides links without one). */
const char *const kCopiesProcesses[] = {"DigitalPrinting", "Stitching",   "Folding",     "Trimming",
                                        "HoleMaking",      "CoverApplication", "SpineTaping", "RingBinding"};

bool isOneOf(const char *process, const char *const *names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (sameText(process, names[i])) return true;
    return false;
}

/* The reference edge an Orientation names; 0 for anything else. */
int orientationEdge(const char *orientation) {
    return orientation ? fromStrGetReferenceEdgeOrientation(orientation) : 0;
}

sheaf_int_object_s *jobObject(sheaf_int_object_s *job, const char *name) {
    return static_cast<sheaf_int_object_s *>(firstObject(job, name));
}

/* The finishing object a page range holds for a process with orientations. */
const char *pageRangeFinishing(const char *process, const char **edgeName) {
    static const struct {
        const char *process, *object, *edge;
    } kRows[] = {
        {"Stitching", "page-range-stitching", "stitching-reference-edge"},
        {"HoleMaking", "page-range-hole-making", "hole-making-reference-edge"},
        {"Folding", "page-range-folding", "folding-reference-edge"},
    };
    for (const auto &row : kRows)
        if (sameText(process, row.process)) {
            *edgeName = row.edge;
            return row.object;
        }
    return nullptr;
}

/* The cover placement of one Part of the CoverApplication amount: the
 * sheet the cover is printed from and its side. */
void readCoverPart(DOMElement *part, const std::string &runIndex, sheaf_int_object_s *binding) {
    if (runIndex == "-1" || runIndex == "0") {
        ElementAttr side(part, "Side");
        if (side.value()) setIntegerAttribute(binding, "binding-cover-side", fromStrGetMediaImagableSide(side.value()));
        setIntegerAttribute(binding, "binding-cover-source", runIndex == "0" ? 1 : 2);
    } else if (runIndex.find("-2") != std::string::npos) {
        setIntegerAttribute(binding, "binding-cover-side", 2);
        setIntegerAttribute(binding, "binding-cover-source", 2);
    } else if (runIndex.find('1') != std::string::npos) {
        setIntegerAttribute(binding, "binding-cover-side", 2);
        setIntegerAttribute(binding, "binding-cover-source", 1);
    }
}

/* The cover's image shift and reference edge from a Transformation: the
 * rotation's four integers, then the negated shift. */
void readCoverTransformation(const char *text, sheaf_int_object_s *binding) {
    std::vector<std::string> tokens = splitTokens(text);
    const int defaults[4] = {0, -1, 1, 0};
    int rotation[4];
    for (int i = 0; i < 4; ++i)
        rotation[i] = i < static_cast<int>(tokens.size()) ? std::atoi(tokens[i].c_str()) : defaults[i];
    double shift = 0;
    if (tokens.size() > 4 && convertStringToDouble(tokens[4].c_str(), &shift))
        setDoubleAttribute(binding, "binding-cover-image-shift-x", -shift);
    if (tokens.size() > 5 && convertStringToDouble(tokens[5].c_str(), &shift))
        setDoubleAttribute(binding, "binding-cover-image-shift-y", -shift);
    char key[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(key, sizeof key, "%d %d %d %d", rotation[0], rotation[1], rotation[2], rotation[3]);
    setIntegerAttribute(binding, "binding-reference-edge", fromStrGetReferenceEdgeRotation(key));
}

} // namespace

extern "C" {

/*
 * readComponentResource() - the PIN and the cover media of a Component and
 * its partitions. A cover met before the binding waits in the reader state
 * until the binding reader takes it.
 */
SHEAF_API int readComponentResource(DOMElement *element, sheaf_int_object_s *ticket,
                                    id_element_s **mediaList) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_OK;
    sheaf_trace(">> Entering readComponentResource \n");
    ElementAttr pin(element, "velacrest:PIN");
    if (pin.value()) setStringAttribute(job, "job-pin", pin.value());
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *child : children) {
        if (isNamed(child, "Component")) {
            readComponentResource(child->element, ticket, mediaList);
            continue;
        }
        if (!isNamed(child, "MediaRef")) continue;
        ElementAttr id(child->element, "rRef");
        id_element_s *entry = listedMediaEntry(mediaList, id.value(), false);
        sheaf_int_object_s *media = nullptr;
        if (!entry || createMediaObject(&media, entry->element) != SHEAF_OK || !media) {
            if (media) destroy(media);
            continue;
        }
        auto *binding = jobObject(job, "job-binding");
        int type = 0;
        if (binding) {
            if (!intValue(binding, "binding-type", &type) || type != 2 ||
                setObjectAttribute(binding, "binding-media", media) != SHEAF_OK)
                destroy(media);
        } else if (read_env_s *env = getReadEnv(ticket)) {
            if (env->pending_cover_media) destroy(env->pending_cover_media);
            env->pending_cover_media = media;
        } else {
            destroy(media);
        }
    }
    sheaf_trace("<< Leaving readComponentResource \n");
    return SHEAF_OK;
}

/* readJobCopies() - Amount and ActualAmount of a link; the last link wins. */
SHEAF_API void readJobCopies(DOMElement *link, sheaf_int_object_s *job, const char *process) {
    if (!link || !job) return;
    if (process && !isOneOf(process, kCopiesProcesses, sizeof kCopiesProcesses / sizeof *kCopiesProcesses))
        return;
    AttrList attrs;
    getAttrs(link, attrs.out());
    for (attribute_value_s *a : attrs) {
        int copies = 0;
        double actual = 0;
        if (sameText(a->name, "Amount") && convertStringToInt(a->value, &copies))
            setIntegerAttribute(job, "job-copies", copies);
        else if (sameText(a->name, "ActualAmount") && convertStringToDouble(a->value, &actual))
            setDoubleAttribute(job, "job-copies-actual", actual);
    }
}

/* readOutputBinNameFromParentComponent() - the first Location's name. */
SHEAF_API void readOutputBinNameFromParentComponent(DOMElement *component, sheaf_int_object_s *object,
                                                    const char *name) {
    DOMElement *location = firstChildNamed(component, "Location");
    ElementAttr bin(location, "LocationName");
    if (object && name && bin.value()) setStringAttribute(object, name, fromStrGetOutputBin(bin.value()));
}

/* readObjectOutputBinName() - a finishing object's output bin from the
 * component of its link, unless the object has one already. */
SHEAF_API void readObjectOutputBinName(DOMElement *link, sheaf_int_object_s *object, const char *name) {
    if (!link || !object || !name || hasValue(object, name)) return;
    DOMElement *location = firstChildNamed(getComponentFromComponentLink(link), "Location");
    ElementAttr bin(location, "LocationName");
    if (bin.value()) setStringAttribute(object, name, bin.value());
}

/*
 * readOutputBinName() - the output bins of the printed product: the job's,
 * the page ranges' in RunIndex partitions, and the bin of unused tabs in a
 * Condition partition.
 */
SHEAF_API void readOutputBinName(DOMElement *link, sheaf_int_object_s *job) {
    if (!link || !job) return;
    ElementList children;
    getElements(getComponentFromComponentLink(link), children.out());
    PageRanges ranges(job);
    int status = SHEAF_OK;
    for (element_info_s *child : children) {
        if (isNamed(child, "Location")) {
            ElementAttr bin(child->element, "LocationName");
            if (bin.value()) setStringAttribute(job, "job-output-bin-name", fromStrGetOutputBin(bin.value()));
            continue;
        }
        if (!isNamed(child, "Component")) continue;
        ElementAttr runIndex(child->element, "RunIndex");
        if (runIndex.value()) {
            if (sheaf_int_object_s *range = ranges.find(runIndex.value(), &status))
                readOutputBinNameFromParentComponent(child->element, range, "page-range-output-bin-name");
            continue;
        }
        if (ElementAttr(child->element, "Condition").value())
            readOutputBinNameFromParentComponent(child->element, job, "job-output-bin-name-unused-tabs");
        for (DOMElement *nested : childrenNamed(child->element, "Component")) {
            ElementAttr nestedIndex(nested, "RunIndex");
            if (!nestedIndex.value()) continue;
            if (sheaf_int_object_s *range = ranges.find(nestedIndex.value(), &status))
                readOutputBinNameFromParentComponent(nested, range, "page-range-output-bin-name");
            break;
        }
    }
}

/*
 * readAmountPool() - the PartAmounts of a link: orientations of the page
 * ranges of a finishing process, and the placement of the cover.
 *
 * The RunIndex of a cover Part selects a sheet of the run, not pages, so
 * only the processes that give page ranges an orientation look their page
 * ranges up (and make them when missing).
 */
SHEAF_API void readAmountPool(DOMElement *link, sheaf_int_object_s *job, const char *process) {
    if (!link || !job) return;
    bool cover = sameText(process, "CoverApplication");
    auto *binding = jobObject(job, "job-binding");
    const char *edgeName = nullptr;
    const char *finishing = pageRangeFinishing(process, &edgeName);
    int inForce = 0;
    PageRanges ranges(job);
    int status = SHEAF_OK;
    for (DOMElement *pool : childrenNamed(link, "AmountPool")) {
        for (DOMElement *amount : childrenNamed(pool, "PartAmount")) {
            AttrList attrs;
            getAttrs(amount, attrs.out());
            for (attribute_value_s *a : attrs) {
                if (sameText(a->name, "Orientation"))
                    inForce = orientationEdge(a->value);
                else if (sameText(a->name, "Transformation") && cover && binding)
                    readCoverTransformation(a->value, binding);
            }
            for (DOMElement *part : childrenNamed(amount, "Part")) {
                ElementAttr runIndex(part, "RunIndex");
                std::string text = runIndex.value() ? runIndex.value() : "";
                if (cover && binding) readCoverPart(part, text, binding);
                if (!finishing) continue;
                for (const std::string &page : pageTexts(text.c_str())) {
                    if (sheaf_int_object_s *range = ranges.find(page.c_str(), &status))
                        if (auto *object = jobObject(range, finishing))
                            setIntegerAttribute(object, edgeName, inForce);
                }
            }
        }
    }
}

/*
 * readComponentLinkElement() - copies, orientation, output bin and amounts
 * of one ComponentLink, by the process its CombinedProcessIndex names.
 */
SHEAF_API int readComponentLinkElement(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_OK;
    sheaf_trace(">> Entering readComponentLinkElement \n");
    AttrList attrs;
    getAttrs(element, attrs.out());
    const char *process = nullptr;
    int edge = 0;
    for (attribute_value_s *a : attrs) {
        int index = 0;
        if (sameText(a->name, "CombinedProcessIndex"))
            process = convertStringToInt(a->value, &index) ? getJDFType(ticket, index) : nullptr;
        else if (sameText(a->name, "Orientation"))
            edge = orientationEdge(a->value);
    }
    if (!attrs.get() || !attrs.get()[0]) {
        sheaf_trace("<< Leaving readComponentLinkElement \n");
        return SHEAF_OK;
    }
    readJobCopies(element, job, process);
    struct Finishing {
        const char *process, *object, *edge, *bin;
    };
    static const Finishing kRows[] = {
        {"Stitching", "job-stitching", "stitching-reference-edge", nullptr},
        {"Trimming", "job-trimming", nullptr, "trimming-output-bin-name"},
        {"Folding", "job-folding", "folding-reference-edge", "folding-output-bin-name"},
        {"HoleMaking", "job-hole-making", "hole-making-reference-edge", nullptr},
        {"CoverApplication", "job-binding", "binding-reference-edge", "binding-output-bin-name"},
        {"RingBinding", "job-binding", "binding-reference-edge", "binding-output-bin-name"},
        {"SpineTaping", "job-binding", "binding-reference-edge", "binding-output-bin-name"},
    };
    if (sameText(process, "DigitalPrinting")) {
        readOutputBinName(element, job);
        readAmountPool(element, job, process);
    }
    for (const Finishing &row : kRows) {
        if (!sameText(process, row.process)) continue;
        if (sheaf_int_object_s *object = jobObject(job, row.object)) {
            if (row.edge && edge != 0) setIntegerAttribute(object, row.edge, edge);
            if (row.bin) readObjectOutputBinName(element, object, row.bin);
        }
        readAmountPool(element, job, process);
    }
    sheaf_trace("<< Leaving readComponentLinkElement \n");
    return SHEAF_OK;
}

} // extern "C"
