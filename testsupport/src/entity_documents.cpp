/*
 * Builds test documents from a template by filling its two markers and putting a DOCTYPE before
 * the root element, and measures what a step costs in time and memory. Each row of a table gives
 * the declarations and two sets of fillings, so one pass yields both the document with references
 * and its plain twin. The measuring half reads this process's own figures from /proc: a
 * PeakMemoryGrowth made just before the step resets the peak, and the growth is read once the step
 * has returned.
 */
#include "testsupport/entity_documents.h"

#include <gtest/gtest.h>

#include <chrono>

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

std::string repeated(const std::string &part, int times) {
    std::string out;
    out.reserve(part.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// The search goes on behind the inserted text, so a replacement that holds the marker itself is
// not replaced again. The marker must not be empty, or the loop would not end.
void replaceAll(std::string &text, const std::string &marker, const std::string &by) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

std::string filled(std::string text, const std::string &content, const std::string &attribute) {
    replaceAll(text, "@TEXT@", content);
    replaceAll(text, "@ATTR@", attribute);
    return text;
}

// The DOCTYPE goes after the XML declaration, if there is one.
std::string withDoctype(const std::string &text, const std::string &root,
                        const std::string &declarations) {
    // Looks backwards from the root element for the nearest "?>", so that one inside the content
    // is not taken. Where it stands at 19, the DOCTYPE goes in at 21; where there is none, it goes
    // to the very front.
    std::size_t at = text.rfind("?>", text.find('<' + root));
    at = at == std::string::npos ? 0 : at + 2;
    return text.substr(0, at) + "<!DOCTYPE " + root + " [" + declarations + "]>" + text.substr(at);
}

long statusKb(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The field must start the line: "VmRSS:" finds "VmRSS:  1234 kB" and gives 1234. A field
        // the kernel does not list gives 0.
        if (line.rfind(field, 0) != 0) continue;
        std::istringstream value(line.substr(line.find(':') + 1));
        long kb = 0;
        value >> kb;
        return kb;
    }
    return 0;
}

} // namespace

std::vector<EntityDocument> entityDocuments(const std::string &templateText,
                                            const std::string &root) {
    const std::string big = "<!ENTITY big \"" + std::string(100000, 'x') + "\">";
    const std::string nested = "<!ENTITY e \"" + std::string(1000, 'y') + "\"><!ENTITY f \"" +
                               repeated("&e;", 100) + "\">";
    std::string laughs = "<!ENTITY l0 \"lol\">";
    // Each level is ten references to the one below, so l9 stands for 10^9 copies of "lol", about
    // 3 GB.
    for (int level = 1; level <= 9; ++level)
        laughs += "<!ENTITY l" + std::to_string(level) + " \"" +
                  repeated("&l" + std::to_string(level - 1) + ";", 10) + "\">";
    // 5000 references to 100000 characters each: 25 KB of text that expands to 500 MB.
    const std::string bigRefs = repeated("&big;", 5000);
    const std::string small = "<!ENTITY who \"Dept. 4\"><!ENTITY full \"&who; &amp; &#65;\">";
    const std::string tenth = "<!ENTITY k \"" + std::string(100, 'k') + "\">";
    const std::string defaultRefs = repeated("&big;", 2000);
    const std::string bigDefault = "<!ATTLIST b x CDATA \"" + std::string(10000, 'x') + "\">";

    struct Shape {
        const char *label;
        std::string declarations, content, attribute, plainContent, plainAttribute;
        bool refused;
    };
    // Refused rows leave the plain fillings empty. In the others the plain text must parse to the
    // same content, so it keeps "&amp;" escaped while "&#65;" becomes "A"; references inside
    // comments and CDATA are mere characters and stay as they are.
    const Shape shapes[] = {
        {"large entity in content", big, bigRefs, "", "", "", true},
        {"large entity in an attribute value", big, "", bigRefs, "", "", true},
        {"nested entities in content", nested, repeated("&f;", 5000), "", "", "", true},
        {"nested entities in an attribute value", nested, "", repeated("&f;", 5000), "", "", true},
        {"chained entities", laughs, "&l9;", "&l9;", "", "", true},
        {"large entity in an attribute default",
         big + "<!ATTLIST " + root + " x CDATA \"" + defaultRefs + "\">", "", "", "", "", true},
        {"large entity in an attribute default of a parameter entity",
         big + "<!ENTITY % list \"<!ATTLIST " + root + " x CDATA '" + defaultRefs + "'>\">%list;",
         "", "", "", "", true},
        {"large attribute default on many elements", bigDefault, repeated("<b/>", 5000), "", "", "",
         true},
        {"small attribute defaults", small + "<!ATTLIST b x CDATA \"&who;\">", "<b/><b/>", "",
         "<b/><b/>", "", false},
        {"small entities", small, "[&who;|&full;]", "&full;", "[Dept. 4|Dept. 4 &amp; A]",
         "Dept. 4 &amp; A", false},
        {"references that expand nothing", big, "<!--" + bigRefs + "--><![CDATA[" + bigRefs + "]]>",
         "", "<!--" + bigRefs + "--><![CDATA[" + bigRefs + "]]>", "", false},
        {"many references within the bound", tenth, repeated("&k;", 1000), "",
         std::string(100000, 'k'), "", false},
    };
    std::vector<EntityDocument> documents;
    for (const Shape &s : shapes) {
        documents.push_back(
            {s.label,
             withDoctype(filled(templateText, s.content, s.attribute), root, s.declarations),
             filled(templateText, s.plainContent, s.plainAttribute), s.refused});
    }
    return documents;
}

void expectQuickAndSmall(const std::function<void()> &step) {
    // Generous beside the few milliseconds a refusal takes.
    constexpr auto kTimeLimit = std::chrono::seconds(5);
    constexpr long kMemoryLimitKb = 64 * 1024;
    // Made before the clock starts and the step runs, since its constructor resets the peak. Both
    // limits are checked only after the step returns; a step that hangs is not cut short.
    PeakMemoryGrowth memory;
    const auto start = std::chrono::steady_clock::now();
    step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeLimit);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's quarantine keeps what was freed: its peak
    // says nothing of the reader's.
    if (memory.available()) {
        EXPECT_LT(memory.kilobytes(), kMemoryLimitKb);
    }
#else
    (void)memory;
    (void)kMemoryLimitKb;
#endif
}

PeakMemoryGrowth::PeakMemoryGrowth() {
    // Writing "5" makes the kernel lower the recorded peak to the present resident size. The
    // stream is buffered, so a refused write shows only after close(), which is why available_ is
    // taken from it then.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    available_ = static_cast<bool>(clear);
    startKb_ = statusKb("VmRSS:");
}

long PeakMemoryGrowth::kilobytes() const {
    const long peak = statusKb("VmHWM:");
    return peak > startKb_ ? peak - startKb_ : 0;
}

} // namespace testsupport
