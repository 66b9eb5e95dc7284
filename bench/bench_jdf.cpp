// bench_jdf.cpp - writing and reading job tickets of n documents and n page
// ranges, each with its own media and a setting at its level, against the
// floor of the XML library alone: a bare parse of the same text and a bare
// serialisation of the same DOM. The write and the read should stay within
// a small factor of the floor, and doubling n should about double the time.
//
// The document and page-range content goes through the writer's level
// utilities and media writer, and back through the pool walk, the media
// reader and the level walk, as the layout and output steps use them.
#include "sheaf.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <benchmark/benchmark.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

/* A ticket of n documents and n job page ranges, each with its own media,
 * or (shared) with one of four media. */
sheaf_int_object_s *bigTicket(int n, bool shared = false) {
    sheaf_int_object_s *job = nullptr, *ticket = nullptr;
    newJobNoDocument(&job);
    std::vector<void *> ranges;
    for (int i = 0; i < n; ++i) {
        sheaf_int_object_s *document = nullptr, *media = nullptr;
        newDocument(&document, ("doc-" + std::to_string(i) + ".pdf").c_str());
        newMedia(&media, ("Paper" + std::to_string(shared ? i % 4 : i)).c_str());
        setDoubleAttribute(media, "media-weight", 60.0 + (shared ? i % 4 : i % 100));
        setDoubleAttribute(media, "media-x-dimension", 595.0);
        setDoubleAttribute(media, "media-y-dimension", 842.0);
        setObjectAttribute(document, "document-media", media);
        setIntegerAttribute(document, "document-sides", 1 + i % 2);
        addDocument(job, document);

        sheaf_int_range_s *pages = nullptr;
        newRange(&pages, 2L * i, 2L * i + 1);
        sheaf_int_object_s *range = nullptr, *rangeMedia = nullptr;
        newMedia(&rangeMedia, ("Tab" + std::to_string(shared ? i % 4 : i)).c_str());
        newPageRange(&range, pages, rangeMedia);
        setIntegerAttribute(range, "page-range-sides", 1 + i % 2);
        ranges.push_back(range);
    }
    ranges.push_back(nullptr);
    setObjectsAttribute(job, "job-page-ranges", ranges.data());
    newJobTicketInfoFromJob(&ticket, job);
    setStringAttribute(ticket, "jt-jdf-node-id", "Bench_1");
    return ticket;
}

const char *sidesText(int sides) { return sides == 2 ? "TwoSidedFlipY" : "OneSided"; }

int firstInt(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    int v = a && hasNextValue(a) ? *static_cast<int *>(nextValue(a)) : 0;
    destroyAttribute(a);
    return v;
}

sheaf_int_object_s *firstObject(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    auto *v = a && hasNextValue(a) ? static_cast<sheaf_int_object_s *>(nextValue(a)) : nullptr;
    destroyAttribute(a);
    return v;
}

/* The writer's skeleton, then each document and page range at its level. */
std::string writeBig(sheaf_int_object_s *ticket) {
    jdf_template_info_s c{};
    createJDFDocument(&c, "UTF-8");
    writeJDFElement(&c, ticket);
    getInterpretingParams(&c);
    xercesc::DOMElement *dpp[] = {getDigitalPrintingParams(&c), nullptr};
    getLayoutPreparationParams(&c);
    sheaf_int_object_s *job = getJob(ticket);
    sheaf_int_object_s **documents = getDocuments(job);
    for (int i = 0; documents && documents[i]; ++i) {
        std::string d = std::to_string(i);
        writeJDFAttr(&c, "Sides", sidesText(firstInt(documents[i], "document-sides")), 0, nullptr,
                     d.c_str(), getLayoutPreparationParams);
        writeMedia(&c, firstObject(documents[i], "document-media"), dpp, nullptr, d.c_str());
    }
    sheaf_int_attr_s *ranges = get(job, "job-page-ranges");
    char buffer[SHEAF_INDEX_TEXT_SIZE];
    while (ranges && hasNextValue(ranges)) {
        auto *range = static_cast<sheaf_int_object_s *>(nextValue(ranges));
        sheaf_int_attr_s *pages = get(range, "page-range-pages");
        createValueString(buffer, sizeof buffer, pages, nullptr, toStringRange);
        destroyAttribute(pages);
        writeJDFAttr(&c, "Sides", sidesText(firstInt(range, "page-range-sides")), 0, buffer, nullptr,
                     getLayoutPreparationParams);
        writeMedia(&c, firstObject(range, "page-range-media"), dpp, buffer, nullptr);
    }
    destroyAttribute(ranges);
    char *text = writeJDFJobTicket(c.document);
    std::string out = text ? text : "";
    releaseXMLBuffer(text);
    destroyMediaReferences(&c);
    destroyDOMDocument(c.document);
    return out;
}

/* The media of the walk's list by ID, built once per list. */
const std::unordered_map<std::string, sheaf_int_object_s *> &mediaById(id_element_s **list) {
    static id_element_s **indexed = nullptr;
    static std::unordered_map<std::string, sheaf_int_object_s *> byId;
    if (indexed != list) {
        byId.clear();
        for (id_element_s **e = list; e && *e; ++e)
            byId.emplace((*e)->ID, (*e)->media);
        indexed = list;
    }
    return byId;
}

/* A level setter as the layout and output readers have them: the level's
 * Sides, and the media its MediaRef names. */
