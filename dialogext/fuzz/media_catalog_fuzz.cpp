// Media catalog entries of any attribute texts into rows, and stored custom
// paper tables into the custom-paper text. Input: a property list (a
// custom paper table, or an array of entries), else "key=value" lines of
// one catalog entry.
#include "features/CustomPaperSizeLoader.h"
#include "features/MCModel.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    auto read = platform::readPropertyList(text);
    if (read.value) {
        if (read.value->isDictionary()) {
            std::string custom = QV27T4W8_CLS_CustomPaperSizeLoader::customPaperText(*read.value);
            std::size_t records = 0;
            for (char c : custom) records += c == ';';
            if (records != 10) __builtin_trap();
        }
        if (read.value->isArray()) QV27T4W8_CLS_MCModel::rowsForEntries(*read.value, nullptr, nullptr);
        return 0;
    }
    auto entry = platform::PropertyList::dictionary();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) entry.set(line.substr(0, eq), platform::PropertyList(line.substr(eq + 1)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    QV27T4W8_CLS_MCModel::rowForEntry(entry, nullptr, nullptr);
    return 0;
}
