// A flat JSON object as an ordered map from key to values of one kind (wide
// string, int or double). Reading is tolerant and typed: a pair whose value
// is not of the map's kind is dropped, so maps of different kinds read from
// one text divide its values between them.
#ifndef NIMBIC_SIMPLE_JSON_MAP_H
#define NIMBIC_SIMPLE_JSON_MAP_H

#include "nimbic_export.h"

#include <cstddef>
#include <map>
#include <string>

namespace nimbic_engine {

// The next marker outside quotes, or last. Either quote character toggles
// the quoted state; the two kinds are not told apart.
NIMBIC_API std::wstring::const_iterator nextUnquotedMarker(std::wstring::const_iterator first,
                                                           std::wstring::const_iterator last,
                                                           wchar_t marker);

// The part between the first and the last quote character (quoted becomes
// true), or else the text without leading and trailing spaces and tabs.
NIMBIC_API std::wstring trim_wstr(const std::wstring &text, bool &quoted);

// Per value kind: reading a value text, the invalid marker a failed read
// gives, and writing a value.
template <class T> struct JsonValType_traits;

template <> struct NIMBIC_API JsonValType_traits<std::wstring> {
    static std::wstring convert2JsonVal(const std::wstring &text);
    static const std::wstring &invalidValue(const std::wstring &);
    static std::wstring convert2Wstr(const std::wstring &value);
};

template <> struct NIMBIC_API JsonValType_traits<int> {
    static int convert2JsonVal(const std::wstring &text);
    static const int &invalidValue(const int &);
    static std::wstring convert2Wstr(const int &value);
};

template <> struct NIMBIC_API JsonValType_traits<double> {
    static double convert2JsonVal(const std::wstring &text);
    static const double &invalidValue(const double &);
    static std::wstring convert2Wstr(const double &value);
};

template <class T> class NIMBIC_API SimpleJsonMap {
  public:
    typedef std::map<std::wstring, T> map_type;
    typedef typename map_type::iterator iterator;
    typedef typename map_type::const_iterator const_iterator;

    SimpleJsonMap() = default;
    explicit SimpleJsonMap(const std::wstring &text) { parseJsonMapStr(text); }

    // Adds the pairs of the text to the entries already there, a later pair
    // of a key replacing an earlier one; returns the number of entries. A
    // text that is not one object, braces at both ends, adds nothing.
    std::size_t parseJsonMapStr(const std::wstring &text);

    T &operator[](const std::wstring &key) { return m_map[key]; }
    iterator begin() { return m_map.begin(); }
    iterator end() { return m_map.end(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    operator map_type() const { return m_map; }
    std::size_t size() const { return m_map.size(); }
    void clear() { m_map.clear(); }

    // "{ "key" : value, ... }", strings escaped.
    std::wstring getJsonStr() const;

  private:
    typedef JsonValType_traits<T> traits;

    map_type m_map;
};

template <class T> std::size_t SimpleJsonMap<T>::parseJsonMapStr(const std::wstring &text) {
    if (text.empty() || text.front() != L'{' || text.back() != L'}' || text.size() < 2) return 0;
    const std::wstring::const_iterator bodyEnd = text.end() - 1;
    std::wstring::const_iterator position = text.begin() + 1;
    const T &invalid = traits::invalidValue(T());
    for (;;) {
        const std::wstring::const_iterator colon = nextUnquotedMarker(position, bodyEnd, L':');
        if (colon == bodyEnd) break;
        const std::wstring::const_iterator comma = nextUnquotedMarker(colon + 1, bodyEnd, L',');
        bool quoted = false;
        const std::wstring key = trim_wstr(std::wstring(position, colon), quoted);
        const T value = traits::convert2JsonVal(std::wstring(colon + 1, comma));
        // Not-a-number differs from the double marker and is kept.
        if (!(value == invalid)) m_map[key] = value;
        if (comma == bodyEnd) break;
        position = comma + 1;
    }
    return m_map.size();
}

template <class T> std::wstring SimpleJsonMap<T>::getJsonStr() const {
    std::wstring pairs;
    for (const auto &entry : m_map)
        pairs += JsonValType_traits<std::wstring>::convert2Wstr(entry.first) + L" : " +
                 traits::convert2Wstr(entry.second) + L",";
    if (!pairs.empty()) pairs.back() = L' ';
    return L"{ " + pairs + L"}";
}

extern template class SimpleJsonMap<std::wstring>;
extern template class SimpleJsonMap<int>;
extern template class SimpleJsonMap<double>;

} // namespace nimbic_engine

#endif // NIMBIC_SIMPLE_JSON_MAP_H
