// Access to PostScript printer description files through libcups, kept
// behind plain functions so that no caller sees the library's deprecated
// PPD declarations. A handle belongs to whoever opened it.
#ifndef PLATFORM_PPD_H
#define PLATFORM_PPD_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ppd_file_s;

namespace platform {

using PpdHandle = ppd_file_s *;

struct PpdAttribute {
    std::string keyword; // main keyword
    std::string spec;    // option part, may be empty
    std::string value;   // the file's bytes (ppdTextAsUtf8 to show them)
};

struct PpdChoice {
    std::string keyword;
    std::string text; // translation text as UTF-8, the keyword when the PPD has none
    bool marked = false;
};

struct PpdOption {
    std::string keyword;
    std::string text; // as PpdChoice::text
    std::string defaultChoice;
    std::vector<PpdChoice> choices;
};

struct PpdPageSize {
    std::string name;
    float width = 0;  // points
    float length = 0; // points
};

// An opened PPD, closed when the last owner lets go.
class PpdDocument {
  public:
    // Opens and marks the default choices; none, with a message, when
    // libcups refuses the file.
    static std::shared_ptr<PpdDocument> open(const std::string &path, std::string *error = nullptr);
    ~PpdDocument();
    PpdDocument(const PpdDocument &) = delete;
    PpdDocument &operator=(const PpdDocument &) = delete;
    PpdHandle handle() const { return handle_; }

  private:
    explicit PpdDocument(PpdHandle handle) : handle_(handle) {}
    PpdHandle handle_;
};

// A PPD's text as UTF-8. A text that is well-formed UTF-8 stays as it is
// in the single-byte encodings: many PPDs that declare ISOLatin1 are
// written in UTF-8. In Shift-JIS (JIS83-RKSJ), where pairs of half-width
// katakana are UTF-8 by accident, it stays only when the whole file is
// UTF-8 (which only the handle form below knows). Any other text is
// decoded, as libcups decodes a PPD's option texts, from the encoding
// languageEncoding names (the PPD's *LanguageEncoding; "" for none, which
// libcups reads as ISOLatin1); a byte or Shift-JIS pair the encoding
// cannot decode reads as U+FFFD, and the rest of the text as before.
std::string ppdTextAsUtf8(const std::string &text, const std::string &languageEncoding);
// A text of the opened PPD as its file holds it (such as its model name),
// as UTF-8 under the PPD's declared encoding, as above.
std::string ppdTextAsUtf8(PpdHandle ppd, const std::string &text);
// The value of the opened PPD's *LanguageEncoding; "" without one.
std::string ppdLanguageEncoding(PpdHandle ppd);
// The text of a whole PPD file as UTF-8: as it is when the whole file is
// UTF-8, else each line as ppdTextAsUtf8 with the encoding of the
// *LanguageEncoding line before it; in Shift-JIS a translation line
// ("*ll." or "*ll_CC.") that is well-formed UTF-8 stays as it is too.
std::string ppdFileTextAsUtf8(const std::string &fileText);

// Every attribute, in PPD order. A null handle has none.
std::vector<PpdAttribute> ppdAttributes(PpdHandle ppd);
// The value of the first attribute (in PPD order) whose main keyword is
// exactly keyword, whatever its option part.
std::optional<std::string> ppdAttributeValue(PpdHandle ppd, const std::string &keyword);
// Option keywords in the PPD's own iteration order.
std::vector<std::string> ppdOptionKeywords(PpdHandle ppd);
std::optional<PpdOption> ppdFindOption(PpdHandle ppd, const std::string &keyword);
bool ppdHasChoice(PpdHandle ppd, const std::string &option, const std::string &choice);
std::optional<std::string> ppdMarkedChoice(PpdHandle ppd, const std::string &option);
// The page-size record of a size name; a missing or 0 x 0 record is none.
std::optional<PpdPageSize> ppdPageSize(PpdHandle ppd, const std::string &name);
// The option keywords of the first top-level group whose name equals
// group regardless of letter case; none when there is no such group.
std::optional<std::vector<std::string>> ppdGroupOptions(PpdHandle ppd, const std::string &group);
// Marks a choice; false when the option or choice does not exist.
bool ppdMark(PpdHandle ppd, const std::string &option, const std::string &choice);
// The number of options in conflict under the PPD's constraints.
int ppdConflictCount(PpdHandle ppd);

} // namespace platform

#endif // PLATFORM_PPD_H
