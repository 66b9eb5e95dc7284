/*
 * Builds PPD texts for tests, stores property lists in them, and opens such a text as a document
 * through a temporary file. A property list is written as XML, compressed with zlib, encoded in
 * base64 and cut into pieces; each piece becomes a line with the keyword and its index, and a line
 * with an empty value ends the sequence. The broken variants disturb one stage of that path and
 * leave the others as they are. Applying a store command takes the keyword's old lines out of a
 * text and appends the new sequence.
 */
#include "PpdFixture.h"

#include <platform/driver_identity.h>
#include <testsupport/shift_jis.h>

#include <apr_base64.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fixture {

namespace {

const char kStoreSuffix[] = ".StoreUserPresets";

// The buffer is sized for the text plus its NUL, and the NUL is then cut off. For example, 4 bytes
// encode to 8 characters, the encoder returns 9, and the string is resized to 8.
std::string base64(const std::vector<std::uint8_t> &bytes) {
    std::string out(static_cast<std::size_t>(apr_base64_encode_len(static_cast<int>(bytes.size()))), '\0');
    int length = apr_base64_encode(&out[0], reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
    // The length counts the terminating NUL.
    out.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    return out;
}

// The last piece may be shorter: 40 characters at length 16 give pieces of 16, 16 and 8. Empty
// text gives no pieces. The length must be above zero, or the loop would not advance.
std::vector<std::string> pieces(const std::string &text, std::size_t length) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); i += length) out.push_back(text.substr(i, length));
    return out;
}

std::string line(const std::string &keyword, std::size_t index, const std::string &value) {
    return "*" + keyword + "." + std::to_string(index) + ": \"" + value + "\"\n";
}

std::string joinLines(const std::string &keyword, const std::vector<std::string> &parts, bool terminate,
                      std::size_t skip = static_cast<std::size_t>(-1)) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (i != skip) out += line(keyword, i, parts[i]);
    if (terminate) out += line(keyword, parts.size(), "");
    return out;
}

std::string xmlOf(const platform::PropertyList &plist) { return platform::writePropertyList(plist).value_or(""); }

} // namespace

// The page sizes differ in how much is recorded about them. NoRecord has neither a PaperDimension
// nor an ImageableArea line, while LetterToo and BDNear have only the former. LetterToo lies half
// a point from Letter in both directions, 612.5 by 792.5 against 612 by 792. The staple and
// transparency conflict is declared in both directions. The extra lines go at the very end, after
// the last ImageableArea line.
std::string basePpd(const std::string &extraLines, const std::string &psdDirectory, const std::string &modelName) {
    std::string text = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FIXTURE.PPD"
*Manufacturer: "Fixture"
*Product: "(Fixture)"
*ModelName: "Fixture Printer"
*ShortNickName: "Fixture Printer"
*NickName: "Fixture Printer"
*PSVersion: "(3010.000) 0"
*QXPsdDirectory: "@DIR@"
*QXPsdModelName: "@MODEL@"
*QXPsdModelName Other: "second"
*OpenGroup: InstallableOptions/Installed Options
*OpenUI *Finisher/Finisher: PickOne
*DefaultFinisher: None
*Finisher None/None: ""
*Finisher Stapler/Stapler: ""
*CloseUI: *Finisher
*OpenUI *PunchUnit/Punch Unit: PickOne
*DefaultPunchUnit: None
*PunchUnit None/None: ""
*PunchUnit TwoHole/2 holes: ""
*CloseUI: *PunchUnit
*CloseGroup: InstallableOptions
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize NoRecord/No Record: "<</PageSize[100 100]>>setpagedevice"
*PageSize B5/JIS B5: "<</PageSize[516 729]>>setpagedevice"
*PageSize LetterToo/Letter Too: "<</PageSize[612.5 792.5]>>setpagedevice"
*PageSize BDNear/BD Near: "<</PageSize[516.5 595.5]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *Staple/Staple: PickOne
*DefaultStaple: Off
*Staple Off/Off: ""
*Staple On/On: ""
*CloseUI: *Staple
*OpenUI *MediaType/Media: PickOne
*DefaultMediaType: Plain
*MediaType Plain/Plain: ""
*MediaType Transparency/Transparency: ""
*CloseUI: *MediaType
*UIConstraints: *Staple On *MediaType Transparency
*UIConstraints: *MediaType Transparency *Staple On
*PaperDimension A4/A4: "595.28 841.89"
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension B5/JIS B5: "516 729"
*PaperDimension LetterToo/Letter Too: "612.5 792.5"
*PaperDimension BDNear/BD Near: "516.5 595.5"
*ImageableArea A4/A4: "0 0 595.28 841.89"
*ImageableArea Letter/US Letter: "0 0 612 792"
*ImageableArea B5/JIS B5: "0 0 516 729"
)PPD" + extraLines;
    // The counts 5 and 7 are the lengths of the placeholders and must change with them. Only the
    // first match is replaced, and a placeholder missing from the text would make replace() throw.
    text.replace(text.find("@DIR@"), 5, psdDirectory);
    text.replace(text.find("@MODEL@"), 7, modelName);
    return text;
}

