/*
 * Converts PropertyList values to and from two text forms: XML property lists and strings files
 * made of key and value pairs. XML bytes become a libxml2 tree that Reader walks recursively into
 * a PropertyList, and writing runs the other way, with build growing a tree that is then dumped as
 * text. Strings files go through a hand-written scanner and yield a dictionary of strings. A
 * PropertyList carries a type tag beside its members, and a dictionary keeps its entries in
 * insertion order in a vector, with an index from key to position that must change in step with
 * it. Parse failures come back as text in the result, not as exceptions.
 */
#include "platform/property_list.h"
#include "platform/atomic_file.h"
#include "platform/machine_text.h"
#include "utf8.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace platform {

namespace {

// libxml2 refuses a document nested deeper than 256 elements, <plist> and
// the innermost value's own element counted: a value 255 levels below the
// top one is the deepest that reads back, so the writer stops there too.
const int kMaxDepth = 255;
// A character's position is its six-bit value. The encoder indexes into this string and the
// decoder searches it, so the order must not change.
const char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The static gives callers a reference that outlives the call, so string() can return by reference
// for types that hold no text.
const std::string &emptyString() {
    static const std::string empty;
    return empty;
}

// Binary mode keeps the bytes as they are on disk. An empty file still counts as read: inserting
// no characters marks the buffer as failed, not the input stream, and *out becomes an empty
// string.
bool readWholeFile(const std::string &path, std::string *out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *out = buffer.str();
    return !in.bad();
}

// Shared by the two file readers, which differ in the parse function they pass. A file that cannot
// be read ends here with an error and no value, and parse is not called.
PropertyListResult readFileWith(const std::string &path,
                                PropertyListResult (*parse)(const std::string &)) {
    std::string bytes;
    if (!readWholeFile(path, &bytes)) {
        PropertyListResult result;
        result.error = "cannot read \"" + path + "\"";
        return result;
    }
    return parse(bytes);
}

// Text of nothing but white space gives an empty string, because the first loop stops at end and
// the second then has nothing left to take. The casts to unsigned char are needed since
// std::isspace is undefined for negative values.
std::string trimmed(const std::string &text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Compares the text with the pattern place by place: 'd' stands for a digit and the other pattern
// characters for themselves, which fixes the length at 20. The shape is what counts here; the
// ranges of month, day or hour are not looked at.
bool isValidDate(const std::string &text) {
    static const char kPattern[] = "dddd-dd-ddTdd:dd:ddZ";
    // The subtraction leaves out the pattern's terminating NUL. Equal lengths also keep the index
    // into kPattern in range below.
    if (text.size() != sizeof(kPattern) - 1) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] == 'd') {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        } else if (text[i] != kPattern[i]) {
            return false;
        }
    }
    return true;
}

