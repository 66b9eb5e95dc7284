// How the previews read the settings database: value strings, numbers and
// exponents of items, and the font table of the shared bundle.
#ifndef DIALOGEXT_PREVIEW_ITEMS_H
#define DIALOGEXT_PREVIEW_ITEMS_H

#include "model/CapsDB.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The shared context's database, or nothing before start-up.
DIALOGEXT_API std::shared_ptr<QV27T4W8_CLS_CapsDB> previewCapsDB();
// The font table of the shared context's bundle.
DIALOGEXT_API std::map<std::string, std::string> previewFontTable();
// An item's value string ("" for a missing item), its number and the
// exponent of a range item (0 for any other).
DIALOGEXT_API std::string previewItemString(const QV27T4W8_CLS_CapsDB &db, const std::string &name);
DIALOGEXT_API double previewItemNumber(const QV27T4W8_CLS_CapsDB &db, const std::string &name);
DIALOGEXT_API int previewItemExponent(const QV27T4W8_CLS_CapsDB &db, const std::string &name);
// The font table's entry for a font item's value.
DIALOGEXT_API std::optional<std::string> previewFontName(const QV27T4W8_CLS_CapsDB &db, const std::string &item,
                                                         const std::map<std::string, std::string> &fonts);

#endif // DIALOGEXT_PREVIEW_ITEMS_H