// The lone byte E9 is an e with acute accent in ISO Latin-1 and is not valid UTF-8 by itself. The
// Legal page size instead carries the UTF-8 pair C3 A9, which reads as two characters under the
// declared encoding. A hex escape takes in every hex digit after it, so the character following
// one must not be such a digit.
std::string latin1Ppd() {
    return "*PPD-Adobe: \"4.3\"\n"
           "*FormatVersion: \"4.3\"\n"
           "*FileVersion: \"1.0\"\n"
           "*LanguageVersion: French\n"
           "*LanguageEncoding: ISOLatin1\n"
           "*PCFileName: \"LATIN1.PPD\"\n"
           "*Manufacturer: \"Fixture\"\n"
           "*Product: \"(Fixture)\"\n"
           "*ModelName: \"Imprimante Qualit\xE9\"\n"
           "*ShortNickName: \"Imprimante\"\n"
           "*NickName: \"Imprimante Qualit\xE9\"\n"
           "*PSVersion: \"(3010.000) 0\"\n"
           "*OpenGroup: InstallableOptions/" +
           kInstalledMemory + "\n*OpenUI *Memory/" + kInstalledMemory +
           ": PickOne\n"
           "*DefaultMemory: 256\n"
           "*Memory 256/256 Mo: \"\"\n"
           "*Memory 512/512 Mo: \"\"\n"
           "*CloseUI: *Memory\n"
           "*CloseGroup: InstallableOptions\n"
           "*OpenUI *PageSize/Page Size: PickOne\n"
           "*DefaultPageSize: A4\n"
           "*PageSize A4/A4 Qualit\xE9: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
           "*PageSize Legal/L\xC3\xA9gal: \"<</PageSize[612 1008]>>setpagedevice\"\n"
           "*CloseUI: *PageSize\n"
           "*PaperDimension A4/A4: \"595 842\"\n"
           "*PaperDimension Letter/Letter: \"612 792\"\n"
           "*PaperDimension Legal/Legal: \"612 1008\"\n"
           "*ImageableArea A4/A4: \"0 0 595 842\"\n"
           "*ImageableArea Letter/Letter: \"0 0 612 792\"\n"
           "*ImageableArea Legal/Legal: \"0 0 612 1008\"\n";
}

