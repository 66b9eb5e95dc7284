// Test PPDs: a small queue PPD, property lists stored in the chunked
// keyword format, the broken forms of that format, and the store command
// applied to a PPD text as the queue's command filter would.
#ifndef DIALOGEXT_TESTS_PPD_FIXTURE_H
#define DIALOGEXT_TESTS_PPD_FIXTURE_H

#include <platform/ppd.h>
#include <platform/property_list.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// Piece length that keeps every "*K.N: "..."" line within libcups' 255.
const std::size_t kDefaultPieceLength = 180;

// A queue PPD: PageSize (A4, Letter, a choice without dimensions, B5,
// LetterToo and BDNear, each within 1000 milli-points of another size),
// Staple/MediaType with a constraint, an "InstallableOptions" group
// (Finisher, PunchUnit) and the keywords QXPsdDirectory and
// QXPsdModelName; extraLines are appended.
std::string basePpd(const std::string &extraLines = "", const std::string &psdDirectory = "psd",
                    const std::string &modelName = "fixture_model");

// "M\xC3\xA9moire install\xC3\xA9e" in UTF-8.
inline const std::string kInstalledMemory = std::string("M\xC3\xA9moire install\xC3\xA9") + "e";

// A PPD that declares ISOLatin1 and holds texts of both kinds, as vendors'
// PPDs do: "Qualit\xE9" in ISO-8859-1 bytes (ModelName, NickName, the A4
// translation) and kInstalledMemory in UTF-8 (the installable group and
// option; the Legal translation "L\xC3\xA9gal").
std::string latin1Ppd();

// A PPD that declares JIS83-RKSJ and is written in Shift-JIS, as Japanese
// vendors' PPDs are: a model name and the Postcard size "ﾊｶﾞｷ" in
// half-width katakana (bytes that happen to be UTF-8), a size name ending
// in a kana that could take a following mark ("往復ハガキ"), and one
// translation line in UTF-8, as globalized PPDs write them.
std::string shiftJisPpd();
// The same PPD as it reads: in UTF-8.
std::string shiftJisPpdAsUtf8();
inline const std::string kShiftJisModel = "Fixture ﾊｶﾞｷ";

// The chunk lines of bytes already compressed.
std::string chunkLines(const std::string &keyword, const std::vector<std::uint8_t> &compressed,
                       std::size_t pieceLength = kDefaultPieceLength);
// The chunk lines of a property list (XML form, zlib, base64).
std::string chunkLines(const std::string &keyword, const platform::PropertyList &plist,
                       std::size_t pieceLength = kDefaultPieceLength);

enum class Broken {
    NoTerminator,    // the empty last piece is missing
    MissingFirst,    // K.0 is missing
    MissingMiddle,   // K.1 is missing
    TrailingSpace,   // the first piece ends in a space
    TruncatedStream, // the zlib stream lacks its end
    NotZlib,         // the bytes are no zlib stream
    NotAPlist,       // the inflated bytes are no property list
    NonAscii,        // a piece holds a character outside ASCII
    EmptyOnly,       // K.0 is the empty terminator itself
};
std::string brokenChunkLines(const std::string &keyword, const platform::PropertyList &plist, Broken form);

std::vector<std::uint8_t> compress(const std::string &bytes);

// Executes "<prefix>.StoreUserPresets K\n<plist>" on a PPD text: the old
// pieces of K are removed and the new list is stored in their place. None
// when the command is malformed.
std::optional<std::string> applyStoreCommand(const std::string &ppdText, const std::string &command);

// A PPD text written to a temporary file and opened; the file goes with it.
class OpenedPpd {
  public:
    explicit OpenedPpd(const std::string &text);
    ~OpenedPpd();
    OpenedPpd(const OpenedPpd &) = delete;
    OpenedPpd &operator=(const OpenedPpd &) = delete;
    platform::PpdHandle handle() const { return document_ ? document_->handle() : nullptr; }
    const std::shared_ptr<platform::PpdDocument> &document() const { return document_; }
    const std::string &path() const { return path_; }
    const std::string &error() const { return error_; }

  private:
    std::string path_;
    std::string error_;
    std::shared_ptr<platform::PpdDocument> document_;
};

} // namespace fixture

#endif // DIALOGEXT_TESTS_PPD_FIXTURE_H
