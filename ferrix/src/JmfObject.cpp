// JmfObject.cpp - typed attributes to XML and back through the table.
#include "JmfObject.h"

#include "EAttribute.h"
#include "FerrixIndex.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "JtTimePeriod.h"
#include "NumberText.h"
#include "Util.h"
#include "XMLText.h"

#include <sheaf_api.h>
#include <sheaf_value_mappings.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <cstring>
#include <locale>
#include <memory>
#include <set>
#include <sstream>

XERCES_CPP_NAMESPACE_USE

namespace {

// One marker for each value type that markerOf knows. Attribute names start with it, and rowOf
// strips it again; child objects have none.
const char *const VALUE_MARKERS = "@#!%^~";

// The copy comes from new[], so whoever holds it must free it with delete[], as toStr and the
// destructor do.
char *copyText(const char *text) {
    size_t size = std::strlen(text) + 1;
    char *copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

// The table row an attribute name points at: marker dropped, the first "-"
// parting class and row.
const FerrixRow *rowOf(const FerrixIndex &index, const char *name) {
    std::string text = Util::trim(name ? name : "");
    // A doubled marker is left in place, and a name of one character is not stripped, which also
    // keeps the look at the second character in range.
    if (text.size() > 1 && std::strchr(VALUE_MARKERS, text[0]) && text[1] != text[0])
        text = Util::trim(text.substr(1));
    std::string::size_type dash = text.find('-');
    if (dash == std::string::npos) return nullptr;
    // "@JmfMessage-ID" becomes class "JmfMessage" and row "ID". Any later dash stays part of the
    // row name.
    return index.row(text.substr(0, dash), text.substr(dash + 1));
}

// The shortest "%g" form from six digits up that reads back as the value.
std::string doubleText(double value) {
    std::string text;
    // 0.1 is done at six digits. 1234567.5 is rounded at six and seven digits and reads back
    // exactly only at eight. Seventeen digits are enough for any IEEE double; a NaN never equals
    // itself and so runs to the last step.
    for (int precision = 6; precision <= 17; ++precision) {
        text = number_text::general(value, precision);
        if (number_text::read(text.c_str()) == value) break;
    }
    return text;
}

// The zero character stands for child objects and unknown types, and tells
// populateNonObjectTypeAttributes to skip the row.
char markerOf(const std::string &type) {
    if (type == "String") return '@';
    if (type == "Integer") return '!';
    if (type == "Double") return '%';
    if (type == "Boolean") return '^';
    if (type == "JtTimePeriod") return '~';
    if (type == "Enumeration") return '#';
    return '\0';
}

// Reads a number from the start of text as a stream does.
template <typename Number> bool leadingNumber(const std::string &text, Number &value) {
    std::istringstream in(text);
    // The classic locale keeps the decimal point a point, whatever locale the host program has
    // set. Text after the number is ignored, so "12 pt" gives 12; text without a leading number
    // gives false.
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> value);
}

} // namespace

// The flag decides whether the destructor releases the whole document or leaves it to its owner.
JmfObject::JmfObject(DOMElement *element, bool ownsDocument)
    : element(element), ownsDocument(ownsDocument) {
    if (!element)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "element missing");
}

JmfObject::JmfObject(const char *text) {
    if (!text) throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "no text");
    // The source and parser handed back here are kept as members and live as long as the object;
    // the destructor deletes them.
    element = XMLUtil::parse(text, &source, &parser);
    if (!element)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "text not XML");
    cachedText = copyText(text);
}

JmfObject::~JmfObject() {
    delete[] cachedText;
    for (JmfAttribute *a : attributes)
        delete a;
    delete parser;
    delete source;
    // Releasing the document frees its nodes too, so an element obtained through getElement must
    // not be used after this.
    if (ownsDocument && element && element->getOwnerDocument())
        element->getOwnerDocument()->release();
}

XMLUtil::DOMElement *JmfObject::getElement() const {
    return element;
}

void JmfObject::setElement(XMLUtil::DOMElement *replacement) {
    // The former element is neither freed nor detached. If the object owns its document, the
    // destructor now releases the new element's document.
    element = replacement;
}