namespace {

// The Shift-JIS PPD's lines in UTF-8: those before and those after its
// translation line.
const char kShiftJisHead[] = "*PPD-Adobe: \"4.3\"\n"
                             "*FormatVersion: \"4.3\"\n"
                             "*FileVersion: \"1.0\"\n"
                             "*LanguageVersion: Japanese\n"
                             "*LanguageEncoding: JIS83-RKSJ\n"
                             "*PCFileName: \"SHIFTJIS.PPD\"\n"
                             "*Manufacturer: \"Fixture\"\n"
                             "*Product: \"(Fixture)\"\n"
                             "*ModelName: \"Fixture ﾊｶﾞｷ\"\n"
                             "*ShortNickName: \"Fixture\"\n"
                             "*NickName: \"Fixture ﾊｶﾞｷ\"\n"
                             "*PSVersion: \"(3010.000) 0\"\n"
                             "*OpenUI *ColorModel/カラー: PickOne\n"
                             "*DefaultColorModel: Gray\n"
                             "*ColorModel Gray/ブラック: \"\"\n"
                             "*ColorModel CMY/シアン: \"\"\n"
                             "*CloseUI: *ColorModel\n";
// Kept apart because it stays UTF-8 in both forms of the text. It also gives ColorModel a
// different name from the one on its OpenUI line, so a test can tell which of the two was used.
const char kShiftJisTranslation[] = "*ja.Translation ColorModel/カラーモード: \"\"\n";
const char kShiftJisTail[] = "*OpenUI *PageSize/用紙サイズ: PickOne\n"
                             "*DefaultPageSize: A4\n"
                             "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                             "*PageSize DoublePostcard/往復ハガキ: \"<</PageSize[420 567]>>setpagedevice\"\n"
                             "*PageSize Postcard/ﾊｶﾞｷ: \"<</PageSize[283 420]>>setpagedevice\"\n"
                             "*CloseUI: *PageSize\n"
                             "*PaperDimension A4/A4: \"595 842\"\n"
                             "*PaperDimension DoublePostcard/往復ハガキ: \"420 567\"\n"
                             "*PaperDimension Postcard/ﾊｶﾞｷ: \"283 420\"\n"
                             "*ImageableArea A4/A4: \"0 0 595 842\"\n"
                             "*ImageableArea DoublePostcard/往復ハガキ: \"0 0 420 567\"\n"
                             "*ImageableArea Postcard/ﾊｶﾞｷ: \"0 0 283 420\"\n";

} // namespace

// The result mixes encodings on purpose: head and tail are converted to Shift-JIS, the translation
// line between them is not. Half-width katakana take one byte each there, so the Postcard name
// shrinks from 12 bytes in UTF-8 to 4.
std::string shiftJisPpd() {
    return testsupport::shiftJis(kShiftJisHead) + kShiftJisTranslation + testsupport::shiftJis(kShiftJisTail);
}

// Holds the same lines in the same order without conversion, so its LanguageEncoding line still
// names the Shift-JIS encoding.
std::string shiftJisPpdAsUtf8() { return std::string(kShiftJisHead) + kShiftJisTranslation + kShiftJisTail; }