// Collects six bits per character and emits a byte as soon as eight are waiting. For "TWE=" the
// values are 19, 22 and 4: after two characters 12 bits are held and 0x4D comes out, after the
// third 10 bits are held and 0x61 comes out, and the last two bits are dropped.
std::optional<PropertyList::Bytes> decodeBase64(const std::string &text) {
    PropertyList::Bytes out;
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        // Line breaks and indentation inside <data> are passed over here, so the caller need not
        // trim the text.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const char *at = std::strchr(kBase64Alphabet, c);
        // std::strchr also finds the terminating NUL, so a NUL character has to be refused by its
        // own test. Once '=' has been seen, a further alphabet character is an error too.
        if (c == '\0' || at == nullptr || padding) return std::nullopt;
        // Bits already emitted stay in the buffer and drift off its top. That is harmless, because
        // the mask below picks out just the eight wanted bits and unsigned overflow is defined.
        buffer = (buffer << 6) | static_cast<unsigned>(at - kBase64Alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

// Turns three bytes into four characters and pads the last group with '='. The bytes 0x4D 0x61
// give "TWE=", the reverse of the example at decodeBase64.
std::string encodeBase64(const PropertyList::Bytes &bytes) {
    std::string out;
    size_t i = 0;
    // Adding to i instead of subtracting from size() keeps the test right for inputs shorter than
    // three bytes, where an unsigned subtraction would wrap round.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    // One byte left over is 8 bits and needs two characters, two bytes are 16 bits and need three.
    // When the length is a multiple of three, i equals size() and neither branch runs, so an empty
    // input gives an empty string.
    if (i + 1 == bytes.size()) {
        unsigned v = bytes[i] << 16;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

const char *name(const xmlNode *node) { return reinterpret_cast<const char *>(node->name); }

// The type is tested first, so a text or comment node cannot match by its name.
bool isElement(const xmlNode *node, const char *tag) {
    return node->type == XML_ELEMENT_NODE && std::strcmp(name(node), tag) == 0;
}

// Parses one value element of the tree.
class Reader {
  public:
    // Holds the first failure, which readPropertyList hands on. It can stay empty although value()
    // returned nothing, for instance when a CDATA section stands between array items; the caller
    // then uses a general message.
    std::string error;

    // Picks the conversion by tag name and calls itself for the items of containers, one level
    // deeper each time. The node must be an element. The top value has depth 0, so depth 255 still
    // passes and 256 is refused.
    std::optional<PropertyList> value(const xmlNode *node, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep");
        std::string tag = name(node);
        if (tag == "dict") return dictionary(node, depth);
        if (tag == "array") {
            PropertyList list = PropertyList::array();
            for (const xmlNode *child = node->children; child; child = child->next) {
                if (!ignorable(child)) {
                    // For stray text or an entity reference, ignorable has already recorded the
                    // error, so returning nothing is enough.
                    if (child->type != XML_ELEMENT_NODE) return std::nullopt;
                    auto item = value(child, depth + 1);
                    if (!item) return std::nullopt;
                    list.append(std::move(*item));
                }
            }
            return list;
        }
        // The tag itself is the value here, so the element may hold nothing but blanks, comments
        // and processing instructions.
        if (tag == "true" || tag == "false") {
            for (const xmlNode *child = node->children; child; child = child->next)
                if (!ignorable(child)) return fail("<" + tag + "> must be empty");
            return PropertyList::boolean(tag == "true");
        }
        auto text = textOf(node);
        if (!text) return std::nullopt;
        // A string keeps its surrounding white space, since that is part of the value. Numbers and
        // dates are trimmed below, because their parsers accept no blanks.
        if (tag == "string") return PropertyList(*text);
        if (tag == "integer") return integer(trimmed(*text));
        if (tag == "real") return real(trimmed(*text));
        if (tag == "date") {
            auto date = PropertyList::date(trimmed(*text));
            if (!date) return fail("malformed date \"" + *text + "\"");
            return date;
        }
        if (tag == "data") {
            auto bytes = decodeBase64(*text);
            if (!bytes) return fail("malformed base64 in <data>");
            return PropertyList::data(std::move(*bytes));
        }
        return fail("unknown element <" + tag + ">");
    }

    // Returning nullopt_t lets a method with any optional result write "return fail(...)". The
    // first message is kept, so the innermost and most exact cause survives while the callers
    // unwind.
    std::nullopt_t fail(const std::string &message) {
        if (error.empty()) error = message;
        return std::nullopt;
    }

    // Whitespace text and comments between elements carry nothing; an
    // entity reference is refused as a whole.
    bool ignorable(const xmlNode *node) {
        if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) return true;
        if (node->type == XML_TEXT_NODE) {
            const char *content = reinterpret_cast<const char *>(node->content);
            for (; content && *content; ++content)
                if (!std::isspace(static_cast<unsigned char>(*content))) {
                    // Answering false also records the reason, so callers can simply stop at such
                    // a node.
                    fail("unexpected text");
                    return false;
                }
            return true;
        }
        // Other node types, elements among them, return false without an error; the caller decides
        // whether they fit.
        if (node->type == XML_ENTITY_REF_NODE) fail("entity references are not allowed");
        return false;
    }

  private:
    // Joins the text and CDATA pieces of a leaf element. A comment in the middle splits the text
    // into two nodes but not the value: "a<!-- note -->b" gives "ab". An element with no children
    // gives an empty string, not a failure.
    std::optional<std::string> textOf(const xmlNode *node) {
        std::string text;
        for (const xmlNode *child = node->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                if (child->content) text += reinterpret_cast<const char *>(child->content);
            } else if (child->type == XML_ENTITY_REF_NODE) {
                return fail("entity references are not allowed");
            } else if (child->type != XML_COMMENT_NODE && child->type != XML_PI_NODE) {
                return fail(std::string("<") + name(node) + "> holds an element");
            }
        }
        return text;
    }

    // The whole text must be a number: "12abc" stops before end and fails, an empty text or a lone
    // "+" fails on begin == end, and a value beyond 64 bits fails through ec.
    std::optional<PropertyList> integer(const std::string &text) {
        std::int64_t value = 0;
        const char *begin = text.data(), *end = text.data() + text.size();
        // std::from_chars does not accept a leading plus sign, so it is stepped over by hand.
        if (begin != end && *begin == '+') ++begin;
        auto result = std::from_chars(begin, end, value);
        if (begin == end || result.ec != std::errc() || result.ptr != end)
            return fail("malformed integer \"" + text + "\"");
        return PropertyList::integer(value);
    }

    // Follows the same steps as integer(). std::from_chars also reads "nan" and "infinity", and
    // with the plus sign stepped over the "+infinity" written by realText reads back. It does not
    // depend on the locale, so the decimal point is a dot everywhere.
    std::optional<PropertyList> real(const std::string &text) {
        double value = 0;
        const char *begin = text.data(), *end = text.data() + text.size();
        if (begin != end && *begin == '+') ++begin;
        auto result = std::from_chars(begin, end, value);
        if (begin == end || result.ec != std::errc() || result.ptr != end)
            return fail("malformed real \"" + text + "\"");
        return PropertyList::real(value);
    }

    // Walks the children as alternating keys and values; key is set while a value is awaited. When
    // a key occurs twice, set() replaces the earlier value and keeps its place.
    std::optional<PropertyList> dictionary(const xmlNode *node, int depth) {
        PropertyList dict = PropertyList::dictionary();
        std::optional<std::string> key;
        for (const xmlNode *child = node->children; child; child = child->next) {
            if (ignorable(child)) continue;
            if (child->type != XML_ELEMENT_NODE) return std::nullopt;
            if (!key) {
                if (!isElement(child, "key")) return fail("<dict> entry without <key>");
                // An empty <key> gives an engaged optional holding "", so it still counts as a key
                // and is not confused with no key at all.
                key = textOf(child);
                if (!key) return std::nullopt;
                continue;
            }
            auto item = value(child, depth + 1);
            if (!item) return std::nullopt;
            dict.set(*key, std::move(*item));
            key.reset();
        }
        // The children ended while a value was still awaited.
        if (key) return fail("<key> \"" + *key + "\" without a value");
        return dict;
    }
};

// Lets std::unique_ptr own a libxml2 document, so the early returns release it. xmlFreeDoc frees
// the node tree as well.
struct DocFree {
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
    void operator()(xmlParserCtxt *ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// Gives text that real() reads back to the same value. NaN is the one value unequal to itself,
// which is what the first test uses.
std::string realText(double value) {
    if (value != value) return "nan";
    if (value == std::numeric_limits<double>::infinity()) return "+infinity";
    if (value == -std::numeric_limits<double>::infinity()) return "-infinity";
    char buffer[64];
    // This form of std::to_chars writes the shortest text that reads back exactly, so 0.1 gives
    // "0.1". It writes no terminating NUL, which is why the string is built from the end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const xmlChar *x(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

// Appends plist as the last child of parent and recurses into containers. On failure it sets
// *error, which must not be null, and leaves a partial tree behind; writePropertyList then drops
// the whole document.
bool build(xmlNode *parent, const PropertyList &plist, std::string *error, int depth) {
    // The same limit as in Reader::value, counted from 0 in the same way, so a document is not
    // written that would be too deep to read back.
    if (depth > kMaxDepth) {
        *error = "nesting too deep";
        return false;
    }
    auto leaf = [&](const char *tag, const std::string &text) {
        std::string reason;
        // The check must come before the node is made, because c_str() would cut the text at an
        // embedded NUL, and isXmlText refuses that character along with other control characters.
        if (!isXmlText(text, &reason)) {
            *error = "a <" + std::string(tag) + "> text " + reason;
            return false;
        }
        // xmlNewTextChild escapes "&" and "<" in the content, whereas xmlNewChild would take "&"
        // as the start of an entity reference.
        xmlNewTextChild(parent, nullptr, x(tag), x(text.c_str()));
        return true;
    };
    switch (plist.type()) {
    case PropertyList::Type::String: return leaf("string", plist.string());
    case PropertyList::Type::Date: return leaf("date", plist.string());
    case PropertyList::Type::Integer: return leaf("integer", std::to_string(plist.integerValue()));
    case PropertyList::Type::Real: return leaf("real", realText(plist.realValue()));
    case PropertyList::Type::Data: return leaf("data", encodeBase64(plist.dataValue()));
    case PropertyList::Type::Boolean:
        // The value lies in the element's name, so the element is made without content.
        xmlNewChild(parent, nullptr, x(plist.booleanValue() ? "true" : "false"), nullptr);
        return true;
    case PropertyList::Type::Array: {
        xmlNode *node = xmlNewChild(parent, nullptr, x("array"), nullptr);
        for (const auto &item : plist.arrayValue())
            if (!build(node, item, error, depth + 1)) return false;
        return true;
    }
    case PropertyList::Type::Dictionary: {
        xmlNode *node = xmlNewChild(parent, nullptr, x("dict"), nullptr);
        for (const auto &entry : plist.entries()) {
            std::string reason;
            // Keys do not pass through leaf, so they need the same check here.
            if (!isXmlText(entry.first, &reason)) {
                *error = "a <key> " + reason;
                return false;
            }
            xmlNewTextChild(node, nullptr, x("key"), x(entry.first.c_str()));
            if (!build(node, entry.second, error, depth + 1)) return false;
        }
        return true;
    }
    }
    return false;
}

// Whether XML 1.0 carries the character: tab, line feed, carriage return
// and U+0020 up, but for surrogates, U+FFFE and U+FFFF.
bool isXmlChar(unsigned long code) {
    if (code < 0x20) return code == '\t' || code == '\n' || code == '\r';
    return !detail::isSurrogate(code) && code != 0xFFFE && code != 0xFFFF;
}

} // namespace

// Decodes one character at a time and stops at the first that XML cannot hold. reason may be null;
// otherwise it gets a phrase that callers such as build put after their own words.
bool isXmlText(const std::string &text, std::string *reason) {
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        unsigned long code = 0;
        if (!detail::nextUtf8(text, &at, &code)) {
            // nextUtf8 is given at to move, so the start is kept to report the place, counted from
            // 1.
            if (reason) *reason = "is not UTF-8 (byte " + std::to_string(start + 1) + ")";
            return false;
        }
        if (!isXmlChar(code)) {
            if (reason) {
                char hex[16];
                // Pads to four hex digits at least, so code 7 appears as "U+0007".
                std::snprintf(hex, sizeof hex, "U+%04lX", code);
                *reason = std::string(code < 0x20 ? "holds the control character " : "holds ") +
                          hex + ", which XML 1.0 cannot carry";
            }
            return false;
        }
    }
    return true;
}

// Makes text fit for XML at the cost of an exact round trip. Control characters become a visible
// escape, so code 7 turns into the four characters \x07, and other characters that XML cannot
// carry become the replacement character. The callback returns true when it has written a
// substitute itself.
std::string xmlReadableText(const std::string &text) {
    return detail::rewrittenUtf8(text, [](unsigned long code, std::string *out) {
        if (isXmlChar(code)) return false;
        if (code < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02lX", code);
            *out += escape;
        } else {
            *out += detail::kReplacementCharacter;
        }
        return true;
    });
}

PropertyList::PropertyList() = default;
PropertyList::PropertyList(std::string text) : text_(std::move(text)) {}
// Constructing std::string from a null pointer is undefined, so null is taken as empty text.
PropertyList::PropertyList(const char *text) : text_(text ? text : "") {}

// This and the factories below set the type tag together with the member that belongs to it. The
// accessors test the tag before they touch the member, so the two must be set as a pair.
PropertyList PropertyList::integer(std::int64_t value) {
    PropertyList p;
    p.type_ = Type::Integer;
    p.integer_ = value;
    return p;
}

PropertyList PropertyList::real(double value) {
    PropertyList p;
    p.type_ = Type::Real;
    p.real_ = value;
    return p;
}

PropertyList PropertyList::boolean(bool value) {
    PropertyList p;
    p.type_ = Type::Boolean;
    p.boolean_ = value;
    return p;
}

// The text is checked before a value exists, and it is kept as text instead of being converted, so
// writing gives back the same characters.
std::optional<PropertyList> PropertyList::date(const std::string &iso8601) {
    if (!isValidDate(iso8601)) return std::nullopt;
    PropertyList p(iso8601);
    p.type_ = Type::Date;
    return p;
}

PropertyList PropertyList::data(Bytes bytes) {
    PropertyList p;
    p.type_ = Type::Data;
    p.data_ = std::move(bytes);
    return p;
}

PropertyList PropertyList::array(ArrayType items) {
    PropertyList p;
    p.type_ = Type::Array;
    p.array_ = std::move(items);
    return p;
}

// Goes through set() instead of moving the vector in, because the index has to be built too. For
// the keys a, b, a with values 1, 2, 3 the result is a = 3, then b = 2.
PropertyList PropertyList::dictionary(DictionaryType entries) {
    PropertyList p;
    p.type_ = Type::Dictionary;
    p.dict_.reserve(entries.size());
    for (auto &entry : entries) p.set(entry.first, std::move(entry.second));
    return p;
}

// A date shares text_ with a string, so its text is returned here as well. Other types give an
// empty string.
const std::string &PropertyList::string() const {
    return type_ == Type::String || type_ == Type::Date ? text_ : emptyString();
}

// A real is cut towards zero, so 2.9 gives 2 and -2.9 gives -2. Converting a double outside the
// 64-bit range is undefined, so the limits lie a little inside it, and NaN or larger values give
// 0.
std::int64_t PropertyList::integerValue() const {
    if (type_ == Type::Integer) return integer_;
    if (type_ == Type::Real && real_ == real_ && real_ > -9.2e18 && real_ < 9.2e18)
        return static_cast<std::int64_t>(real_);
    return 0;
}

// An integer beyond 2^53 in size may be rounded, since a double has 53 bits of precision.
double PropertyList::realValue() const {
    if (type_ == Type::Real) return real_;
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    return 0.0;
}

// There is no conversion from other types: the integer 1 gives false.
bool PropertyList::booleanValue() const { return type_ == Type::Boolean && boolean_; }

// The reference points into this object or at a static empty value, so no copy is made, and a
// mismatched type reads as empty. arrayValue and entries work the same way.
const PropertyList::Bytes &PropertyList::dataValue() const {
    static const Bytes empty;
    return type_ == Type::Data ? data_ : empty;
}

const PropertyList::ArrayType &PropertyList::arrayValue() const {
    static const ArrayType empty;
    return type_ == Type::Array ? array_ : empty;
}

const PropertyList::DictionaryType &PropertyList::entries() const {
    static const DictionaryType empty;
    return type_ == Type::Dictionary ? dict_ : empty;
}

std::size_t PropertyList::size() const {
    if (type_ == Type::Array) return array_.size();
    if (type_ == Type::Dictionary) return dict_.size();
    return 0;
}

// On a value that is not an array the item is dropped without notice.
void PropertyList::append(PropertyList item) {
    if (type_ == Type::Array) array_.push_back(std::move(item));
}

// An array has no index beside it, so callers may edit it directly. A dictionary's entries have to
// be added and removed through set and erase, or index_ would no longer match dict_.
PropertyList::ArrayType *PropertyList::mutableArray() {
    return type_ == Type::Array ? &array_ : nullptr;
}

// Looks up the position in index_ and returns a pointer into dict_. Adding a key or erasing one
// can move the entries, so the pointer must not be kept across such a call.
const PropertyList *PropertyList::find(const std::string &key) const {
    if (type_ != Type::Dictionary) return nullptr;
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : &dict_[at->second].second;
}

PropertyList *PropertyList::find(const std::string &key) {
    // Casting const away is allowed because this overload is called on an object that is not
    // const.
    return const_cast<PropertyList *>(static_cast<const PropertyList *>(this)->find(key));
}

// Replaces the value of a known key in place or appends a new entry. Both ways keep the rule that
// index_ maps each key to its position in dict_.
void PropertyList::set(const std::string &key, PropertyList value) {
    if (type_ != Type::Dictionary) return;
    // The old size is the position the new entry will take once appended. If the key is known,
    // emplace changes nothing and yields the existing position.
    const auto inserted = index_.emplace(key, dict_.size());
    if (!inserted.second) {
        dict_[inserted.first->second].second = std::move(value);
        return;
    }
    try {
        dict_.emplace_back(key, std::move(value));
    } catch (...) {
        // If appending throws, the index would name an entry that does not exist, so it is taken
        // out again before the exception goes on.
        index_.erase(inserted.first);
        throw;
    }
}

// Other types have an empty index_, so they return false without a type test. The cost grows with
// the size of the dictionary, because later entries move down.
bool PropertyList::erase(const std::string &key) {
    const auto at = index_.find(key);
    if (at == index_.end()) return false;
    // Copied first, since erasing the index entry makes the iterator invalid.
    const std::size_t position = at->second;
    index_.erase(at);
    dict_.erase(dict_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap have moved down by one. With a, b, c at 0, 1, 2, erasing b leaves c
    // at 1.
    for (auto &entry : index_)
        if (entry.second > position) --entry.second;
    return true;
}

// A missing key and a value of another type both give nullopt, so callers cannot tell the two
// apart.
std::optional<std::string> PropertyList::stringForKey(const std::string &key) const {
    const PropertyList *item = find(key);
    if (!item || !item->isString()) return std::nullopt;
    return item->string();
}

// Types must match first, so the integer 1 and the real 1.0 differ.
bool PropertyList::operator==(const PropertyList &other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
    case Type::String:
    case Type::Date: return text_ == other.text_;
    case Type::Integer: return integer_ == other.integer_;
    // Two NaNs count as equal here, unlike with plain ==, so a value equals its own copy.
    case Type::Real: return real_ == other.real_ || (real_ != real_ && other.real_ != other.real_);
    case Type::Boolean: return boolean_ == other.boolean_;
    case Type::Data: return data_ == other.data_;
    case Type::Array: return array_ == other.array_;
    // Order counts, since the entries are compared as a sequence: the same keys and values in
    // another order are unequal.
    case Type::Dictionary: return dict_ == other.dict_;
    }
    return false;
}

// Parses the bytes, checks the document's outer shape, and leaves the value to Reader. The result
// holds a value on success and an error text otherwise.
PropertyListResult readPropertyList(const std::string &bytes) {
    PropertyListResult result;
    // libxml2 takes the length as an int, so a longer input is refused before the cast below could
    // change it.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        result.error = "property list too large";
        return result;
    }
    std::unique_ptr<xmlParserCtxt, ContextFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        result.error = "out of memory";
        return result;
    }
    // The flags forbid network access and keep libxml2 from printing messages; the error is
    // fetched from the context instead. Entity substitution is not asked for.
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), "plist",
                          nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlError *err = xmlCtxtGetLastError(ctxt.get());
        // libxml2 ends its messages with a line break, which trimmed removes.
        result.error = err && err->message ? trimmed(err->message) : "not an XML document";
        return result;
    }
    // A DOCTYPE alone is accepted, and writePropertyList produces one itself. Entities declared in
    // it are refused before any value is read.
    if (doc->intSubset && doc->intSubset->entities) {
        result.error = "entity declarations are not allowed";
        return result;
    }
    const xmlNode *root = xmlDocGetRootElement(doc.get());
    Reader reader;
    // The <plist> wrapper is optional: a document whose root is already a value element, such as
    // <dict>, is read as it stands.
    const xmlNode *valueNode = root;
    if (root && isElement(root, "plist")) {
        valueNode = nullptr;
        for (const xmlNode *child = root->children; child; child = child->next) {
            if (reader.ignorable(child)) continue;
            // A second value, or a node that is no element, clears valueNode so that nothing is
            // parsed. If ignorable has already recorded a more exact reason, fail keeps that one.
            if (valueNode || child->type != XML_ELEMENT_NODE) {
                reader.fail("<plist> must hold exactly one value");
                valueNode = nullptr;
                break;
            }
            valueNode = child;
        }
        // Catches a <plist> with no value in it. After the break above, the call changes nothing,
        // because an error is already recorded.
        if (!valueNode) reader.fail("<plist> must hold exactly one value");
    }
    if (valueNode) result.value = reader.value(valueNode, 0);
    if (!result.value) result.error = reader.error.empty() ? "not a property list" : reader.error;
    return result;
}