JmfAttribute *JmfObject::attribute(const std::string &name) const {
    for (JmfAttribute *a : attributes)
        if (name == a->getName()) return a;
    return nullptr;
}

// Takes ownership of the attribute and keeps names unique: an attribute with the same name is
// deleted and the new one goes to the end of the list. Pointers to the replaced attribute become
// invalid. Null is refused with false.
bool JmfObject::set(JmfAttribute *added) {
    if (!added) return false;
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        // This test must come before the name test. An attribute set a second time would match its
        // own name, be deleted and then be stored as a dangling pointer.
        if (*it == added) return true;
        if (std::strcmp((*it)->getName(), added->getName()) == 0) {
            delete *it;
            attributes.erase(it);
            // The erase has invalidated the iterator, so the loop must end here; as names are
            // unique, there is no second match to look for.
            break;
        }
    }
    attributes.push_back(added);
    return true;
}

JmfAttribute *JmfObject::get(const JtAttrName &name) {
    JmfAttribute *found = name.toString() ? attribute(name.toString()) : nullptr;
    // Callers can walk the values with next from the first one on. The attribute still belongs to
    // this object and must not be deleted by the caller.
    if (found) found->resetIterator();
    return found;
}

// Deletes the attribute as well as taking it off the list, so pointers from an earlier get become
// invalid.
bool JmfObject::remove(const JtAttrName &name) {
    if (!name.toString()) return false;
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (std::strcmp((*it)->getName(), name.toString()) == 0) {
            delete *it;
            attributes.erase(it);
            return true;
        }
    }
    return false;
}

bool JmfObject::objectsEqual(JmfObject *a, JmfObject *b) {
    // Two nulls are equal; a null and an object are not.
    if (!a || !b) return a == b;
    if (a->attributes.size() != b->attributes.size()) return false;
    // The order of the attributes does not matter. Each one of b can be matched once only, so
    // together with the equal sizes a full match of a also covers all of b.
    std::vector<bool> matched(b->attributes.size(), false);
    for (JmfAttribute *mine : a->attributes) {
        bool found = false;
        for (size_t i = 0; i < b->attributes.size() && !found; ++i) {
            JmfAttribute *theirs = b->attributes[i];
            if (!matched[i] && std::strcmp(mine->getName(), theirs->getName()) == 0 &&
                mine->attributesEqual(mine, theirs))
                matched[i] = found = true;
        }
        if (!found) return false;
    }
    return true;
}

XMLUtil::DOMElement *JmfObject::writeSpecialAttributes() {
    // The base has nothing to add. The returned element matters: toStr makes it the object's
    // element, and writeChildren imports it, or skips the child if it is null.
    return element;
}

void JmfObject::writeValue(JmfAttribute *attribute, const std::string &xpath) {
    // The iterator may stand anywhere after earlier use, so it is reset before the first value is
    // fetched. Except for enumerations, only that first value is written.
    attribute->resetIterator();
    void *first = attribute->next();
    if (!first) return;
    std::string text;
    switch (attribute->getTypeOfAttribute()) {
    case JmfAttribute::STRING: {
        char *value = static_cast<char *>(first);
        int count = 0;
        // The count is taken only when encoding is switched on; at zero the text is written as it
        // is.
        if (getControlCharacterEncodingFlag() &&
            (count = containsEncodableControlCharacters(value)) > 0) {
            char *encoded = value;
            encodeControlCharacters(&encoded, count);
            std::string written(encoded ? encoded : "");
            // The buffer is freed only if encoding put a new one in place, because the original
            // text belongs to the attribute. The result has been copied into a string before that.
            if (encoded != value) freeEncodedOrDecodedStrings(encoded);
            XMLUtil::setAttributeByPathName(element, xpath, written,
                                            attribute->getMaximumNrCharactersSupported());
        } else {
            XMLUtil::setAttributeByPathName(element, xpath, value,
                                            attribute->getMaximumNrCharactersSupported());
        }
        return;
    }
    case JmfAttribute::INTEGER:
        text = std::to_string(*static_cast<int *>(first));
        break;
    case JmfAttribute::DOUBLE:
        text = doubleText(*static_cast<double *>(first));
        break;
    case JmfAttribute::BOOLEAN:
        text = *static_cast<bool *>(first) ? "true" : "false";
        break;
    case JmfAttribute::TIME_PERIOD:
        text = static_cast<JtTimePeriod *>(first)->toString();
        break;
    case JmfAttribute::ENUMERATION:
        // All tokens go into one XML attribute, separated by single spaces, and are split at white
        // space again when read back.
        for (void *value = first; value; value = attribute->next()) {
            const char *token = static_cast<const EAttribute *>(value)->toNormalizedString();
            if (!token) continue;
            text += (text.empty() ? "" : " ") + std::string(token);
        }
        break;
    default:
        return; // job-ticket objects are written by their classes
    }
    XMLUtil::setAttributeByPathName(element, xpath, text, 0);
}

