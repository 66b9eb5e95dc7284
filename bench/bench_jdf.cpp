// bench_jdf.cpp - writing and reading job tickets of n documents and n page
// ranges, each with its own media and a setting at its level, against the
// floor of the XML library alone: a bare parse of the same text and a bare
// serialisation of the same DOM. The write and the read should stay within
// a small factor of the floor, and doubling n should about double the time.
//
// The document and page-range content goes through the writer's level
// utilities and media writer, and back through the pool walk, the media
// reader and the level walk, as the layout and output steps use them.
//
// The whole-ticket entry points are measured against two floors on the same
// ticket in the same run: building the same element tree by hand in the XML
// library's DOM and serialising it pretty as UTF-8 (what no writer can beat),
// and parsing the text and converting every element name, attribute name and
// value to UTF-8 once (what no reader can beat). At the end the run prints
// the two ratios at the largest n and the growth exponents over n.
#include "sheaf.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <benchmark/benchmark.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unistd.h>
#include <vector>

namespace {

/* A ticket of n documents and n job page ranges, each with its own media,
 * or (shared) with one of four media; perDocument writes the documents'
 * own partitions beside the page ranges. */
sheaf_int_object_s *bigTicket(int n, bool shared = false, bool perDocument = false) {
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
    if (perDocument) setIntegerAttribute(job, "job-level-pages", 0);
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

/* The document pretty-printed as UTF-8, as the writer serialises it. */
std::string serialise(xercesc::DOMDocument *document) {
    auto *impl = static_cast<xercesc::DOMImplementationLS *>(document->getImplementation());
    xercesc::DOMLSSerializer *serializer = impl->createLSSerializer();
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    xercesc::DOMLSOutput *output = impl->createLSOutput();
    output->setEncoding(u"UTF-8");
    xercesc::MemBufFormatTarget target(1023);
    output->setByteStream(&target);
    serializer->write(document, output);
    std::string text(reinterpret_cast<const char *>(target.getRawBuffer()), target.getLen());
    output->release();
    serializer->release();
    return text;
}

/* The floor of writing: the XML library serialising the same DOM. */
void BareSerialise(benchmark::State &state) {
    Text t(static_cast<int>(state.range(0)), state.range(1) != 0);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(t.text.data()),
                                      t.text.size(), "bench", false);
    xercesc::XercesDOMParser parser;
    parser.parse(source);
    xercesc::DOMDocument *document = parser.getDocument();
    for (auto _ : state) {
        std::string text = serialise(document);
        benchmark::DoNotOptimize(text.data());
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

/* One node of a written ticket, as UTF-8: an element with its attributes
 * in order and its children, a text or a comment. */
struct TreeNode {
    enum Kind { Element, Text, Comment } kind = Element;
    std::string name; /* the element's name, or the text or comment */
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TreeNode> children;
};

/* The XML library's own UTF-8 converter; one per run, no lock. */
xercesc::XMLTranscoder &utf8Converter() {
    static std::unique_ptr<xercesc::XMLTranscoder> converter = [] {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        return std::unique_ptr<xercesc::XMLTranscoder>(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor("UTF-8", code, 2048));
    }();
    return *converter;
}

size_t unitCount(const XMLCh *text) {
    size_t n = 0;
    while (text && text[n])
        ++n;
    return n;
}

std::string toUtf8(const XMLCh *text) {
    size_t length = unitCount(text);
    std::string out(4 * length, '\0');
    XMLSize_t eaten = 0;
    XMLSize_t written = utf8Converter().transcodeTo(text, length, reinterpret_cast<XMLByte *>(&out[0]),
                                                    out.size(), eaten,
                                                    xercesc::XMLTranscoder::UnRep_RepChar);
    out.resize(written);
    return out;
}

/* UTF-16 copy of a UTF-8 text into buffer, valid until the next call. */
const XMLCh *toUtf16(const std::string &text, std::vector<XMLCh> *buffer) {
    buffer->resize(text.size() + 1);
    std::vector<unsigned char> sizes(text.size() + 1);
    XMLSize_t eaten = 0;
    XMLSize_t written = utf8Converter().transcodeFrom(reinterpret_cast<const XMLByte *>(text.data()),
                                                      text.size(), buffer->data(), text.size(),
                                                      eaten, sizes.data());
    (*buffer)[written] = 0;
    return buffer->data();
}

/* The tree under a parsed node; the serialiser's indentation is dropped. */
void capture(const xercesc::DOMNode *node, TreeNode *into) {
    for (const xercesc::DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling()) {
        TreeNode child;
        switch (c->getNodeType()) {
        case xercesc::DOMNode::ELEMENT_NODE: {
            child.name = toUtf8(c->getNodeName());
            const xercesc::DOMNamedNodeMap *attrs = c->getAttributes();
            for (XMLSize_t i = 0; i < attrs->getLength(); ++i)
                child.attributes.emplace_back(toUtf8(attrs->item(i)->getNodeName()),
                                              toUtf8(attrs->item(i)->getNodeValue()));
            capture(c, &child);
            break;
        }
        case xercesc::DOMNode::TEXT_NODE: {
            child.kind = TreeNode::Text;
            child.name = toUtf8(c->getNodeValue());
            if (child.name.find_first_not_of(" \n\t\r") == std::string::npos) continue;
            break;
        }
        case xercesc::DOMNode::COMMENT_NODE:
            child.kind = TreeNode::Comment;
            child.name = toUtf8(c->getNodeValue());
            break;
        default: continue;
        }
        into->children.push_back(std::move(child));
    }
}

xercesc::DOMNode *build(xercesc::DOMDocument *document, const TreeNode &node,
                        std::vector<XMLCh> *a, std::vector<XMLCh> *b) {
    if (node.kind == TreeNode::Text) return document->createTextNode(toUtf16(node.name, a));
    if (node.kind == TreeNode::Comment) return document->createComment(toUtf16(node.name, a));
    xercesc::DOMElement *element = document->createElement(toUtf16(node.name, a));
    for (const auto &attribute : node.attributes)
        element->setAttribute(toUtf16(attribute.first, a), toUtf16(attribute.second, b));
    for (const TreeNode &child : node.children)
        element->appendChild(build(document, child, a, b));
    return element;
}

/* The written text of the ticket of n documents and page ranges sharing four
 * media, each document and page range with its partitions, and its element
 * tree. */
struct Ticket {
    explicit Ticket(int n) : object(bigTicket(n, true, true)) {
        char *written = nullptr;
        writeJobTicketString(object, &written);
        text = written ? written : "";
        releaseJobTicketString(written);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(text.data()),
                                          text.size(), "bench", false);
        xercesc::XercesDOMParser parser;
        parser.parse(source);
        capture(parser.getDocument(), &tree);
    }
    ~Ticket() { destroy(object); }
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;

    /* The floor of writing: the tree built by hand, then serialised. */
    std::string buildAndSerialise() const {
        auto *impl = xercesc::DOMImplementation::getImplementation();
        xercesc::DOMDocument *document = impl->createDocument();
        document->setXmlStandalone(true);
        std::vector<XMLCh> a, b;
        for (const TreeNode &child : tree.children)
            document->appendChild(build(document, child, &a, &b));
        std::string out = serialise(document);
        document->release();
        return out;
    }

    sheaf_int_object_s *object;
    std::string text;
    TreeNode tree;
};

/* Every element name, attribute name and value converted once. */
size_t convertAll(const xercesc::DOMNode *node) {
    size_t bytes = 0;
    for (const xercesc::DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) continue;
        bytes += toUtf8(c->getNodeName()).size();
        const xercesc::DOMNamedNodeMap *attrs = c->getAttributes();
        for (XMLSize_t i = 0; i < attrs->getLength(); ++i) {
            std::string name = toUtf8(attrs->item(i)->getNodeName());
            std::string value = toUtf8(attrs->item(i)->getNodeValue());
            bytes += name.size() + value.size();
        }
        bytes += convertAll(c);
    }
    return bytes;
}

/* The floor of reading: the parse and one conversion of every text. */
size_t parseAndConvert(const std::string &text) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(text.data()), text.size(),
                                      "bench", false);
    xercesc::XercesDOMParser parser;
    parser.parse(source);
    return convertAll(parser.getDocument());
}

