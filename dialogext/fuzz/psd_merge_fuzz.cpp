// PSD merge and walk: the input, split at a NUL byte, is a base document
// and a later one, merged by the normal or the inner rules and walked.
#include "model/PSDParser.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    size_t split = text.find('\0');
    XmlDocPtr base = QV27T4W8_CLS_PSDXMLMerge::readMemory(text.substr(0, split));
    if (!base) return 0;
    if (split != std::string::npos) {
        XmlDocPtr later = QV27T4W8_CLS_PSDXMLMerge::readMemory(text.substr(split + 1));
        if (later) QV27T4W8_CLS_PSDXMLMerge::VH_mergePSDXml(base.get(), later.get(), data[0] & 1, "m");
    }
    auto items = QV27T4W8_CLS_PSDParser::parser()->VH_parseNode(base.get(), nullptr);
    PSDItemDictionary dict;
    for (const auto &item : items) dict.emplace(item->name(), item);
    for (const auto &item : items) item->applyConstraints(dict);
    return 0;
}
