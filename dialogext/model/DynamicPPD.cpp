/*
 * Reads property lists out of PPD keywords and sends commands to store them. The reader works as a
 * chain: join the numbered pieces, decode the base64, inflate the bytes, parse the property list;
 * a step that yields none ends the chain with none. The writer does not edit the PPD itself: it
 * checks the keyword, serialises the list as plain XML and hands both to the printer as one
 * command.
 */
#include "model/DynamicPPD.h"

#include <platform/driver_identity.h>
#include <platform/log.h>

#include <apr_base64.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace {

const std::size_t kWindowSize = 1024;
const std::size_t kMaxMainKeyword = 40;
const char kMediaKeyword[] = "QXMedia";
const char kMediaIdKey[] = "media-id";
const char kDefaultJobTitle[] = "Update PPD";
const char kStoreUserPresets[] = ".StoreUserPresets";

// zlib may leave msg null, which must not reach the %s.
void reportZlib(const char *step, const z_stream &stream) {
    std::fprintf(stderr, "ERROR: %s: %s\n", step, stream.msg ? stream.msg : "???");
}

} // namespace

// 16 MiB, or 16,777,216 bytes. A small compressed input can inflate to a huge output, so the limit
// applies to the output, not to the input.
const std::size_t QV27T4W8_CLS_DynamicPPDReader::kMaxInflatedBytes = 16u << 20;