int setLevel(sheaf_int_object_s **target, attribute_value_s **attrs, element_info_s **elements,
             const char *docIndex, const char *pageText, id_element_s **mediaList) {
    const char *type = getObjectType(*target);
    std::string prefix = std::strcmp(type, "SHEAF_JOB") == 0        ? "job-"
                         : std::strcmp(type, "SHEAF_DOCUMENT") == 0 ? "document-"
                                                                     : "page-range-";
    for (attribute_value_s **a = attrs; *a; ++a)
        if (std::strcmp((*a)->name, "Sides") == 0 &&
            shouldRead(docIndex, pageText, (*a)->firstLvlValue, (*a)->secondLvlValue))
            setIntegerAttribute(*target, (prefix + "sides").c_str(), fromStrGetSide((*a)->value));
    for (element_info_s **e = elements; *e; ++e) {
        if (std::strcmp((*e)->name, "MediaRef") != 0 ||
            !shouldRead(docIndex, pageText, (*e)->firstLvlValue, (*e)->secondLvlValue))
            continue;
        attribute_value_s *ref = nullptr;
        getAttrByName((*e)->element, "rRef", &ref);
        const auto &media = mediaById(mediaList);
        auto found = ref ? media.find(ref->value) : media.end();
        if (found != media.end())
            if (sheaf_int_object_s *copy = cloneObj(found->second))
                if (setObjectAttribute(*target, (prefix + "media").c_str(), copy) != 0) destroy(copy);
        destroyAttributeValue(ref);
    }
    return 0;
}

/* The reader's steps on one parse: the checks and the node, the pool
 * passes (which read the media), then the level walk over the two
 * resources. The documents the layout reader would make are made here. */
void readBig(const std::string &text, int n) {
    sheaf_int_object_s *document = nullptr, *job = nullptr, *ticket = nullptr;
    newDocument(&document, nullptr);
    newJob(&job, document);
    for (int i = 1; i < n; ++i) {
        sheaf_int_object_s *d = nullptr;
        newDocument(&d, nullptr);
        addDocument(job, d);
    }
    newJobTicketInfoFromJob(&ticket, job);
    document_info_s info{};
    jdf_node_info_s node{};
    element_info_s **children = nullptr;
    if (getDOMDocumentInfo(text.c_str(), &info, ticket).code == 0 &&
        getJDFNodeInfo(info.document, &node, ticket) == 0 &&
        readJDFNodeAttributes(node.node, ticket) == 0)
        getJDFNodeChildren(node.node, &children);
    for (element_info_s **c = children; c && *c; ++c) {
        if (std::strcmp((*c)->name, "ResourcePool") != 0) continue;
        auto **media = static_cast<id_element_s **>(std::calloc(1, sizeof(id_element_s *)));
        readResourcePoolElement((*c)->element, ticket, &media);
        element_info_s **resources = nullptr;
        getElements((*c)->element, &resources);
        for (element_info_s **r = resources; r && *r; ++r)
            if (std::strcmp((*r)->name, "LayoutPreparationParams") == 0 ||
                std::strcmp((*r)->name, "DigitalPrintingParams") == 0)
                readResource((*r)->element, ticket, media, setLevel);
        freeElementList(resources);
        destroyIdElementList(media);
        mediaById(nullptr);
    }
    freeElementList(children);
    destroyJDFNodeInfoContents(node);
    destroyParser(&info);
    destroyDocumentInfoContents(info);
    destroy(ticket);
}

struct Text {
    explicit Text(int n, bool shared = false) {
        sheaf_int_object_s *ticket = bigTicket(n, shared);
        text = writeBig(ticket);
        destroy(ticket);
    }
    std::string text;
};

void Write(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    sheaf_int_object_s *ticket = bigTicket(n, state.range(1) != 0);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = writeBig(ticket);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    destroy(ticket);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void Read(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Text t(n, state.range(1) != 0);
    for (auto _ : state)
        readBig(t.text, n);
}

/* The floor: the XML library parsing the same text, nothing else. */
void BareParse(benchmark::State &state) {
    Text t(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(t.text.data()),
                                          t.text.size(), "bench", false);
        xercesc::XercesDOMParser parser;
        parser.parse(source);
        benchmark::DoNotOptimize(parser.getDocument());
    }
}

/* The floor of writing: the XML library serialising the same DOM. */
void BareSerialise(benchmark::State &state) {
    Text t(static_cast<int>(state.range(0)), state.range(1) != 0);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(t.text.data()),
                                      t.text.size(), "bench", false);
    xercesc::XercesDOMParser parser;
    parser.parse(source);
    xercesc::DOMDocument *document = parser.getDocument();
    auto *impl = static_cast<xercesc::DOMImplementationLS *>(document->getImplementation());
    for (auto _ : state) {
        xercesc::DOMLSSerializer *serializer = impl->createLSSerializer();
        serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
        xercesc::DOMLSOutput *output = impl->createLSOutput();
        output->setEncoding(u"UTF-8");
        xercesc::MemBufFormatTarget target(1023);
        output->setByteStream(&target);
        serializer->write(document, output);
        benchmark::DoNotOptimize(target.getRawBuffer());
        output->release();
        serializer->release();
    }
}

/* The whole-ticket entry points on the same ticket (the frame's content). */
void WholeTicketRoundTrip(benchmark::State &state) {
    sheaf_int_object_s *ticket = bigTicket(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        char *text = nullptr;
        writeJobTicketString(ticket, &text);
        sheaf_int_object_s *read = nullptr;
        newJobTicketInfoFromString(&read, text);
        releaseJobTicketString(text);
        destroy(read);
    }
    destroy(ticket);
}

/* {n, media shared}: each document and page range with its own media, and
 * the same counts sharing four media. */
#define SIZES                                                                                  \
    ->ArgNames({"n", "shared"})                                                                \
        ->ArgsProduct({{10, 100, 1000, 2000}, {0, 1}})                                         \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(Write) SIZES;
BENCHMARK(Read) SIZES;
BENCHMARK(BareParse) SIZES;
BENCHMARK(BareSerialise) SIZES;
BENCHMARK(WholeTicketRoundTrip)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
