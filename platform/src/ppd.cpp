// The only source that calls libcups' PPD functions, deprecated since 2.4.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "platform/ppd.h"
#include "platform/machine_text.h"

#include "utf8.h"

#include <cups/file.h>
#include <cups/ppd.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace platform {

namespace {

std::string text(const char *s) { return s ? s : ""; }

const char kLanguageEncoding[] = "LanguageEncoding";

// The *LanguageEncoding names libcups converts from, with the names under
// which its converter (iconv) opens them; any other name (StandardEncoding,
// Unicode, None) it takes as UTF-8.
struct Encoding {
    const char *name;
    const char *iconvName;
    bool shiftJis; // two-byte characters, among them runs that are UTF-8 by accident
};
const Encoding kEncodings[] = {
    {"ISOLatin1", "iso-8859-1", false},   {"ISOLatin2", "iso-8859-2", false},
    {"ISOLatin5", "iso-8859-5", false},   {"JIS83-RKSJ", "shift_jisx0213", true},
    {"MacStandard", "mac", false},        {"WindowsANSI", "cp1252", false},
};

// None for the names libcups takes as UTF-8.
const Encoding *encodingNamed(const std::string &name) {
    // Before any *LanguageEncoding line libcups reads ISOLatin1.
    if (name.empty()) return &kEncodings[0];
    for (const auto &entry : kEncodings)
        if (ascii_equal_ignoring_case(name, entry.name)) return &entry;
    return nullptr;
}

// The byte count of what a Shift-JIS decoder refused at text[at]: a lead
// byte and a byte that may follow it count as one character, any other
// byte as one on its own, so that a line end after a lead byte is kept.
size_t shiftJisCharacterSize(const std::string &text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (!isLead || at + 1 >= text.size()) return 1;
    const unsigned char trail = byte(at + 1);
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC) ? 2 : 1;
}

// One conversion of iconv's; each text is converted on its own, the
// converter's state reset before it and flushed after it, so that nothing
// of one text (a kana held back in case a mark follows) reaches the next.
class Converter {
  public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (isOpen()) iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool isOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // At bytes the conversion refuses, refused(text, at, &out) appends what
    // stands for them and answers their count; 0 gives the text up (none).
    template <typename Refused>
    std::optional<std::string> convert(const std::string &text, Refused refused) {
        if (!isOpen()) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(text.size() * 2);
        char *in = const_cast<char *>(text.data());
        size_t left = text.size();
        for (;;) {
            char buffer[4096];
            char *to = buffer;
            size_t room = sizeof buffer;
            const bool flushing = left == 0;
            const size_t done = flushing ? iconv(cd_, nullptr, nullptr, &to, &room)
                                         : iconv(cd_, &in, &left, &to, &room);
            out.append(buffer, static_cast<size_t>(to - buffer));
            if (done != static_cast<size_t>(-1)) {
                if (flushing) return out;
            } else if (errno != E2BIG) {
                if (flushing) return std::nullopt;
                const size_t skipped = refused(text, static_cast<size_t>(in - text.data()), &out);
                if (skipped == 0) return std::nullopt;
                in += std::min(skipped, left);
                left -= std::min(skipped, left);
            }
        }
    }

  private:
    iconv_t cd_;
};

// Whether a line of a PPD file is a translation line ("*ll." or "*ll_CC."),
// which globalized PPDs write in UTF-8 whatever the file declares.
bool isTranslationLine(const std::string &line) {
    const auto lower = [&](size_t i) { return i < line.size() && line[i] >= 'a' && line[i] <= 'z'; };
    const auto upper = [&](size_t i) { return i < line.size() && line[i] >= 'A' && line[i] <= 'Z'; };
    if (line.empty() || line[0] != '*' || !lower(1) || !lower(2)) return false;
    size_t dot = 3;
    if (dot < line.size() && line[dot] == '_') {
        if (!upper(4) || !upper(5)) return false;
        dot = 6;
    }
    return dot < line.size() && line[dot] == '.';
}