std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> QV27T4W8_CLS_DynamicPPDReader::initWithPPDObject(
    std::shared_ptr<PPD> ppd) {
    return std::make_shared<QV27T4W8_CLS_DynamicPPDReader>(std::move(ppd));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> QV27T4W8_CLS_DynamicPPDReader::initWithPPDFile(
    platform::PpdHandle ppdFile) {
    return initWithPPDObject(PPD::ppdWithPPDStruct(ppdFile));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> QV27T4W8_CLS_DynamicPPDReader::readerWithPPDObject(
    std::shared_ptr<PPD> ppd) {
    return initWithPPDObject(std::move(ppd));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDReader> QV27T4W8_CLS_DynamicPPDReader::readerWithPPD(
    platform::PpdHandle ppdFile) {
    return initWithPPDFile(ppdFile);
}

std::optional<std::string> QV27T4W8_CLS_DynamicPPDReader::VH_combinedPPDValueForKey(
    const std::string &key, const std::shared_ptr<PPD> &ppd) {
    // A reader can be built around a null PPD; its lookups end here with none.
    if (!ppd) return std::nullopt;
    std::string joined;
    // Every piece is one PPD attribute, so the chain ends within the PPD's
    // attribute count.
    for (unsigned long index = 0;; ++index) {
        // With K.0 "abc", K.1 "de" and K.2 empty the result is "abcde"; if K.2 is missing it is
        // none, so a chain cut short is never taken for a whole one. An empty K.0 gives an empty
        // string.
        auto piece = ppd->ppdValueForKey(key + "." + std::to_string(index));
        if (!piece) return std::nullopt;
        if (piece->empty()) return joined;
        joined += *piece;
    }
}

std::optional<Bytes> QV27T4W8_CLS_DynamicPPDReader::decodeBase64String(const std::string &text) {
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass the test.
    for (unsigned char c : text)
        if (c >= 0x80) return std::nullopt;
    // apr_base64_decode reads up to the first character outside the
    // alphabet and writes a terminating NUL after the bytes.
    Bytes buffer(static_cast<std::size_t>(apr_base64_decode_len(text.c_str())) + 1);
    int length = apr_base64_decode(reinterpret_cast<char *>(buffer.data()), text.c_str());
    // The buffer was sized from an estimate plus room for the NUL, so it is cut to the bytes
    // really decoded.
    buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return buffer;
}

std::optional<Bytes> QV27T4W8_CLS_DynamicPPDReader::decompressByteData(const Bytes &bytes) {
    z_stream stream;
    // Zeroed allocator fields make zlib use its own allocator, and msg stays null for the report
    // when the size test below fails before inflateInit runs.
    std::memset(&stream, 0, sizeof stream);
    stream.next_in = const_cast<Bytef *>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    // avail_in is an unsigned int, so a larger size would have been cut in the cast above. On this
    // path there is no inflate state to release.
    if (bytes.size() > UINT32_MAX || inflateInit(&stream) != Z_OK) {
        reportZlib("inflateInit", stream);
        return std::nullopt;
    }
    Bytes out;
    out.reserve(bytes.size() * 2);
    unsigned char window[kWindowSize];
    bool failed = false;
    // All input is supplied up front; each round only empties the output window and lets inflate
    // fill it again.
    while (true) {
        stream.next_out = window;
        stream.avail_out = kWindowSize;
        int status = inflate(&stream, Z_NO_FLUSH);
        std::size_t filled = kWindowSize - stream.avail_out;
        // A truncated stream also ends here: with no input left and no progress possible, inflate
        // returns Z_BUF_ERROR, so the loop cannot spin. A stream that needs a preset dictionary
        // fails as well.
        if (status != Z_OK && status != Z_STREAM_END) {
            reportZlib("inflate", stream);
            failed = true;
            break;
        }
        // Tested before the append, so out never grows past the limit. 16,384 full windows of
        // 1,024 bytes reach it exactly and pass; one byte more fails.
        if (out.size() + filled > kMaxInflatedBytes) {
            std::fprintf(stderr, "ERROR: inflate: inflated data exceeds %zu bytes\n", kMaxInflatedBytes);
            failed = true;
            break;
        }
        out.insert(out.end(), window, window + filled);
        // Checked after the append because the call that reports the end can also deliver the last
        // bytes. Input after the end of the stream is ignored.
        if (status == Z_STREAM_END) break;
    }
    // Runs after a failure too, since it frees the inflate state. An error here is reported but
    // does not discard the output.
    if (inflateEnd(&stream) != Z_OK) reportZlib("inflateEnd", stream);
    if (failed) return std::nullopt;
    return out;
}

std::optional<Bytes> QV27T4W8_CLS_DynamicPPDReader::dataForPPDKey(const std::string &key) const {
    auto text = VH_combinedPPDValueForKey(key, ppd_);
    if (!text) return std::nullopt;
    auto decoded = decodeBase64String(*text);
    if (!decoded) return std::nullopt;
    return decompressByteData(*decoded);
}

std::optional<platform::PropertyList> QV27T4W8_CLS_DynamicPPDReader::propertyListForPPDKey(
    const std::string &key) const {
    auto data = dataForPPDKey(key);
    if (!data) return std::nullopt;
    return platform::readPropertyList(std::string(data->begin(), data->end())).value;
}

// The root's kind is not checked, so a dictionary stored under key comes back from here as well.
std::optional<platform::PropertyList> QV27T4W8_CLS_DynamicPPDReader::arrayForPPDKey(const std::string &key) const {
    return propertyListForPPDKey(key);
}

std::optional<platform::PropertyList> QV27T4W8_CLS_DynamicPPDReader::dictionaryForPPDKey(
    const std::string &key) const {
    return propertyListForPPDKey(key);
}

std::vector<platform::PropertyList> QV27T4W8_CLS_DynamicPPDReader::validMediaCatalog() const {
    std::vector<platform::PropertyList> entries;
    auto media = arrayForPPDKey(kMediaKeyword);
    // A catalogue that cannot be read gives the same empty list as one without valid entries.
    if (!media) return entries;
    for (const auto &entry : media->arrayValue()) {
        auto id = entry.stringForKey(kMediaIdKey);
        if (id && !id->empty()) entries.push_back(entry);
    }
    return entries;
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> QV27T4W8_CLS_DynamicPPDWriter::initWithPPDObject(
    std::shared_ptr<PPD> ppd) {
    // Unlike the reader, a writer is refused at creation when there is no PPD, so callers must
    // check for null.
    if (!ppd) return nullptr;
    return std::make_shared<QV27T4W8_CLS_DynamicPPDWriter>(std::move(ppd));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> QV27T4W8_CLS_DynamicPPDWriter::initWithPPDFile(
    platform::PpdHandle ppdFile) {
    return initWithPPDObject(PPD::ppdWithPPDStruct(ppdFile));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> QV27T4W8_CLS_DynamicPPDWriter::writerWithPPDObject(
    std::shared_ptr<PPD> ppd) {
    return initWithPPDObject(std::move(ppd));
}

std::shared_ptr<QV27T4W8_CLS_DynamicPPDWriter> QV27T4W8_CLS_DynamicPPDWriter::writerWithPPDFile(
    platform::PpdHandle ppdFile) {
    return initWithPPDFile(ppdFile);
}

std::string QV27T4W8_CLS_DynamicPPDWriter::storeUserPresetsCommand() {
    return std::string(platform::kDriverDomainPrefix) + kStoreUserPresets;
}

bool QV27T4W8_CLS_DynamicPPDWriter::isValidMainKeyword(const std::string &key) {
    if (key.empty() || key.size() > kMaxMainKeyword) return false;
    for (unsigned char c : key)
        if (c <= 0x20 || c >= 0x7F || c == ':' || c == '/' || c == '*' || c == '"') return false;
    return true;
}

std::optional<std::string> QV27T4W8_CLS_DynamicPPDWriter::VH_commandStringWithPPDKey(
    const std::string &key, const platform::PropertyList &propertyList) {
    // The keyword lands on the filter's command line and in the PPD: a
    // line break or a delimiter in it would add lines of its own.
    if (!isValidMainKeyword(key)) {
        platform::logMessage("Not a PPD main keyword: \"" + key + "\"");
        return std::nullopt;
    }
    std::string error;
    auto xml = platform::writePropertyList(propertyList, &error);
    if (!xml) {
        platform::logMessage("Cannot serialise the property list for " + key + ": " + error);
        return std::nullopt;
    }
    // The first line holds the command word and the keyword, and everything after the line break
    // is the XML.
    return storeUserPresetsCommand() + " " + key + "\n" + *xml;
}

bool QV27T4W8_CLS_DynamicPPDWriter::writePPDForPPDKey(const std::string &key,
                                                     const platform::PropertyList &propertyList,
                                                     const std::string &jobTitle, platform::Printer *printer) const {
    if (!printer || jobTitle.empty()) return false;
    auto command = VH_commandStringWithPPDKey(key, propertyList);
    if (!command) return false;
    // True speaks for the send alone; the PPD is not read back to see whether the list was stored.
    return printer->sendCommand(*command, jobTitle) == platform::kPrintOk;
}

bool QV27T4W8_CLS_DynamicPPDWriter::writePPDForPPDKey(const std::string &key,
                                                     const platform::PropertyList &propertyList,
                                                     platform::Printer *printer) const {
    return writePPDForPPDKey(key, propertyList, kDefaultJobTitle, printer);
}
