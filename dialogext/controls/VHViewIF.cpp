/*
 * Supplies what controls bound to a settings item share: their two view attributes, access to the
 * shared context, text lookup and small string helpers. Lookups fall back to the key itself, so
 * untranslated text still shows. The string helpers work on bytes and return new strings.
 */
#include "controls/VHViewIF.h"

#include "model/Metadata.h"

VHViewIF::~VHViewIF() = default;

// The lambdas capture this, so the attributes must not outlive the control. The name goes through
// the virtual setItemName, letting a subclass react to it.
std::vector<VHViewIF::Attribute> VHViewIF::boundAttributes() {
    return {
        {"itemName", [this](const platform::Value &v) { setItemName(v.toString()); },
         [this] { return platform::Value(itemName()); }},
        {"plistName", [this](const platform::Value &v) { plistName_ = v.toString(); },
         [this] { return platform::Value(plistName_); }},
    };
}

std::shared_ptr<QV27T4W8_CLS_CapsDB> sharedCapsDB() { return QV27T4W8_CLS_Metadata::sharedInstance()->capsDB(); }

BundlePtr sharedBundle() { return QV27T4W8_CLS_Metadata::sharedInstance()->bundle(); }

std::string lookupText(const std::string &key, const BundlePtr &bundle) {
    return bundle ? bundle->localizedString(key) : key;
}

std::string lookupText(const std::string &key) { return lookupText(key, sharedBundle()); }

std::string displayTextOfValue(const PSDItemPtr &item) {
    if (!item || !item->value()) return "";
    auto bundle = sharedBundle();
    std::string text = item->localizeValue(item->value(), bundle);
    // An unchanged string means the item had no text of its own for the value, so the string
    // serves as a table key instead.
    if (text == item->value()->stringValue()) return lookupText(text, bundle);
    return text;
}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOneItemNamed(const std::shared_ptr<QV27T4W8_CLS_CapsDB> &db,
                                                           const std::string &name) {
    return db ? std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item(name)) : nullptr;
}

std::string cutBeforeFirst(const std::string &text, const std::vector<std::string> &marks) {
    std::size_t cut = std::string::npos;
    // A mark that is absent yields npos, the largest size, so min ignores it. For "a=b;c" with ";"
    // and "=", positions 3 and 1 give "a".
    for (const auto &mark : marks) cut = std::min(cut, text.find(mark));
    return cut == std::string::npos ? text : text.substr(0, cut);
}

std::string trimMarks(const std::string &text, const std::vector<std::string> &marks) {
    std::size_t begin = 0, end = text.size();
    // Repeats until a pass removes nothing, since one mark can hide another: with ":" and "x",
    // "x:a" loses "x" first and ":" in the next pass.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto &mark : marks) {
            // An empty mark would match forever and the loop would not end.
            if (mark.empty()) continue;
            if (end - begin >= mark.size() && text.compare(begin, mark.size(), mark) == 0) {
                begin += mark.size();
                moved = true;
            }
            if (end - begin >= mark.size() && text.compare(end - mark.size(), mark.size(), mark) == 0) {
                end -= mark.size();
                moved = true;
            }
        }
    }
    return text.substr(begin, end - begin);
}

std::string replaceAll(std::string text, const std::string &pattern, const std::string &replacement) {
    if (pattern.empty()) return text;
    // The search resumes after the inserted text, so a replacement containing the pattern is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::string trimColons(const std::string &text) { return trimMarks(text, {":", "\xEF\xBC\x9A"}); }