/* CPU time of this thread, in milliseconds. */
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Each iteration runs the floor and then the entry point, timed apart, so
 * that both see the same machine: the fastest of each is reported (ms). */
template <typename Floor, typename Entry>
void againstFloor(benchmark::State &state, const Ticket &t, Floor floor, Entry entry) {
    double fastestFloor = 0, fastestEntry = 0;
    for (auto _ : state) {
        double t0 = threadMs();
        floor();
        double t1 = threadMs();
        entry();
        double t2 = threadMs();
        if (fastestFloor == 0 || t1 - t0 < fastestFloor) fastestFloor = t1 - t0;
        if (fastestEntry == 0 || t2 - t1 < fastestEntry) fastestEntry = t2 - t1;
    }
    state.counters["n"] = static_cast<double>(state.range(0));
    state.counters["bytes"] = static_cast<double>(t.text.size());
    state.counters["floor_ms"] = fastestFloor;
    state.counters["entry_ms"] = fastestEntry;
    state.counters["ratio"] = fastestFloor > 0 ? fastestEntry / fastestFloor : 0;
}

/* writeJobTicketString against building the same tree by hand and
 * serialising it. */
void WriteAgainstFloor(benchmark::State &state) {
    Ticket t(static_cast<int>(state.range(0)));
    state.counters["same_text"] = t.buildAndSerialise() == t.text ? 1 : 0;
    againstFloor(
        state, t, [&] { benchmark::DoNotOptimize(t.buildAndSerialise().size()); },
        [&] {
            char *text = nullptr;
            writeJobTicketString(t.object, &text);
            benchmark::DoNotOptimize(text);
            releaseJobTicketString(text);
        });
}