void JmfObject::writeChildren(JmfAttribute *attribute, const std::string &xpath) {
    DOMDocument *document = element->getOwnerDocument();
    // All children are rendered before anything is removed from this element, so the old rendering
    // is still there while the copies are made.
    std::vector<DOMElement *> copies;
    for (void *value : attribute->getValues()) {
        auto *child = static_cast<JmfObject *>(value);
        if (!child) continue;
        child->toXML();
        DOMElement *rendered = child->writeSpecialAttributes();
        if (!rendered) continue;
        // A DOM node cannot be appended to a foreign document, so the child's element is imported
        // as a deep copy. The child keeps its own tree.
        copies.push_back(static_cast<DOMElement *>(document->importNode(rendered, true)));
    }
    // If no child could be rendered, the earlier elements stay untouched.
    if (copies.empty()) return;
    // Every earlier rendering goes, whichever element names the values have.
    if (!xpath.empty()) {
        XMLUtil::removeElementsByTagName(element, xpath);
    } else {
        // Without a path the names to clear are known only from the copies; the set clears each
        // name once even if several children share it.
        std::set<std::string> names;
        for (DOMElement *copy : copies)
            names.insert(XMLUtil::getNodeName(copy));
        for (const std::string &name : names)
            XMLUtil::removeElementsByTagName(element, name);
    }
    for (DOMElement *copy : copies) {
        // Without a path the copies go directly under this object's element, in the order of the
        // values.
        DOMElement *container = element;
        if (!xpath.empty()) {
            container = XMLUtil::getElementByPathName(element, xpath);
            if (container)
                XMLUtil::removeElementsByTagName(element, XMLUtil::getNodeName(copy));
            else
                container = XMLUtil::createElementByPathName(element, xpath);
        }
        container->appendChild(copy);
    }
}

XMLUtil::DOMElement *JmfObject::toXML() {
    if (!element) return nullptr;
    const FerrixIndex *index = FerrixIndex::current();
    // Without the table no attribute can be placed, so the element is returned as it stands.
    if (!index) return element;
    // Child objects first: placing them may re-create a container element
    // that other attributes of this object write into.
    for (int pass = 0; pass < 2; ++pass) {
        for (JmfAttribute *attribute : attributes) {
            bool child = attribute->getTypeOfAttribute() == JmfAttribute::OBJECT;
            // Pass 0 lets only child objects through and pass 1 only plain values; attributes
            // without values are skipped in both.
            if (child != (pass == 0) || attribute->getNumValues() == 0) continue;
            const FerrixRow *row = rowOf(*index, attribute->getName());
            // A child object is written even without a table row, directly under the element. A
            // plain value needs a row with a path and is otherwise left out.
            if (child)
                writeChildren(attribute, row ? row->xpath : std::string());
            else if (row && !row->xpath.empty())
                writeValue(attribute, row->xpath);
            // Writing has moved the iterator, so it is set back for the next reader.
            attribute->resetIterator();
        }
    }
    return element;
}

