// Property lists: a tree of strings, numbers, booleans, dates, data,
// arrays and dictionaries, read from and written to the XML form, plus the
// "strings file" form ("key" = "value";) used for localised texts.
#ifndef PLATFORM_PROPERTY_LIST_H
#define PLATFORM_PROPERTY_LIST_H

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class PropertyList {
  public:
    enum class Type { String, Integer, Real, Boolean, Date, Data, Array, Dictionary };
    using ArrayType = std::vector<PropertyList>;
    using Entry = std::pair<std::string, PropertyList>;
    // Dictionaries keep their document order; keys are unique.
    using DictionaryType = std::vector<Entry>;
    using Bytes = std::vector<std::uint8_t>;

    // An empty string.
    PropertyList();
    PropertyList(std::string text);
    PropertyList(const char *text);

    static PropertyList integer(std::int64_t value);
    static PropertyList real(double value);
    static PropertyList boolean(bool value);
    // An ISO 8601 UTC time "YYYY-MM-DDThh:mm:ssZ"; none when malformed.
    static std::optional<PropertyList> date(const std::string &iso8601);
    static PropertyList data(Bytes bytes);
    static PropertyList array(ArrayType items = {});
    static PropertyList dictionary(DictionaryType entries = {});

    Type type() const { return type_; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDictionary() const { return type_ == Type::Dictionary; }

    // Readers answer the type's empty value when the node is of another type.
    const std::string &string() const;  // String and Date: the text
    std::int64_t integerValue() const;  // Integer, or Real truncated
    double realValue() const;           // Real or Integer
    bool booleanValue() const;
    const Bytes &dataValue() const;
    const ArrayType &arrayValue() const;
    const DictionaryType &entries() const;

    // Array and dictionary editing; no effect on other types.
    std::size_t size() const;
    void append(PropertyList item);
    ArrayType *mutableArray();
    const PropertyList *find(const std::string &key) const;
    PropertyList *find(const std::string &key);
    // Replaces the value of an existing key in place, else appends.
    void set(const std::string &key, PropertyList value);
    bool erase(const std::string &key);
    // The text of a string entry; none when absent or not a string.
    std::optional<std::string> stringForKey(const std::string &key) const;

    bool operator==(const PropertyList &other) const;
    bool operator!=(const PropertyList &other) const { return !(*this == other); }

  private:
    Type type_ = Type::String;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    bool boolean_ = false;
    Bytes data_;
    ArrayType array_;
    DictionaryType dict_;
    // The position of each key in dict_: lookups and insertions stay
    // constant-time however many entries a dictionary holds.
    std::unordered_map<std::string, std::size_t> index_;
};

// The result of a read: the tree, or a message saying what was wrong.
struct PropertyListResult {
    std::optional<PropertyList> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// Reads the XML form. Network access, external DTDs and entities are never
// loaded; a document that declares or references entities is refused.
PropertyListResult readPropertyList(const std::string &bytes);
PropertyListResult readPropertyListFile(const std::string &path);

// Whether XML 1.0 carries the text as it is: well-formed UTF-8 (no
// overlong forms, no surrogates) of characters XML allows, which are tab,
// line feed, carriage return and U+0020 up, but for U+FFFE and U+FFFF.
// When it does not, *reason (when given) says what is in the way.
bool isXmlText(const std::string &text, std::string *reason = nullptr);

// The text with everything isXmlText refuses shown readably instead, for
// reports: a control character as "\x1B", a character XML cannot carry and
// every byte that is not UTF-8 as U+FFFD. Other text stays as it is.
std::string xmlReadableText(const std::string &text);

// Writes the XML form (version 1.0, UTF-8). Fails, with a message, when a
// string or key is not isXmlText: what it writes reads back the same.
std::optional<std::string> writePropertyList(const PropertyList &plist,
                                             std::string *error = nullptr);
// The XML form into the file path names, by writeFileAtomically: a failure
// leaves the file as it was.
bool writePropertyListFile(const PropertyList &plist, const std::string &path,
                           std::string *error = nullptr);

// Reads a strings file: entries "key" = "value"; or "key"; (value = key),
// with /* */ and // comments and the escapes \" \\ \n \t \r \UXXXX. Keys
// may also be unquoted words. A UTF-8 byte-order mark is skipped. The
// result is a dictionary of strings in file order (a repeated key keeps
// its last value).
PropertyListResult readStringsFile(const std::string &bytes);
PropertyListResult readStringsFilePath(const std::string &path);
// Writes a dictionary's string entries in the strings form.
std::string writeStringsFile(const PropertyList &dictionary);

} // namespace platform

#endif // PLATFORM_PROPERTY_LIST_H