PropertyListResult readPropertyListFile(const std::string &path) {
    return readFileWith(path, readPropertyList);
}

// Builds the tree under a <plist> root and dumps it as indented UTF-8. On failure it returns
// nullopt and, if error is not null, stores the reason there.
std::optional<std::string> writePropertyList(const PropertyList &plist, std::string *error) {
    std::string message;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlNewDoc(x("1.0")));
    xmlCreateIntSubset(doc.get(), x("plist"), nullptr, nullptr);
    xmlNode *root = xmlNewNode(nullptr, x("plist"));
    xmlNewProp(root, x("version"), x("1.0"));
    // From here the document owns root, so freeing the document on any later return frees the
    // nodes too.
    xmlDocSetRootElement(doc.get(), root);
    if (!build(root, plist, &message, 0)) {
        if (error) *error = message;
        return std::nullopt;
    }
    xmlChar *buffer = nullptr;
    int length = 0;
    // The last argument asks for indentation. The white space it adds between elements is skipped
    // by Reader::ignorable, so it does not alter the value read back.
    xmlDocDumpFormatMemoryEnc(doc.get(), &buffer, &length, "UTF-8", 1);
    if (!buffer) {
        if (error) *error = "cannot serialise the property list";
        return std::nullopt;
    }
    // The buffer belongs to libxml2's allocator, so it is copied here and released with xmlFree,
    // not delete.
    std::string text(reinterpret_cast<const char *>(buffer), static_cast<size_t>(length));
    xmlFree(buffer);
    return text;
}