/* newJobTicketInfoFromString (and freeing the ticket) against the parse and
 * one conversion of every name and value (and freeing the DOM). */
void ReadAgainstFloor(benchmark::State &state) {
    Ticket t(static_cast<int>(state.range(0)));
    againstFloor(
        state, t, [&] { benchmark::DoNotOptimize(parseAndConvert(t.text)); },
        [&] {
            sheaf_int_object_s *read = nullptr;
            newJobTicketInfoFromString(&read, t.text.c_str());
            benchmark::DoNotOptimize(read);
            destroy(read);
        });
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

/* The whole ticket against its floors at n = 100 ... 1600, three times each. */
#define GROWTH                                                                                 \
    ->ArgName("n")->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Repetitions(3)          \
        ->ReportAggregatesOnly(false)->Unit(benchmark::kMillisecond)
BENCHMARK(WriteAgainstFloor) GROWTH;
BENCHMARK(ReadAgainstFloor) GROWTH;

/* The console report, keeping for the summary the fastest entry point and
 * floor times of each pair at each n over the repetitions. */
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto n = run.counters.find("n");
            auto entry = run.counters.find("entry_ms");
            auto floor = run.counters.find("floor_ms");
            if (n == run.counters.end() || entry == run.counters.end() ||
                floor == run.counters.end())
                continue;
            Pair &best = fastest_[run.run_name.function_name][static_cast<int>(n->second.value)];
            keepFastest(&best.entry, entry->second.value);
            keepFastest(&best.floor, floor->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (fastest_.empty()) return;
        std::fflush(stdout);
        std::printf("\nwhole ticket, four media shared (fastest CPU ms of the repetitions)\n");
        std::printf("%-12s %10s %10s %7s %10s %10s %7s\n", "n", "write", "floor", "ratio", "read",
                    "floor", "ratio");
        std::map<int, bool> sizes;
        for (const auto &family : fastest_)
            for (const auto &row : family.second)
                sizes[row.first] = true;
        for (const auto &size : sizes) {
            const Pair &w = fastest_["WriteAgainstFloor"][size.first];
            const Pair &r = fastest_["ReadAgainstFloor"][size.first];
            std::printf("%-12d %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f\n", size.first, w.entry,
                        w.floor, ratio(w.entry, w.floor), r.entry, r.floor, ratio(r.entry, r.floor));
        }
        std::printf("growth exponent: write %.2f (floor %.2f), read %.2f (floor %.2f)\n",
                    exponent("WriteAgainstFloor", &Pair::entry),
                    exponent("WriteAgainstFloor", &Pair::floor),
                    exponent("ReadAgainstFloor", &Pair::entry),
                    exponent("ReadAgainstFloor", &Pair::floor));
    }

  private:
    struct Pair {
        double entry = 0;
        double floor = 0;
    };

    static void keepFastest(double *best, double ms) {
        if (ms > 0 && (*best == 0 || ms < *best)) *best = ms;
    }
    static double ratio(double a, double b) { return b > 0 ? a / b : 0; }

    /* The slope of log time over log n, least squares. */
    double exponent(const std::string &name, double Pair::*time) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        int count = 0;
        for (const auto &p : fastest_[name]) {
            if (p.second.*time <= 0) continue;
            double x = std::log(p.first), y = std::log(p.second.*time);
            sx += x, sy += y, sxx += x * x, sxy += x * y, ++count;
        }
        double d = count * sxx - sx * sx;
        return count > 1 && d != 0 ? (count * sxy - sx * sy) / d : 0;
    }

    std::map<std::string, std::map<int, Pair>> fastest_;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
