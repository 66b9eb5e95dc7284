// Small text and DOM helpers the layout and special-sheet codecs share.
#ifndef FERRIX_CODEC_TEXT_H
#define FERRIX_CODEC_TEXT_H

#include "CapIntegerType.h"
#include "CapStringType.h"
#include "XMLUtil.h"

#include <climits>
#include <string>
#include <vector>

namespace codec_text {

// The leading decimal number of a text as atol reads it (white space
// skipped, an optional sign, digits up to the first other character, 0
// without digits), saturated at the given bounds instead of overflowing.
inline long leadingNumber(const std::string &text, long lowest = LONG_MIN, long highest = LONG_MAX) {
    std::string::size_type i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            if (value < (lowest + digit) / 10) return lowest;
            value = value * 10 - digit;
        } else {
            if (value > (highest - digit) / 10) return highest;
            value = value * 10 + digit;
        }
    }
    return value;
}

// The text without blanks, tabs, form feeds, vertical tabs and line ends
// at either end.
inline std::string trimmed(const std::string &text) {
    const char *space = " \t\f\v\n\r";
    const std::string::size_type first = text.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The first direct element child of the given element name whose Name
// attribute is name (any Name when name is null); null when none.
XMLUtil::DOMElement *directChild(const XMLUtil::DOMElement *parent, const std::string &element,
                                 const char *name);

// The media DevCap of a whole document: the first DevCap child of the
// Media DevCaps without a namespace (catalog entries carry one); null when
// there is none.
XMLUtil::DOMElement *mediaDevCap(XMLUtil::DOMElement *root);

// The direct element children, in document order.
std::vector<XMLUtil::DOMElement *> childElements(const XMLUtil::DOMElement *parent);

// Whether a direct child of that element name and Name lists exactly the
// given AllowedValueList.
bool hasChildListing(const XMLUtil::DOMElement *parent, const std::string &element, const std::string &name,
                     const std::string &allowedValueList);

// Whether one of the capability's values is the text.
inline bool holds(const CapStringType &texts, const std::string &value) {
    for (const LocalizedString *entry : texts.getValueList()) {
        if (entry->getName() == value) return true;
    }
    return false;
}

// Whether one of the capability's ranges holds the value as a plain number
// (an open range holds only its bounds' span).
inline bool within(const CapIntegerType &codes, long value) {
    for (const RangeLong *range : codes.getRangeList()) {
        if (range->getLower() <= value && range->getUpper() >= value) return true;
    }
    return false;
}

// The media reference of a sheet description DevCap, below its layout.
inline constexpr char kMediaRef[] = "DevCap[@Name=Layout]/DevCap[@Name=MediaRef]";

// The text after the last "/" of a path: the whole path without one.
inline std::string lastStep(const std::string &path) { return path.substr(path.rfind('/') + 1); }

// The DevCap path of the input and the output component of a type
// occurrence number.
inline std::string inputComponent(int number) {
    return "Component[@Context=Link and @LinkUsage='Input' and @TypeOccurrenceNum='" + std::to_string(number) +
           "']";
}
inline std::string outputComponent(int number) {
    return "Component[@LinkUsage='Output' and @TypeOccurrenceNum='" + std::to_string(number) + "']";
}

// The parent of an element when it is an element; null otherwise or for a
// null element.
XMLUtil::DOMElement *parentElement(const XMLUtil::DOMElement *element);

// The attribute of an element as UTF-8 text; empty when absent.
std::string attributeOf(const XMLUtil::DOMElement *element, const std::string &attribute);

// Sets an attribute, or removes it for a null value.
void setAttributeOf(XMLUtil::DOMElement *element, const std::string &attribute, const char *value);

} // namespace codec_text

#endif // FERRIX_CODEC_TEXT_H