bool writePropertyListFile(const PropertyList &plist, const std::string &path,
                           std::string *error) {
    // If the text cannot be made, the && stops before the file is touched.
    auto text = writePropertyList(plist, error);
    return text && writeFileAtomically(path, *text, error);
}

namespace {

// A scanner over the strings-file grammar.
class StringsScanner {
  public:
    // Keeps a reference to the text, which must therefore outlive the scanner. A UTF-8 byte order
    // mark is stepped over, or it would be taken for the start of the first key.
    explicit StringsScanner(const std::string &text) : text_(text) {
        if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    }

    // Reads entries of the form key = value; until the text ends. A key alone, as in "OK";, stands
    // for itself, so its value is "OK" too. For a repeated key the last value counts.
    PropertyListResult run() {
        PropertyListResult result;
        PropertyList dict = PropertyList::dictionary();
        while (skipSpace()) {
            auto key = token();
            if (!key) return failed(result);
            std::string value = *key;
            if (!skipSpace()) return failed(result, "missing \";\" after \"" + *key + "\"");
            if (text_[pos_] == '=') {
                ++pos_;
                if (!skipSpace()) return failed(result, "missing value for \"" + *key + "\"");
                auto text = token();
                if (!text) return failed(result);
                value = *text;
                if (!skipSpace()) return failed(result, "missing \";\" after \"" + *key + "\"");
            }
            if (text_[pos_] != ';') return failed(result, "missing \";\" after \"" + *key + "\"");
            ++pos_;
            dict.set(*key, PropertyList(value));
        }
        // skipSpace returns false both at the end of the text and inside an unterminated comment;
        // a recorded error tells the two apart.
        if (!error_.empty()) return failed(result);
        result.value = std::move(dict);
        return result;
    }

