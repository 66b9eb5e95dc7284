// XMLText.cpp - checked UTF-16 copies of the texts written into the DOM.
#include "XMLText.h"

#include <sheaf_dom.h>

namespace {

bool isHighSurrogate(XMLCh unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

namespace xml_text {

Utf16::Utf16(const std::string &utf8, Kind kind, unsigned long maxChars) : units(nullptr) {
    if (kind == NAME) {
        units = UTF8Transcoder::transcode(utf8.c_str(), maxChars);
        return;
    }
    // UTF-8 never needs more UTF-16 units than it has bytes, so the byte count plus a terminator
    // is enough.
    units = new XMLCh[utf8.size() + 1];
    if (!UTF8Transcoder::transcode(utf8.c_str(), units, utf8.size())) {
        // The destructor does not run for a constructor that throws, so the buffer has to go here.
        delete[] units;
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "text not UTF-8");
    }
    if (maxChars > 0 && maxChars < utf8.size()) {
        unsigned long length = 0;
        while (length < maxChars && units[length])
            ++length;
        // With maxChars 1, a text of one four-byte character stops after its high surrogate;
        // stepping back leaves the empty text, not half a pair.
        if (length > 0 && units[length] && isHighSurrogate(units[length - 1])) --length;
        units[length] = 0;
    }
}

Utf16::~Utf16() {
    UTF8Transcoder::release(&units);
}

} // namespace xml_text
