/*
 * api_sheaf_jdf_value_mappings.cpp - attribute values to and from JDF by
 * attribute name, reference edges as orientations, and the control-character
 * form of text values.
 *
 * getFunction_AttrName_Map is generated from data/value_map.tsv, sorted by
 * key, so a lookup is a binary search. No key repeats, so the row found is
 * the only candidate: when it lacks the needed converter, nothing converts.
 */
#include "sheaf_value_mappings.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

/* Not-found results of the mapping lookups. */
const int kNoEnumRow = -1;
/* The orientation of every reference edge that the table does not name. */
const char *const kDefaultOrientation = "Rotate0";

/* A control-character reference: "&#x", two upper-case hex digits, ";". */
const char kRefPrefix[] = "&#x";
const size_t kRefPrefixLength = sizeof kRefPrefix - 1;
const size_t kRefLength = 6;
const char kHexDigits[] = "0123456789ABCDEF";

size_t mapRows() {
    static const size_t rows = [] {
        size_t n = 0;
        while (getFunction_AttrName_Map[n].key)
            ++n;
        return n;
    }();
    return rows;
}

const sheaf_value_map_s *findRow(const char *name) {
    if (!name) return nullptr;
    size_t lo = 0;
    size_t hi = mapRows();
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        int cmp = std::strcmp(getFunction_AttrName_Map[mid].key, name);
        if (cmp == 0) return &getFunction_AttrName_Map[mid];
        if (cmp < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

bool isEncodable(unsigned char c) {
    return (c >= 0x01 && c <= 0x1F && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

size_t countEncodable(const char *text) {
    size_t n = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (isEncodable(*p)) ++n;
    }
    return n;
}

int hexValue(char c) {
    const char *d = c ? std::strchr(kHexDigits, c) : nullptr;
    return d ? static_cast<int>(d - kHexDigits) : -1;
}

/* The byte that a reference at p stands for, or -1 when p holds none that decodes. */
int decodableAt(const char *p) {
    if (std::strncmp(p, kRefPrefix, kRefPrefixLength) != 0) return -1;
    int hi = hexValue(p[3]);
    int lo = hi < 0 ? -1 : hexValue(p[4]);
    if (lo < 0 || p[5] != ';') return -1;
    int c = hi * 16 + lo;
    return isEncodable(static_cast<unsigned char>(c)) ? c : -1;
}

} // namespace

extern "C" {

/*
 * getJDFValueFromInt - the keyword of an enumeration value of an attribute.
 */
const char *getJDFValueFromInt(const char *name, int value) {
    const sheaf_value_map_s *row = findRow(name);
    return row && row->int_to_jdf ? row->int_to_jdf(value) : nullptr;
}

/*
 * getJDFValueFromChar - the JDF text of a text value of an attribute.
 */
const char *getJDFValueFromChar(const char *name, const char *text) {
    const sheaf_value_map_s *row = findRow(name);
    return row && row->string_to_jdf ? row->string_to_jdf(text) : text;
}

/*
 * getSHEAFEnumValue - the library value of a JDF keyword of an attribute.
 */
int getSHEAFEnumValue(const char *name, const char *keyword) {
    const sheaf_value_map_s *row = findRow(name);
    return row && row->jdf_to_int ? row->jdf_to_int(keyword) : kNoEnumRow;
}

/*
 * getSHEAFStringValue - the library text of a JDF text of an attribute.
 */
const char *getSHEAFStringValue(const char *name, const char *text) {
    const sheaf_value_map_s *row = findRow(name);
    return row && row->jdf_to_string ? row->jdf_to_string(text) : text;
}

/*
 * convertReferenceEdgeToOrientation - the JDF orientation of a reference edge.
 */
const char *convertReferenceEdgeToOrientation(sheaf_reference_edge_t edge) {
    const char *orientation = getReferenceEdgeStringOrientation(edge);
    return orientation ? orientation : kDefaultOrientation;
}

/*
 * convertOrientationToReferenceEdge - the reference edge of a JDF orientation.
 */
sheaf_reference_edge_t convertOrientationToReferenceEdge(const char *orientation) {
    return fromStrGetReferenceEdgeOrientation(orientation);
}

/*
 * convertSHEAFReferenceEdgeToJDFOrientation - convertReferenceEdgeToOrientation.
 */
const char *convertSHEAFReferenceEdgeToJDFOrientation(sheaf_reference_edge_t edge) {
    return convertReferenceEdgeToOrientation(edge);
}

/*
 * convertJDFOrientationToSHEAFReferenceEdge - convertOrientationToReferenceEdge.
 */
sheaf_reference_edge_t convertJDFOrientationToSHEAFReferenceEdge(const char *orientation) {
    return convertOrientationToReferenceEdge(orientation);
}

/*
 * containsEncodableControlCharacters - the number of encodable bytes.
 */
int containsEncodableControlCharacters(const char *text) {
    if (!text) return 0;
    size_t n = countEncodable(text);
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

/*
 * containsDecodableControlCharacters - 1 when the text holds "&#x".
 */
int containsDecodableControlCharacters(const char *text) {
    return text && std::strstr(text, kRefPrefix) ? 1 : 0;
}

/*
 * encodeControlCharacters - a new copy of *text with encodable bytes as references.
 *
 * The size comes from the text: a count from the caller that is too small
 * must not make the copy run past its end.
 */
void encodeControlCharacters(char **text, int /* count */) {
    if (!text || !*text) return;
    const char *in = *text;
    size_t length = std::strlen(in);
    size_t encodable = countEncodable(in);
    if (encodable > (SIZE_MAX - 1 - length) / (kRefLength - 1)) return;
    char *out = static_cast<char *>(std::malloc(length + encodable * (kRefLength - 1) + 1));
    if (!out) return;
    char *w = out;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(in); *p; ++p) {
        if (!isEncodable(*p)) {
            *w++ = static_cast<char>(*p);
            continue;
        }
        std::memcpy(w, kRefPrefix, kRefPrefixLength);
        w += kRefPrefixLength;
        *w++ = kHexDigits[*p >> 4];
        *w++ = kHexDigits[*p & 0x0F];
        *w++ = ';';
    }
    *w = '\0';
    *text = out;
}

/*
 * decodeControlCharacters - a new copy of *text with references decoded.
 *
 * One pass from the left gives what replacing each byte value's references
 * in turn would: references cannot overlap (each starts with its only "&"),
 * and a decoded byte is a control character, which no reference contains.
 */
void decodeControlCharacters(char **text) {
    if (!text || !*text) return;
    const char *in = *text;
    char *out = static_cast<char *>(std::malloc(std::strlen(in) + 1));
    if (!out) return;
    char *w = out;
    for (const char *p = in; *p;) {
        int c = decodableAt(p);
        if (c < 0) {
            *w++ = *p++;
            continue;
        }
        *w++ = static_cast<char>(c);
        p += kRefLength;
    }
    *w = '\0';
    *text = out;
}

/*
 * freeEncodedOrDecodedStrings - frees a result of the encoding functions.
 */
void freeEncodedOrDecodedStrings(char *text) {
    std::free(text);
}

} // extern "C"
