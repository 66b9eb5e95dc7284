// A dictionary that keeps its keys in insertion order, with the deep
// copies and the text dump the settings database and its users rely on.
#ifndef DIALOGEXT_ORDERED_DICTIONARY_H
#define DIALOGEXT_ORDERED_DICTIONARY_H

#include "model/PSDItem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

template <typename Object> class QV27T4W8_CLS_OrderedDictionary;

// Deep copies: containers element by element, items by their copy,
// anything else by value.
inline PSDItemPtr mutableCopyDeep(const PSDItemPtr &item) { return item ? item->copy() : nullptr; }
inline std::string mutableCopyDeep(const std::string &text) { return text; }
template <typename T> std::vector<T> mutableCopyDeep(const std::vector<T> &list) {
    std::vector<T> out;
    for (const auto &element : list) out.push_back(mutableCopyDeep(element));
    return out;
}
template <typename K, typename T> std::map<K, T> mutableCopyDeep(const std::map<K, T> &dict) {
    std::map<K, T> out;
    for (const auto &entry : dict) out.emplace(entry.first, mutableCopyDeep(entry.second));
    return out;
}
template <typename T> QV27T4W8_CLS_OrderedDictionary<T> mutableCopyDeep(const QV27T4W8_CLS_OrderedDictionary<T> &dict) {
    return dict.mutableCopyDeep();
}

// The text of an object in a dump: strings as they are, dictionaries by
// their own dump, everything else by its description.
inline std::string describeObject(const std::string &text, int) { return text; }
inline std::string describeObject(const PSDItemPtr &item, int) { return item ? item->description() : "(null)"; }
template <typename T> std::string describeObject(const QV27T4W8_CLS_OrderedDictionary<T> &dict, int level) {
    return dict.descriptionWithLocale(level);
}

template <typename Object> class QV27T4W8_CLS_OrderedDictionary {
  public:
    QV27T4W8_CLS_OrderedDictionary() = default;
    explicit QV27T4W8_CLS_OrderedDictionary(std::size_t capacity) { keyList_.reserve(capacity); }

    // A new key goes last; an existing key keeps its place.
    void setObject(Object object, const std::string &key) {
        if (dictionary_.find(key) == dictionary_.end()) keyList_.push_back(key);
        dictionary_[key] = std::move(object);
    }
    void removeObjectForKey(const std::string &key) {
        if (dictionary_.erase(key)) keyList_.erase(std::find(keyList_.begin(), keyList_.end(), key));
    }
    // Moves an existing key: removed first, then inserted at the index
    // (counted after the removal, clamped to the end).
    void insertObject(Object object, const std::string &key, std::size_t index) {
        removeObjectForKey(key);
        index = std::min(index, keyList_.size());
        keyList_.insert(keyList_.begin() + static_cast<std::ptrdiff_t>(index), key);
        dictionary_[key] = std::move(object);
    }
    const Object *objectForKey(const std::string &key) const {
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : &it->second;
    }
    std::size_t count() const { return keyList_.size(); }
    // The key at a position; empty outside the keys.
    std::string keyAtIndex(std::size_t index) const { return index < keyList_.size() ? keyList_[index] : ""; }
    const std::vector<std::string> &keyEnumerator() const { return keyList_; }
    std::vector<std::string> reverseKeyEnumerator() const { return {keyList_.rbegin(), keyList_.rend()}; }
    std::vector<Object> allValues() const {
        std::vector<Object> out;
        for (const auto &key : keyList_) out.push_back(dictionary_.at(key));
        return out;
    }
    QV27T4W8_CLS_OrderedDictionary copy() const { return *this; }
    QV27T4W8_CLS_OrderedDictionary mutableCopy() const { return *this; }
    QV27T4W8_CLS_OrderedDictionary mutableCopyDeep() const {
        QV27T4W8_CLS_OrderedDictionary out(keyList_.size());
        for (const auto &key : keyList_) out.setObject(::mutableCopyDeep(dictionary_.at(key)), key);
        return out;
    }
    // "{\n", one "    key = text;\n" per key, "}" (no line break), each
    // line indented by four spaces per level.
    std::string descriptionWithLocale(int level) const {
        std::string indent(static_cast<std::size_t>(std::max(level, 0)) * 4, ' ');
        std::string out = indent + "{\n";
        for (const auto &key : keyList_)
            out += indent + "    " + key + " = " + describeObject(dictionary_.at(key), level) + ";\n";
        return out + indent + "}";
    }

    const std::map<std::string, Object> &dictionary() const { return dictionary_; }
    const std::vector<std::string> &keyList() const { return keyList_; }
    // Replaces both fields; keys the dictionary lacks are dropped from the order.
    void setDictionary(std::map<std::string, Object> dictionary) {
        dictionary_ = std::move(dictionary);
        std::vector<std::string> kept;
        for (const auto &key : keyList_)
            if (dictionary_.count(key)) kept.push_back(key);
        for (const auto &entry : dictionary_)
            if (std::find(kept.begin(), kept.end(), entry.first) == kept.end()) kept.push_back(entry.first);
        keyList_ = std::move(kept);
    }
    void setKeyList(std::vector<std::string> keys) {
        std::vector<std::string> kept;
        for (auto &key : keys)
            if (dictionary_.count(key) && std::find(kept.begin(), kept.end(), key) == kept.end()) kept.push_back(key);
        for (const auto &entry : dictionary_)
            if (std::find(kept.begin(), kept.end(), entry.first) == kept.end()) kept.push_back(entry.first);
        keyList_ = std::move(kept);
    }

  private:
    std::map<std::string, Object> dictionary_;
    std::vector<std::string> keyList_;
};

#endif // DIALOGEXT_ORDERED_DICTIONARY_H
