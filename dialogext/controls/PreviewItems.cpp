/*
 * Reads settings for the previews, turning missing items into plain defaults so that callers need
 * no null checks on items.
 */
#include "controls/PreviewItems.h"

#include "controls/PreviewColors.h"
#include "model/Metadata.h"
#include "model/PSDItem.h"

std::shared_ptr<QV27T4W8_CLS_CapsDB> previewCapsDB() { return QV27T4W8_CLS_Metadata::sharedInstance()->capsDB(); }

std::map<std::string, std::string> previewFontTable() {
    // The table is loaded anew on each call; previewFontName takes it as an argument, so one load
    // can serve many lookups.
    return VH_loadFontTable(QV27T4W8_CLS_Metadata::sharedInstance()->bundle().get());
}

std::string previewItemString(const QV27T4W8_CLS_CapsDB &db, const std::string &name) {
    PSDItemPtr item = db.item(name);
    if (!item || !item->value()) return std::string();
    return item->value()->stringValue();
}

double previewItemNumber(const QV27T4W8_CLS_CapsDB &db, const std::string &name) {
    PSDItemPtr item = db.item(name);
    // A missing item and a stored zero look the same to the caller.
    if (!item || !item->value()) return 0;
    return item->value()->doubleValue();
}

int previewItemExponent(const QV27T4W8_CLS_CapsDB &db, const std::string &name) {
    auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(db.item(name));
    if (!range) return 0;
    // Exponents beyond a double's reach are no exponents of a setting.
    const std::int64_t e = range->exponent();
    // The bounds themselves are accepted: 300 is returned as it is, 301 becomes 0. The check also
    // keeps the narrowing to int free of overflow.
    return e < -300 || e > 300 ? 0 : static_cast<int>(e);
}

std::optional<std::string> previewFontName(const QV27T4W8_CLS_CapsDB &db, const std::string &item,
                                           const std::map<std::string, std::string> &fonts) {
    // The item's value is the key, not its name; a value the table lacks gives no font name, and
    // the choice of a substitute is left to the caller.
    const auto found = fonts.find(previewItemString(db, item));
    if (found == fonts.end()) return std::nullopt;
    return found->second;
}
