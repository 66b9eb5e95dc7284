/*
 * UTF8Transcoder.cpp - conversion between libsheaf's UTF-8 texts and the
 * DOM's UTF-16 texts. A converter is made and deleted within each call, so
 * the operations keep no state and may run on several threads.
 */
#include "parser_utils.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <cstring>
#include <memory>

using namespace xercesc;

namespace {

constexpr XMLSize_t kTranscoderBlockSize = 2048;
/* Worst case of UTF-8 output: four bytes per UTF-16 unit, plus the end. */
constexpr size_t kUtf8BytesPerUnit = 4;

struct TranscoderDeleter {
    void operator()(XMLTranscoder *t) const { releaseXMLTranscoder(t); }
};
using TranscoderPtr = std::unique_ptr<XMLTranscoder, TranscoderDeleter>;

size_t unitCount(const XMLCh *text) {
    size_t n = 0;
    if (text)
        while (text[n])
            ++n;
    return n;
}

} // namespace

namespace sheaf::dom {

bool utf8ToUtf16(const char *utf8, size_t length, XMLCh *target, size_t maxChars,
                 size_t *consumed) {
    target[0] = 0;
    *consumed = 0;
    return guarded("transcode", false, [&] {
        std::unique_ptr<unsigned char[]> charSizes(new unsigned char[length + 1]);
        TranscoderPtr converter(createXMLTranscoder());
        if (!converter) return false;
        XMLSize_t eaten = 0;
        XMLSize_t written = 0;
        try {
            written = converter->transcodeFrom(reinterpret_cast<const XMLByte *>(utf8), length,
                                               target, maxChars, eaten, charSizes.get());
        } catch (const XMLException &e) {
            U8Str message(e.getMessage());
            sheaf_trace("parsing invalid characters and failed with message %s", message.get());
            target[0] = 0;
            return false;
        }
        target[written] = 0;
        *consumed = eaten;
        return true;
    });
}

} // namespace sheaf::dom

extern "C" {

/*
 * createXMLTranscoder - a UTF-8 converter of the XML library's transcoding
 * service; NULL after a trace line when none can be made.
 */
XMLTranscoder *createXMLTranscoder(void) {
    return sheaf::dom::guarded("createXMLTranscoder", static_cast<XMLTranscoder *>(nullptr), [] {
        XMLTransService::Codes code = XMLTransService::Ok;
        XMLTranscoder *t =
            XMLPlatformUtils::fgTransService
                ? XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
                      "UTF-8", code, kTranscoderBlockSize, XMLPlatformUtils::fgMemoryManager)
                : nullptr;
        if (!t || code != XMLTransService::Ok) {
            delete t;
            sheaf_trace("ERROR: XML::Xerces: INIT: Could not create UTF-8 transcoder");
            return static_cast<XMLTranscoder *>(nullptr);
        }
        return t;
    });
}

/*
 * releaseXMLTranscoder - delete a converter; NULL ignored.
 */
void releaseXMLTranscoder(XMLTranscoder *transcoder) {
    delete transcoder;
}

} // extern "C"

bool UTF8Transcoder::init() {
    return true;
}

XMLCh *UTF8Transcoder::transcode(const char *utf8, unsigned long maxChars) {
    size_t length = utf8 ? std::strlen(utf8) : 0;
    if (maxChars == 0 || maxChars > length) maxChars = length;
    XMLCh *target = sheaf::dom::guarded("transcode", static_cast<XMLCh *>(nullptr),
                                        [&] { return new XMLCh[length + 1]; });
    if (!target) return nullptr;
    target[0] = 0;
    if (utf8) transcode(utf8, target, maxChars);
    return target;
}

bool UTF8Transcoder::transcode(const char *utf8, XMLCh *target, unsigned long maxChars) {
    if (!target) return false;
    target[0] = 0;
    if (!utf8) return false;
    size_t length = std::strlen(utf8);
    size_t consumed = 0;
    return sheaf::dom::utf8ToUtf16(utf8, length, target, maxChars, &consumed) && consumed == length;
}

char *UTF8Transcoder::transcode(const XMLCh *text) {
    return sheaf::dom::guarded("transcode", static_cast<char *>(nullptr), [&]() -> char * {
        size_t length = unitCount(text);
        size_t size = kUtf8BytesPerUnit * length + kUtf8BytesPerUnit;
        std::unique_ptr<char[]> result(new char[size]);
        result[0] = 0;
        if (length == 0) return result.release();
        TranscoderPtr converter(createXMLTranscoder());
        if (!converter) return nullptr;
        XMLSize_t eaten = 0;
        XMLSize_t written = 0;
        try {
            written =
                converter->transcodeTo(text, length, reinterpret_cast<XMLByte *>(result.get()),
                                       size - 1, eaten, XMLTranscoder::UnRep_RepChar);
        } catch (const XMLException &e) {
            /* A broken surrogate pair: nothing trustworthy was written. */
            sheaf::dom::U8Str message(e.getMessage());
            sheaf_trace("parsing invalid characters and failed with message %s", message.get());
            written = 0;
        }
        result[written] = 0;
        return result.release();
    });
}

void UTF8Transcoder::release(char **text) {
    if (text && *text) {
        delete[] * text;
        *text = nullptr;
    }
}

void UTF8Transcoder::release(XMLCh **text) {
    if (text && *text) {
        delete[] * text;
        *text = nullptr;
    }
}