// The length goes in as the worst-case bound and comes back as the size really written, so the
// buffer is trimmed afterwards. An empty result means failure, because even empty input compresses
// to a stream of a few bytes.
std::vector<std::uint8_t> compress(const std::string &bytes) {
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(length);
    if (compress2(out.data(), &length, reinterpret_cast<const Bytef *>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

std::string chunkLines(const std::string &keyword, const std::vector<std::uint8_t> &compressed,
                       std::size_t pieceLength) {
    return joinLines(keyword, pieces(base64(compressed), pieceLength), true);
}

std::string chunkLines(const std::string &keyword, const platform::PropertyList &plist, std::size_t pieceLength) {
    return chunkLines(keyword, compress(xmlOf(plist)), pieceLength);
}

std::string brokenChunkLines(const std::string &keyword, const platform::PropertyList &plist, Broken form) {
    auto compressed = compress(xmlOf(plist));
    // Short pieces so that every form has at least three of them.
    const std::size_t length = 16;
    auto parts = pieces(base64(compressed), length);
    switch (form) {
    case Broken::NoTerminator: return joinLines(keyword, parts, false);
    case Broken::MissingFirst: return joinLines(keyword, parts, true, 0);
    case Broken::MissingMiddle: return joinLines(keyword, parts, true, 1);
    // The space is added to the piece itself, so it ends up inside the quotes, after the base64
    // characters.
    case Broken::TrailingSpace: parts[0] += " "; return joinLines(keyword, parts, true);
    case Broken::TruncatedStream:
        // The cut comes before the encoding, so the base64, the numbering and the terminator are
        // all in order and only the zlib stream ends early.
        compressed.resize(compressed.size() / 2);
        return chunkLines(keyword, compressed, length);
    case Broken::NotZlib: {
        // The XML is encoded without being compressed, so the base64 decodes but the bytes are no
        // zlib stream.
        std::string text = xmlOf(plist);
        return chunkLines(keyword, std::vector<std::uint8_t>(text.begin(), text.end()), length);
    }
    case Broken::NotAPlist: return chunkLines(keyword, compress("<plist><oops/></plist>"), length);
    // Two bytes replace two characters, so the piece keeps its length. Base64 text comes in groups
    // of four, so even a short last piece has the two characters to drop.
    case Broken::NonAscii: parts[1] = "\xC3\xA9" + parts[1].substr(2); return joinLines(keyword, parts, true);
    case Broken::EmptyOnly: return line(keyword, 0, "");
    }
    return "";
}

// The command is the store word, a space and a keyword on the first line, with the property list
// as XML after the newline. A missing newline, another word, an empty keyword or an unreadable
// list gives no result.
std::optional<std::string> applyStoreCommand(const std::string &ppdText, const std::string &command) {
    std::size_t newline = command.find('\n');
    std::string word = std::string(platform::kDriverDomainPrefix) + kStoreSuffix + " ";
    if (newline == std::string::npos || command.compare(0, word.size(), word) != 0) return std::nullopt;
    std::string keyword = command.substr(word.size(), newline - word.size());
    auto plist = platform::readPropertyList(command.substr(newline + 1));
    if (keyword.empty() || !plist) return std::nullopt;
    std::istringstream in(ppdText);
    // The period in the prefix keeps longer keywords apart: for keyword Foo, a line starting with
    // *FooBar.0 does not match.
    std::string out, current, prefix = "*" + keyword + ".";
    while (std::getline(in, current)) {
        bool piece = current.compare(0, prefix.size(), prefix) == 0;
        // Only digits followed directly by a colon make a piece. For keyword Foo, *Foo.12: is
        // dropped, while *Foo.Other: and *Foo.: stay.
        if (piece) {
            std::size_t i = prefix.size();
            while (i < current.size() && std::isdigit(static_cast<unsigned char>(current[i]))) ++i;
            piece = i > prefix.size() && i < current.size() && current[i] == ':';
        }
        // Every kept line gets a newline, even a last one that had none, so the appended lines
        // start on a line of their own.
        if (!piece) out += current + "\n";
    }
    // The old sequence is gone by now, so a shorter new one cannot leave stale higher-numbered
    // pieces behind.
    return out + chunkLines(keyword, *plist.value);
}

// If no temporary file can be created, error_ is set and both path_ and document_ stay empty.
OpenedPpd::OpenedPpd(const std::string &text) {
    char pattern[] = "/tmp/dialogext_ppdXXXXXX";
    // mkstemp writes the chosen name into the array, which is why the pattern is a writable local.
    // The descriptor is not used further, as the text is written by path.
    int fd = mkstemp(pattern);
    if (fd < 0) {
        error_ = "cannot create a temporary file";
        return;
    }
    close(fd);
    path_ = pattern;
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the document is opened. Binary mode keeps the Latin-1 and Shift-JIS bytes as
    // they are.
    std::ofstream(path_, std::ios::binary) << text;
    document_ = platform::PpdDocument::open(path_, &error_);
}

OpenedPpd::~OpenedPpd() {
    // The document is let go before its file is removed. An empty path means that no file was
    // created.
    document_.reset();
    if (!path_.empty()) unlink(path_.c_str());
}

} // namespace fixture