// The text up to its last whole character when it is UTF-8 but for a
// character cut off at its end; none otherwise.
std::optional<std::string> withoutCutCharacter(const std::string &text) {
    size_t whole = 0;
    for (size_t next = 0;; whole = next) {
        unsigned long code = 0;
        if (next == text.size()) return text;
        if (!detail::nextUtf8(text, &next, &code) || detail::isSurrogate(code)) break;
    }
    const size_t size = detail::utf8SequenceSize(static_cast<unsigned char>(text[whole]));
    if (text.size() - whole >= size) return std::nullopt;
    for (size_t i = whole + 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return std::nullopt;
    return text.substr(0, whole);
}

// Reads the texts of one PPD as UTF-8, each text on its own. A text that
// is well-formed UTF-8 stays as it is where that is meant: always in the
// single-byte encodings (many PPDs that declare ISOLatin1 are written in
// UTF-8), in Shift-JIS only when the whole file is UTF-8 or the text is a
// translation line, for there pairs of half-width katakana are UTF-8 by
// accident. Every other text is decoded from the declared encoding as
// libcups decodes it, a byte or pair it cannot decode read as U+FFFD.
class TextReader {
  public:
    TextReader(const std::string &declared, bool fileIsUtf8)
        : encoding_(encodingNamed(declared)), fileIsUtf8_(fileIsUtf8) {}

    void declare(const std::string &declared) {
        const Encoding *encoding = encodingNamed(declared);
        if (encoding == encoding_) return;
        encoding_ = encoding;
        decoder_.reset();
        encoder_.reset();
    }

    std::string read(const std::string &text, bool translation = false) {
        if (!encoding_) return detail::withReplacementCharacters(text);
        if (detail::isWellFormedUtf8(text) && (!encoding_->shiftJis || fileIsUtf8_ || translation))
            return text;
        if (!decoder_) decoder_ = std::make_unique<Converter>("UTF-8", encoding_->iconvName);
        const bool shiftJis = encoding_->shiftJis;
        auto decoded = decoder_->convert(text, [shiftJis](const std::string &in, size_t at, std::string *out) {
            *out += detail::kReplacementCharacter;
            return shiftJis ? shiftJisCharacterSize(in, at) : size_t{1};
        });
        // iconv writes well-formed UTF-8; only a converter that cannot
        // open leaves bytes to replace.
        return decoded ? *decoded : detail::withReplacementCharacters(text);
    }

    // An option or choice text as libcups holds it: converted from the
    // declared encoding as it opened the PPD, UTF-8 texts too (copied as
    // they are under a UTF-8 declaration), and cut at kOpenedTextSize
    // bytes. Taken back to the file's bytes, a text meant as UTF-8 reads as
    // it is, up to its last whole character if the cut fell inside one.
    std::string opened(const char *opened) {
        static const size_t kOpenedTextSize = PPD_MAX_TEXT - 1;
        const std::string utf8 = opened;
        std::optional<std::string> bytes = utf8;
        if (encoding_) {
            if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
                return utf8;
            // In Shift-JIS a text is UTF-8 only in a UTF-8 file: libcups'
            // own reading is every other's.
            if (encoding_->shiftJis && !fileIsUtf8_) return utf8;
            if (!encoder_) encoder_ = std::make_unique<Converter>(encoding_->iconvName, "UTF-8");
            bytes = encoder_->convert(utf8, [](const std::string &, size_t, std::string *) { return size_t{0}; });
            if (!bytes) return utf8;
        }
        if (detail::isWellFormedUtf8(*bytes)) return *bytes;
        // libcups stops within the last character that fits.
        if (utf8.size() + 3 > kOpenedTextSize)
            if (auto whole = withoutCutCharacter(*bytes)) return *whole;
        return encoding_ ? utf8 : detail::withReplacementCharacters(utf8);
    }

  private:
    const Encoding *encoding_;
    bool fileIsUtf8_;
    std::unique_ptr<Converter> decoder_, encoder_;
};

// The opened PPDs that declare Shift-JIS and are written wholly in UTF-8:
// libcups keeps no record of it, and their texts read otherwise.
std::mutex gUtf8FilesMutex;
std::set<PpdHandle> gUtf8Files;

bool isUtf8File(PpdHandle ppd) {
    std::lock_guard<std::mutex> lock(gUtf8FilesMutex);
    return gUtf8Files.count(ppd) != 0;
}

// The file's bytes as libcups reads them (compressed files too).
bool fileIsUtf8(const std::string &path) {
    cups_file_t *file = cupsFileOpen(path.c_str(), "r");
    if (!file) return false;
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = cupsFileRead(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    cupsFileClose(file);
    return detail::isWellFormedUtf8(bytes);
}

PpdOption toOption(ppd_file_t *ppd, const ppd_option_t *option) {
    TextReader reader(ppdLanguageEncoding(ppd), isUtf8File(ppd));
    PpdOption out;
    out.keyword = option->keyword;
    out.text = option->text[0] ? reader.opened(option->text) : option->keyword;
    out.defaultChoice = option->defchoice;
    for (int i = 0; i < option->num_choices; ++i) {
        const ppd_choice_t &c = option->choices[i];
        out.choices.push_back({c.choice, c.text[0] ? reader.opened(c.text) : c.choice, c.marked != 0});
    }
    return out;
}

} // namespace

std::string ppdTextAsUtf8(const std::string &text, const std::string &languageEncoding) {
    return TextReader(languageEncoding, false).read(text);
}

std::string ppdTextAsUtf8(PpdHandle ppd, const std::string &text) {
    return TextReader(ppdLanguageEncoding(ppd), isUtf8File(ppd)).read(text);
}

std::string ppdLanguageEncoding(PpdHandle ppd) {
    const ppd_attr_t *attr = ppd ? ppdFindAttr(ppd, kLanguageEncoding, nullptr) : nullptr;
    return attr ? text(attr->value) : "";
}

std::string ppdFileTextAsUtf8(const std::string &fileText) {
    if (detail::isWellFormedUtf8(fileText)) return fileText;
    static const std::string kLine = std::string("*") + kLanguageEncoding + ":";
    std::string out;
    out.reserve(fileText.size());
    TextReader reader("", false);
    // libcups ends a line at a carriage return as at a line feed.
    for (size_t start = 0; start < fileText.size();) {
        size_t end = fileText.find_first_of("\r\n", start);
        end = end == std::string::npos ? fileText.size() : end + 1;
        const std::string line = fileText.substr(start, end - start);
        if (line.compare(0, kLine.size(), kLine) == 0) {
            const size_t from = line.find_first_not_of(" \t", kLine.size());
            reader.declare(from == std::string::npos
                               ? ""
                               : line.substr(from, line.find_first_of(" \t\r\n", from) - from));
        }
        out += reader.read(line, isTranslationLine(line));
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
    const Encoding *encoding = encodingNamed(ppdLanguageEncoding(ppd));
    if (encoding && encoding->shiftJis && fileIsUtf8(path)) {
        std::lock_guard<std::mutex> lock(gUtf8FilesMutex);
        gUtf8Files.insert(ppd);
    }
    return std::shared_ptr<PpdDocument>(new PpdDocument(ppd));
}

PpdDocument::~PpdDocument() {
    {
        std::lock_guard<std::mutex> lock(gUtf8FilesMutex);
        gUtf8Files.erase(handle_);
    }
    ppdClose(handle_);
}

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