  private:
    PropertyListResult failed(PropertyListResult &result, const std::string &message = "") {
        // An error already set by skipSpace or token is more exact than the caller's message, so
        // it goes first.
        if (error_.empty()) error_ = message;
        result.error = error_ + " (line " + std::to_string(line()) + ")";
        return result;
    }

    // Counts line breaks before the current position. This happens on failure, so the scanner need
    // not track lines as it goes.
    int line() const {
        int n = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) n += text_[i] == '\n';
        return n;
    }

    // Skips white space and comments; false at the end of the text.
    bool skipSpace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (text_.compare(pos_, 2, "//") == 0) {
                size_t end = text_.find('\n', pos_);
                pos_ = end == std::string::npos ? text_.size() : end + 1;
            } else if (text_.compare(pos_, 2, "/*") == 0) {
                size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string::npos) {
                    error_ = "unterminated comment";
                    pos_ = text_.size();
                    return false;
                }
                pos_ = end + 2;
            } else {
                return true;
            }
        }
        return false;
    }

    // std::strchr would match the terminating NUL as well, which is why token tests for a NUL
    // before calling this.
    static bool isWordChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_.$/:-", c);
    }

    // Reads a bare word or a quoted string and leaves pos_ just behind it. It reads text_[pos_] at
    // once, so callers must first have had true from skipSpace. Since '/' belongs to words, "a//b"
    // is one word and starts no comment.
    std::optional<std::string> token() {
        if (text_[pos_] != '"') {
            size_t begin = pos_;
            while (pos_ < text_.size() && text_[pos_] != '\0' && isWordChar(text_[pos_])) ++pos_;
            if (pos_ == begin) {
                error_ = std::string("unexpected character '") + text_[pos_] + "'";
                return std::nullopt;
            }
            return text_.substr(begin, pos_ - begin);
        }
        std::string out;
        // The loop's own step passes over the character just handled, so each escape below leaves
        // pos_ on its last character, not behind it.
        for (++pos_; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end has nothing to escape and falls out to the unterminated
            // string error.
            if (++pos_ >= text_.size()) break;
            char e = text_[pos_];
            if (e == 'n') out += '\n';
            else if (e == 't') out += '\t';
            else if (e == 'r') out += '\r';
            else if (e == 'U' || e == 'u') {
                unsigned code = 0;
                int digits = 0;
                // Takes up to four hex digits, looking one place ahead so that the first other
                // character is left for the loop. "\U41" gives 4 * 16 + 1 = 65, the letter A.
                while (digits < 4 && pos_ + 1 < text_.size() &&
                       std::isxdigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
                    char h = text_[++pos_];
                    code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h))
                                                                 ? h - '0'
                                                                 : ascii_lower(h) - 'a' + 10);
                    ++digits;
                }
                if (digits == 0) {
                    error_ = "malformed \\U escape";
                    return std::nullopt;
                }
                detail::appendUtf8(&out, code);
            } else {
                // An unknown escape stands for the character itself; this is also what handles an
                // escaped quote or backslash.
                out += e;
            }
        }
        error_ = "unterminated string";
        return std::nullopt;
    }

    const std::string &text_;
    size_t pos_ = 0;
    std::string error_;
};

// Writes the escapes that token undoes. A quote or backslash first gets its backslash and then
// falls through to the last branch, which adds the character itself.
std::string quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out + "\"";
}

} // namespace

PropertyListResult readStringsFile(const std::string &bytes) { return StringsScanner(bytes).run(); }

PropertyListResult readStringsFilePath(const std::string &path) {
    return readFileWith(path, readStringsFile);
}

// Entries that are not strings are left out, since the format has no place for them. A value that
// is not a dictionary has no entries and gives empty text.
std::string writeStringsFile(const PropertyList &dictionary) {
    std::string out;
    for (const auto &entry : dictionary.entries())
        if (entry.second.isString())
            out += quoted(entry.first) + " = " + quoted(entry.second.string()) + ";\n";
    return out;
}

} // namespace platform