std::string JmfObject::toStr() {
    delete[] cachedText;
    // Cleared at once because the rendering below may throw, and the destructor would then free
    // the same text a second time.
    cachedText = nullptr;
    // The classes' writers also work on the DOM directly.
    xml_text::guarded([&] {
        element = toXML();
        // Runs after toXML so that the class's own writer works on an element that already holds
        // the table's attributes.
        element = writeSpecialAttributes();
    });
    std::string text = XMLUtil::toString(element, true, false);
    if (!text.empty()) cachedText = copyText(text.c_str());
    return cachedText ? cachedText : "";
}

// Reads the rows of one class only, so a class passes its own name, as JmfMessage does. Values
// that are missing or malformed are skipped without an error.
void JmfObject::populateNonObjectTypeAttributes(std::string className) {
    const FerrixIndex *index = FerrixIndex::current();
    if (className.empty() || !index || !element) return;
    const std::vector<FerrixRow> *rows = index->rows(className);
    if (!rows) return;
    for (const FerrixRow &row : *rows) {
        if (row.xpath.empty()) continue;
        std::string value = XMLUtil::getAttributeByPathName(element, row.xpath);
        if (value.empty()) continue;
        char marker = markerOf(row.type);
        if (!marker) continue; // child objects are read by the classes
        // Builds the same form of name that rowOf takes apart: class "JmfMessage" with a String
        // row "ID" gives "@JmfMessage-ID".
        std::string name = std::string(1, marker) + className + "-" + row.name;
        JtAttrName attrName(name.c_str(), 0);
        std::unique_ptr<JmfAttribute> made;
        switch (marker) {
        case '@': {
            unsigned int max = 0;
            if (!row.maxChars.empty()) leadingNumber(row.maxChars, max);
            JtAttrName limited(name.c_str(), max);
            // Leaves the switch with nothing made, so a text of blanks only gives no attribute.
            if (Util::trim(value).empty()) break;
            made.reset(new JmfAttribute(limited, value.c_str()));
            if (getControlCharacterDecodingFlag() &&
                containsDecodableControlCharacters(value.c_str())) {
                set(made.release());
                char *decoded = const_cast<char *>(value.c_str());
                decodeControlCharacters(&decoded);
                std::string plain(decoded ? decoded : "");
                // As in writeValue, only a buffer made by the decoder is freed; the original one
                // belongs to the string.
                if (decoded != value.c_str()) freeEncodedOrDecodedStrings(decoded);
                if (!Util::trim(plain).empty())
                    made.reset(new JmfAttribute(attrName, plain.c_str()));
            }
            break;
        }
        case '!': {
            int number = 0;
            if (leadingNumber(value, number)) made.reset(new JmfAttribute(attrName, &number));
            break;
        }
        case '%': {
            double number = 0;
            if (leadingNumber(value, number)) made.reset(new JmfAttribute(attrName, &number));
            break;
        }
        case '^': {
            // Only the exact words count; "1" or "TRUE" gives no attribute.
            bool flag = value == "true";
            if (flag || value == "false") made.reset(new JmfAttribute(attrName, &flag));
            break;
        }
        case '~': {
            // A duration that cannot be read is skipped like any malformed value.
            try {
                std::unique_ptr<JtTimePeriod> period(new JtTimePeriod(value.c_str()));
                made.reset(new JmfAttribute(attrName, period.get()));
                // Released only once the attribute holds the period, so a failure before that
                // still deletes it.
                period.release();
            } catch (const JtRuntimeException &) {
            }
            break;
        }
        case '#': {
            std::vector<std::string> tokens;
            Util::tokenize(value, tokens, " \t\n\r");
            for (const std::string &token : tokens) {
                const EAttribute *constant = JmfFactory::getEnum(token, row.enumName);
                // An unknown token is dropped and the others are kept: of three tokens with the
                // second unknown, two values remain.
                if (!constant) continue;
                if (made)
                    made->addValue(const_cast<EAttribute *>(constant));
                else
                    made.reset(new JmfAttribute(attrName, constant));
            }
            break;
        }
        }
        // Hands the attribute to this object, replacing one of the same name.
        if (made) set(made.release());
    }
}
