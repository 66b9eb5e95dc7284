/*
 * Keeps options read from JSON text in one map whose values are a string, an int or a double.
 * setFromJsonStr refills the map with one pass per type, and getStatus reads a value back under
 * the type it was stored with. A failed lookup gives false together with a marker value for that
 * type.
 */
#include "PeripheralInfo.h"

#include "SimpleJsonMap.h"

namespace nimbic_engine {

namespace {

// Declared without a general body, so a lookup for a type that has no specialisation below fails
// at link time.
template <class T> const T &failedLookup();

template <> const std::wstring &failedLookup<std::wstring>() {
    return PeripheralInfo::INVALID_STRING;
}

template <> const int &failedLookup<int>() {
    return JsonValType_traits<int>::invalidValue(0);
}

template <> const double &failedLookup<double>() {
    return JsonValType_traits<double>::invalidValue(0);
}

} // namespace

const std::wstring PeripheralInfo::INVALID_STRING(L"#PeripheralInfo:no-such-option/value@9F3B7!");

// The instance is created on the first call and shared by later ones.
PeripheralInfo &PeripheralInfo::getInstance() {
    static PeripheralInfo instance;
    return instance;
}

PeripheralInfo::PeripheralInfo() = default;
PeripheralInfo::~PeripheralInfo() = default;

// Replaces the old options instead of merging. The passes share one map, so a key found by more
// than one would keep the value of the last, in the order string, int, double.
std::size_t PeripheralInfo::setFromJsonStr(const std::wstring &text) {
    clear();
    setFromJsonStrEachtype<std::wstring>(text);
    setFromJsonStrEachtype<int>(text);
    setFromJsonStrEachtype<double>(text);
    return size();
}

template <class T> void PeripheralInfo::setFromJsonStrEachtype(const std::wstring &text) {
    const SimpleJsonMap<T> pairs(text);
    for (const auto &entry : pairs)
        setOptionInfo<T>(entry.first, entry.second);
}

template <class T> bool PeripheralInfo::getStatus(const std::wstring &key, T &value) const {
    const auto found = m_options.find(key);
    // The pointer form of boost::get gives null on a type mismatch, so asking for a stored int as
    // a double fails and is not converted.
    const T *held = found == m_options.end() ? nullptr : boost::get<T>(&found->second);
    value = held != nullptr ? *held : failedLookup<T>();
    return held != nullptr;
}

template <class T> void PeripheralInfo::setOptionInfo(const std::wstring &key, const T &value) {
    m_options[key] = value;
}

// The template bodies live in this source file, so these instantiations are what lets other
// sources link against the three types.
template void PeripheralInfo::setFromJsonStrEachtype<std::wstring>(const std::wstring &);
template void PeripheralInfo::setFromJsonStrEachtype<int>(const std::wstring &);
template void PeripheralInfo::setFromJsonStrEachtype<double>(const std::wstring &);
template bool PeripheralInfo::getStatus<std::wstring>(const std::wstring &, std::wstring &) const;
template bool PeripheralInfo::getStatus<int>(const std::wstring &, int &) const;
template bool PeripheralInfo::getStatus<double>(const std::wstring &, double &) const;
template void PeripheralInfo::setOptionInfo<std::wstring>(const std::wstring &,
                                                          const std::wstring &);
template void PeripheralInfo::setOptionInfo<int>(const std::wstring &, const int &);
template void PeripheralInfo::setOptionInfo<double>(const std::wstring &, const double &);

} // namespace nimbic_engine
