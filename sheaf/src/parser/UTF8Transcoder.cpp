/*
 * UTF8Transcoder.cpp - conversion between libsheaf's UTF-8 texts and the
 * DOM's UTF-16 texts. One converter serves every call, under a lock, so the
 * operations may run on several threads without making a converter per
 * text; it is deleted before the XML library stops.
 */
#include "parser_utils.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

using namespace xercesc;

namespace {

constexpr XMLSize_t kTranscoderBlockSize = 2048;
/* Worst case of UTF-8 output: four bytes per UTF-16 unit, plus the end. */
constexpr size_t kUtf8BytesPerUnit = 4;

struct TranscoderDeleter {
    void operator()(XMLTranscoder *t) const { releaseXMLTranscoder(t); }
};
using TranscoderPtr = std::unique_ptr<XMLTranscoder, TranscoderDeleter>;

/* Leaked on purpose: it must outlive every static that converts text.
 * Recursive, because tracing a failure of the converter converts text. */
std::recursive_mutex &converterMutex() {
    static std::recursive_mutex *mutex = new std::recursive_mutex;
    return *mutex;
}
XMLTranscoder *sharedConverter = nullptr;
bool makingConverter = false;

/* Runs fn(converter) with the shared converter, made on first use; false
 * when none can be made (also while it is being made). */
template <typename F> bool withConverter(F fn) {
    std::lock_guard<std::recursive_mutex> lock(converterMutex());
    if (!sharedConverter && !makingConverter) {
        makingConverter = true;
        sharedConverter = createXMLTranscoder();
        makingConverter = false;
    }
    if (!sharedConverter) return false;
    return fn(sharedConverter);
}

bool isAscii(const char *text, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

bool isAscii(const XMLCh *text, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (text[i] >= 0x80) return false;
    return true;
}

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
    /* Plain ASCII, most texts of a ticket, is one unit per byte: no converter needed. */
    size_t units = length < maxChars ? length : maxChars;
    if (isAscii(utf8, units)) {
        for (size_t i = 0; i < units; ++i)
            target[i] = static_cast<XMLCh>(utf8[i]);
        target[units] = 0;
        *consumed = units;
        return true;
    }
    return guarded("transcode", false, [&] {
        std::unique_ptr<unsigned char[]> charSizes(new unsigned char[length + 1]);
        XMLSize_t eaten = 0;
        XMLSize_t written = 0;
        /* The failure's message is converted after the lock is released:
         * converting it takes the shared converter too. */
        std::u16string failure;
        bool converted = withConverter([&](XMLTranscoder *converter) {
            try {
                written = converter->transcodeFrom(reinterpret_cast<const XMLByte *>(utf8), length,
                                                   target, maxChars, eaten, charSizes.get());
            } catch (const XMLException &e) {
                failure = e.getMessage() ? e.getMessage() : u"";
                return false;
            }
            return true;
        });
        if (!failure.empty()) {
            U8Str message(failure.c_str());
            sheaf_trace("parsing invalid characters and failed with message %s", message.get());
        }
        if (!converted) {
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

namespace sheaf::dom {

void releaseSharedConverter() {
    std::lock_guard<std::recursive_mutex> lock(converterMutex());
    delete sharedConverter;
    sharedConverter = nullptr;
}

} // namespace sheaf::dom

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
        if (isAscii(text, length)) {
            std::unique_ptr<char[]> plain(new char[length + 1]);
            for (size_t i = 0; i < length; ++i)
                plain[i] = static_cast<char>(text[i]);
            plain[length] = 0;
            return plain.release();
        }
        size_t size = kUtf8BytesPerUnit * length + kUtf8BytesPerUnit;
        std::unique_ptr<char[]> result(new char[size]);
        result[0] = 0;
        if (length == 0) return result.release();
        XMLSize_t eaten = 0;
        XMLSize_t written = 0;
        std::u16string failure; /* converted after the lock is released */
        bool made = withConverter([&](XMLTranscoder *converter) {
            try {
                written = converter->transcodeTo(text, length,
                                                 reinterpret_cast<XMLByte *>(result.get()),
                                                 size - 1, eaten, XMLTranscoder::UnRep_RepChar);
            } catch (const XMLException &e) {
                /* A broken surrogate pair: nothing trustworthy was written. */
                failure = e.getMessage() ? e.getMessage() : u"";
                written = 0;
            }
            return true;
        });
        if (!failure.empty()) {
            sheaf::dom::U8Str message(failure.c_str());
            sheaf_trace("parsing invalid characters and failed with message %s", message.get());
        }
        if (!made) return static_cast<char *>(nullptr);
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
