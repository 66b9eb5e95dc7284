// The only source that calls libcups' PPD functions, deprecated since 2.4.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "platform/ppd.h"
#include "platform/machine_text.h"

#include "utf8.h"

#include <cups/ppd.h>
#include <cups/transcode.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace platform {

namespace {

std::string text(const char *s) { return s ? s : ""; }

const char kLanguageEncoding[] = "LanguageEncoding";

// The *LanguageEncoding names libcups converts from; any other
// (StandardEncoding, Unicode, None) it takes as UTF-8.
const struct {
    const char *name;
    cups_encoding_t encoding;
} kEncodings[] = {
    {"ISOLatin1", CUPS_ISO8859_1},   {"ISOLatin2", CUPS_ISO8859_2},
    {"ISOLatin5", CUPS_ISO8859_5},   {"JIS83-RKSJ", CUPS_JIS_X0213},
    {"MacStandard", CUPS_MAC_ROMAN}, {"WindowsANSI", CUPS_WINDOWS_1252},
};

cups_encoding_t encodingNamed(const std::string &name) {
    // Before any *LanguageEncoding line libcups reads ISOLatin1.
    if (name.empty()) return CUPS_ISO8859_1;
    for (const auto &entry : kEncodings)
        if (ascii_equal_ignoring_case(name, entry.name)) return entry.encoding;
    return CUPS_UTF8;
}

std::string convertedToUtf8(const std::string &text, cups_encoding_t encoding) {
    if (encoding == CUPS_UTF8) return detail::withReplacementCharacters(text);
    std::string out;
    // cupsCharsetToUTF8 reads up to a NUL: the pieces between NULs are
    // converted one by one and the NULs kept.
    for (size_t start = 0;;) {
        const size_t end = std::min(text.find('\0', start), text.size());
        const std::string piece = text.substr(start, end - start);
        int length = -1;
        // Three bytes of UTF-8 at the most for each byte of these encodings.
        std::vector<cups_utf8_t> buffer;
        if (!piece.empty() && piece.size() < static_cast<size_t>(INT_MAX / 4)) {
            buffer.resize(piece.size() * 4 + 4);
            length = cupsCharsetToUTF8(buffer.data(), piece.c_str(),
                                       static_cast<int>(buffer.size()), encoding);
        }
        if (length >= 0)
            out.append(reinterpret_cast<const char *>(buffer.data()), static_cast<size_t>(length));
        else
            out += piece;
        if (end == text.size()) break;
        out += '\0';
        start = end + 1;
    }
    return detail::withReplacementCharacters(out);
}

// libcups converts option and choice texts from the declared encoding as
// it opens the PPD, those written in UTF-8 too: taken back to the file's
// bytes, they read as every other PPD text.
std::string openedText(const char *opened, const std::string &declared) {
    const std::string utf8 = opened;
    const cups_encoding_t encoding = encodingNamed(declared);
    if (encoding == CUPS_UTF8 ||
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
        return ppdTextAsUtf8(utf8, declared);
    std::vector<char> bytes(utf8.size() + 1);
    if (cupsUTF8ToCharset(bytes.data(), reinterpret_cast<const cups_utf8_t *>(opened),
                          static_cast<int>(bytes.size()), encoding) < 0)
        return ppdTextAsUtf8(utf8, declared);
    return ppdTextAsUtf8(bytes.data(), declared);
}

PpdOption toOption(ppd_file_t *ppd, const ppd_option_t *option) {
    const std::string declared = ppdLanguageEncoding(ppd);
    PpdOption out;
    out.keyword = option->keyword;
    out.text = option->text[0] ? openedText(option->text, declared) : option->keyword;
    out.defaultChoice = option->defchoice;
    for (int i = 0; i < option->num_choices; ++i) {
        const ppd_choice_t &c = option->choices[i];
        out.choices.push_back(
            {c.choice, c.text[0] ? openedText(c.text, declared) : c.choice, c.marked != 0});
    }
    return out;
}

} // namespace

std::string ppdTextAsUtf8(const std::string &text, const std::string &languageEncoding) {
    if (detail::isWellFormedUtf8(text)) return text;
    return convertedToUtf8(text, encodingNamed(languageEncoding));
}

std::string ppdLanguageEncoding(PpdHandle ppd) {
    const ppd_attr_t *attr = ppd ? ppdFindAttr(ppd, kLanguageEncoding, nullptr) : nullptr;
    return attr ? text(attr->value) : "";
}

std::string ppdFileTextAsUtf8(const std::string &fileText) {
    static const std::string kLine = std::string("*") + kLanguageEncoding + ":";
    std::string out;
    out.reserve(fileText.size());
    std::string encoding;
    // libcups ends a line at a carriage return as at a line feed.
    for (size_t start = 0; start < fileText.size();) {
        size_t end = fileText.find_first_of("\r\n", start);
        end = end == std::string::npos ? fileText.size() : end + 1;
        const std::string line = fileText.substr(start, end - start);
        if (line.compare(0, kLine.size(), kLine) == 0) {
            const size_t from = line.find_first_not_of(" \t", kLine.size());
            encoding = from == std::string::npos
                           ? ""
                           : line.substr(from, line.find_first_of(" \t\r\n", from) - from);
        }
        out += ppdTextAsUtf8(line, encoding);
        start = end;
    }
    return out;
}

std::shared_ptr<PpdDocument> PpdDocument::open(const std::string &path, std::string *error) {
    ppd_file_t *ppd = ppdOpenFile(path.c_str());
    if (!ppd) {
        if (error) {
            int line = 0;
            ppd_status_t status = ppdLastError(&line);
            *error = "cannot open PPD \"" + path + "\": " + ppdErrorString(status) + " on line " +
                     std::to_string(line);
        }
        return nullptr;
    }
    ppdMarkDefaults(ppd);
    return std::shared_ptr<PpdDocument>(new PpdDocument(ppd));
}

PpdDocument::~PpdDocument() { ppdClose(handle_); }

std::vector<PpdAttribute> ppdAttributes(PpdHandle ppd) {
    std::vector<PpdAttribute> out;
    if (!ppd) return out;
    for (int i = 0; i < ppd->num_attrs; ++i) {
        const ppd_attr_t *attr = ppd->attrs[i];
        out.push_back({attr->name, attr->spec, text(attr->value)});
    }
    return out;
}

std::optional<std::string> ppdAttributeValue(PpdHandle ppd, const std::string &keyword) {
    if (!ppd) return std::nullopt;
    // ppdFindAttr compares case-blind; the first exact match in file order counts.
    for (int i = 0; i < ppd->num_attrs; ++i) {
        const ppd_attr_t *attr = ppd->attrs[i];
        if (keyword == attr->name) return text(attr->value);
    }
    return std::nullopt;
}

std::vector<std::string> ppdOptionKeywords(PpdHandle ppd) {
    std::vector<std::string> out;
    if (!ppd) return out;
    for (ppd_option_t *o = ppdFirstOption(ppd); o; o = ppdNextOption(ppd)) out.push_back(o->keyword);
    return out;
}

std::optional<PpdOption> ppdFindOption(PpdHandle ppd, const std::string &keyword) {
    if (!ppd) return std::nullopt;
    const ppd_option_t *option = ::ppdFindOption(ppd, keyword.c_str());
    if (!option) return std::nullopt;
    return toOption(ppd, option);
}

bool ppdHasChoice(PpdHandle ppd, const std::string &option, const std::string &choice) {
    if (!ppd) return false;
    ppd_option_t *o = ::ppdFindOption(ppd, option.c_str());
    return o && ::ppdFindChoice(o, choice.c_str()) != nullptr;
}

std::optional<std::string> ppdMarkedChoice(PpdHandle ppd, const std::string &option) {
    if (!ppd) return std::nullopt;
    const ppd_choice_t *choice = ::ppdFindMarkedChoice(ppd, option.c_str());
    if (!choice) return std::nullopt;
    return std::string(choice->choice);
}

std::optional<PpdPageSize> ppdPageSize(PpdHandle ppd, const std::string &name) {
    if (!ppd || name.empty()) return std::nullopt;
    const ppd_size_t *size = ::ppdPageSize(ppd, name.c_str());
    if (!size || (size->width == 0 && size->length == 0)) return std::nullopt;
    // libcups answers the marked size for a null name and a custom record
    // for "Custom.WxH": only a record of this exact name counts.
    if (name != size->name) return std::nullopt;
    return PpdPageSize{size->name, size->width, size->length};
}

std::optional<std::vector<std::string>> ppdGroupOptions(PpdHandle ppd, const std::string &group) {
    if (!ppd) return std::nullopt;
    for (int i = 0; i < ppd->num_groups; ++i) {
        const ppd_group_t &g = ppd->groups[i];
        if (!ascii_equal_ignoring_case(g.name, group)) continue;
        std::vector<std::string> out;
        for (int j = 0; j < g.num_options; ++j) out.push_back(g.options[j].keyword);
        return out;
    }
    return std::nullopt;
}

bool ppdMark(PpdHandle ppd, const std::string &option, const std::string &choice) {
    if (!ppdHasChoice(ppd, option, choice)) return false;
    ppdMarkOption(ppd, option.c_str(), choice.c_str());
    return true;
}

int ppdConflictCount(PpdHandle ppd) { return ppd ? ppdConflicts(ppd) : 0; }

} // namespace platform
