/*
 * color_utils.cpp - the rows and helpers the colour writers and readers
 * share (color_internal.h).
 */
#include "color_internal.h"

#include "sheaf_jdf_reader.h"

#include <cstring>

namespace sheaf::rw {

namespace {
// The two halves of a pair share these texts. kAll serves in either half: kAll with kCMYK covers
// every object in one colour space, kImage with kAll covers images in any colour space.
const char kAll[] = "All";
const char kImage[] = "ImagePhotographic";
const char kLineArt[] = "LineArt";
const char kSmoothShades[] = "SmoothShades";
const char kText[] = "Text";
const char kCMYK[] = "ICCCMYK";
const char kGray[] = "ICCGray";
const char kRGB[] = "ICCRGB";
} // namespace

// A namespace-scope const array is local to its source unless declared extern first. The
// declarations in color_internal.h give these stems and the row tables below their external
// linkage, so that include must stay.
const char kJobProfileStem[] = "job-color-profile";
const char kMediaProfileStem[] = "media-color-profile";

/* Writing order: the bare stem, each colour space with every object, then
 * the objects without a colour space. Only rows with both carry a source. */
const CscRow kRenderingIntentRows[20] = {
    {"job-color-rendering-intent", nullptr, kAll, kAll},
    {"job-color-rendering-intent-cmyk", nullptr, kAll, kCMYK},
    {"job-color-rendering-intent-cmyk-image", "job-color-rendering-intent-cmyk-image-source", kImage, kCMYK},
    {"job-color-rendering-intent-cmyk-line-art", "job-color-rendering-intent-cmyk-line-art-source", kLineArt, kCMYK},
    {"job-color-rendering-intent-cmyk-smooth-shades", "job-color-rendering-intent-cmyk-smooth-shades-source", kSmoothShades, kCMYK},
    {"job-color-rendering-intent-cmyk-text", "job-color-rendering-intent-cmyk-text-source", kText, kCMYK},
    {"job-color-rendering-intent-gray", nullptr, kAll, kGray},
    {"job-color-rendering-intent-gray-image", "job-color-rendering-intent-gray-image-source", kImage, kGray},
    {"job-color-rendering-intent-gray-line-art", "job-color-rendering-intent-gray-line-art-source", kLineArt, kGray},
    {"job-color-rendering-intent-gray-smooth-shades", "job-color-rendering-intent-gray-smooth-shades-source", kSmoothShades, kGray},
    {"job-color-rendering-intent-gray-text", "job-color-rendering-intent-gray-text-source", kText, kGray},
    {"job-color-rendering-intent-rgb", nullptr, kAll, kRGB},
    {"job-color-rendering-intent-rgb-image", "job-color-rendering-intent-rgb-image-source", kImage, kRGB},
    {"job-color-rendering-intent-rgb-line-art", "job-color-rendering-intent-rgb-line-art-source", kLineArt, kRGB},
    {"job-color-rendering-intent-rgb-smooth-shades", "job-color-rendering-intent-rgb-smooth-shades-source", kSmoothShades, kRGB},
    {"job-color-rendering-intent-rgb-text", "job-color-rendering-intent-rgb-text-source", kText, kRGB},
    {"job-color-rendering-intent-image", nullptr, kImage, kAll},
    {"job-color-rendering-intent-line-art", nullptr, kLineArt, kAll},
    {"job-color-rendering-intent-smooth-shades", nullptr, kSmoothShades, kAll},
    {"job-color-rendering-intent-text", nullptr, kText, kAll},
};

// Four colour-space groups of three rows. One row can cover several objects: its first half is
// then a blank-separated list that forms a single text, not three separate pairs. No row has a
// companion.
const CscRow kBlackPointCompensationRows[12] = {
    {"job-black-point-compensation", nullptr, kAll, kAll},
    {"job-black-point-compensation-image", nullptr, kImage, kAll},
    {"job-black-point-compensation-line-art-smooth-shades-text", nullptr, "LineArt SmoothShades Text", kAll},
    {"job-black-point-compensation-cmyk", nullptr, kAll, kCMYK},
    {"job-black-point-compensation-cmyk-image", nullptr, kImage, kCMYK},
    {"job-black-point-compensation-cmyk-line-art-smooth-shades-text", nullptr, "LineArt SmoothShades Text", kCMYK},
    {"job-black-point-compensation-gray", nullptr, kAll, kGray},
    {"job-black-point-compensation-gray-image", nullptr, kImage, kGray},
    {"job-black-point-compensation-gray-line-art-smooth-shades-text", nullptr, "LineArt SmoothShades Text", kGray},
    {"job-black-point-compensation-rgb", nullptr, kAll, kRGB},
    {"job-black-point-compensation-rgb-image", nullptr, kImage, kRGB},
    {"job-black-point-compensation-rgb-line-art-smooth-shades-text", nullptr, "LineArt SmoothShades Text", kRGB},
};

// These five pairs recur unchanged in the two preserve tables below, so a pair alone does not tell
// which family a setting belongs to; the table being walked does.
const CscRow kRGBGray2BlackRows[5] = {
    {"job-convert-rgb-gray-to-black", "job-convert-rgb-gray-to-black-threshold", kAll, kAll},
    {"job-convert-rgb-gray-to-black-image", "job-convert-rgb-gray-to-black-image-threshold", kImage, kAll},
    {"job-convert-rgb-gray-to-black-line-art", "job-convert-rgb-gray-to-black-line-art-threshold", kLineArt, kAll},
    {"job-convert-rgb-gray-to-black-smooth-shades", "job-convert-rgb-gray-to-black-smooth-shades-threshold", kSmoothShades, kAll},
    {"job-convert-rgb-gray-to-black-text", "job-convert-rgb-gray-to-black-text-threshold", kText, kAll},
};

const CscRow kPreserveKBlackRows[5] = {
    {"job-preserve-k-black", "job-preserve-k-black-mode", kAll, kAll},
    {"job-preserve-k-black-image", "job-preserve-k-black-image-mode", kImage, kAll},
    {"job-preserve-k-black-line-art", "job-preserve-k-black-line-art-mode", kLineArt, kAll},
    {"job-preserve-k-black-smooth-shades", "job-preserve-k-black-smooth-shades-mode", kSmoothShades, kAll},
    {"job-preserve-k-black-text", "job-preserve-k-black-text-mode", kText, kAll},
};

// The row has room for one companion only, which is why the secondaries name is built from attr:
// "job-preserve-cmy-colors-image" leads to "job-preserve-cmy-colors-image-secondaries".
const CscRow kPreserveCMYRows[5] = {
    {"job-preserve-cmy-colors", "job-preserve-cmy-colors-mode", kAll, kAll},
    {"job-preserve-cmy-colors-image", "job-preserve-cmy-colors-image-mode", kImage, kAll},
    {"job-preserve-cmy-colors-line-art", "job-preserve-cmy-colors-line-art-mode", kLineArt, kAll},
    {"job-preserve-cmy-colors-smooth-shades", "job-preserve-cmy-colors-smooth-shades-mode", kSmoothShades, kAll},
    {"job-preserve-cmy-colors-text", "job-preserve-cmy-colors-text-mode", kText, kAll},
};

// Three colour spaces with five objects each. The suffixes carry "-input" themselves, unlike the
// output rows, where outputProfileName adds "-output".
const ProfileRow kInputProfileRows[15] = {
    {"-input-cmyk", kAll, kCMYK},
    {"-input-cmyk-image", kImage, kCMYK},
    {"-input-cmyk-line-art", kLineArt, kCMYK},
    {"-input-cmyk-smooth-shades", kSmoothShades, kCMYK},
    {"-input-cmyk-text", kText, kCMYK},
    {"-input-gray", kAll, kGray},
    {"-input-gray-image", kImage, kGray},
    {"-input-gray-line-art", kLineArt, kGray},
    {"-input-gray-smooth-shades", kSmoothShades, kGray},
    {"-input-gray-text", kText, kGray},
    {"-input-rgb", kAll, kRGB},
    {"-input-rgb-image", kImage, kRGB},
    {"-input-rgb-line-art", kLineArt, kRGB},
    {"-input-rgb-smooth-shades", kSmoothShades, kRGB},
    {"-input-rgb-text", kText, kRGB},
};

// The empty suffix is the row for all objects. sourceCS is NULL in each row, so code that handles
// both profile tables must test it before using it as a text.
const ProfileRow kOutputProfileRows[5] = {
    {"", kAll, nullptr},
    {"-text", kText, nullptr},
    {"-line-art", kLineArt, nullptr},
    {"-smooth-shades", kSmoothShades, nullptr},
    {"-image", kImage, nullptr},
};

// With the job stem and the suffix "-input-cmyk-text" this gives
// "job-color-profile-input-cmyk-text".
std::string inputProfileName(const char *stem, const ProfileRow &row) {
    return std::string(stem) + row.suffix;
}

// With the media stem, the "-line-art" row and side 0 the name is
// "media-color-profile-output-line-art-back". Any side other than 0 counts as front.
std::string outputProfileName(const char *stem, const ProfileRow &row, int side) {
    return std::string(stem) + "-output" + row.suffix + (side == 0 ? "-back" : "-front");
}

std::vector<int> intList(sheaf_int_object_s *obj, const char *name) {
    std::vector<int> out;
    Attr a(obj, name);
    if (!a.get()) return out;
    // The reading position belongs to the attribute, not to this loop, so it is put back to the
    // start before the walk. A NULL cell is skipped, which can make the result shorter than the
    // attribute's list.
    resetIterator(a.get());
    while (hasNextValue(a.get()))
        if (const void *cell = nextValue(a.get())) out.push_back(*static_cast<const int32_t *>(cell));
    return out;
}

std::string joinKeywords(const std::vector<int> &codes, const char *(*keyword)(int)) {
    std::string out;
    for (int code : codes) {
        const char *text = keyword(code);
        if (!text) continue;
        // The blank goes in only once a keyword has been found and something stands before it, so
        // a skipped code leaves neither a leading nor a doubled blank.
        if (!out.empty()) out += ' ';
        out += text;
    }
    return out;
}

// Only a 0 from value marks an unknown text. A lookup that reports a miss as another number, such
// as -1, does not fit here, because that number would be kept as a code.
std::vector<int> keywordValues(const char *text, int (*value)(const char *)) {
    std::vector<int> out;
    for (const std::string &token : splitTokens(text))
        if (int v = value(token.c_str())) out.push_back(v);
    return out;
}

int setIntList(sheaf_int_object_s *obj, const char *name, const std::vector<int> &values) {
    // The copy gives the cells the 32-bit width that intList reads back. It is complete before any
    // address is taken, since a vector that grows may move its elements.
    std::vector<int32_t> cells(values.begin(), values.end());
    std::vector<void *> pointers;
    for (int32_t &cell : cells)
        pointers.push_back(&cell);
    // setMany gets no count, so the closing NULL marks the end of the list; for empty values it is
    // the sole entry.
    pointers.push_back(nullptr);
    return setMany(obj, name, VT_INTEGER_LIST, pointers.data());
}

// The attribute is gone after this call whatever the status, so the caller must not touch it
// again. After a failure its objects are gone as well.
int setOwnedObjects(sheaf_int_object_s *target, sheaf_int_attr_s *attr) {
    int status = target ? set(target, attr) : SHEAF_ERR_UNKNOWN_ATTR;
    // This has to come before destroyAttribute, because the object pointers are read out of the
    // attribute.
    if (status != SHEAF_OK)
        for (int i = 0; i < getNumValues(attr); ++i)
            destroy(static_cast<sheaf_int_object_s *>(pointerAt(attr, i)));
    destroyAttribute(attr);
    return status;
}

// The text is copied out of the local buffer on return; a range that toStringRange cannot write
// gives an empty text.
std::string rangeText(const sheaf_int_range_s *range) {
    char buffer[SHEAF_RANGE_TEXT_SIZE];
    return toStringRange(buffer, range) ? buffer : "";
}

// The named attribute must hold ranges, as its untyped pointers are cast without a check. Ranges 1
// to 4 and 7 give "1 ~ 4 7", so splitting at blanks does not give the ranges back.
std::string rangeListText(sheaf_int_object_s *obj, const char *name) {
    std::string out;
    for (void *range : objects(obj, name)) {
        if (!out.empty()) out += ' ';
        out += rangeText(static_cast<const sheaf_int_range_s *>(range));
    }
    return out;
}

// NULL means not given, but an empty text is a value and still reaches setAttr. The std::string
// overload can therefore never skip the write for lack of a value.
void putText(DOMElement *element, const char *name, const char *value) {
    if (element && value) setAttr(element, name, value);
}

// A value for which getBooleanString has no text is dropped by putText.
void putBoolean(DOMElement *element, const char *name, int value) {
    putText(element, name, getBooleanString(value));
}

// Unlike putText, this passes a NULL element or value on to setAttr, so optional values belong
// with putText.
void putTraced(DOMElement *element, const char *name, const char *value) {
    traceParserError(setAttr(element, name, value));
}

// Settings that name the same child share one element: a later call finds the child an earlier one
// appended.
DOMElement *firstOrNewChild(DOMElement *parent, const char *name) {
    DOMElement *child = firstChildNamed(parent, name);
    return child ? child : appendElement(parent, name);
}

// When the attribute is absent *out keeps its former content, so a caller that reuses one string
// must go by the return value.
bool attrText(DOMElement *element, const char *name, std::string *out) {
    ElementAttr a(element, name);
    if (!a.value()) return false;
    *out = a.value();
    return true;
}

// *out is written only for 0 or 1, so a default set by the caller survives any other text.
bool booleanText(const char *text, int *out) {
    int value = fromStrGetBoolean(text);
    if (value != 0 && value != 1) return false;
    *out = value;
    return true;
}

} // namespace sheaf::rw
