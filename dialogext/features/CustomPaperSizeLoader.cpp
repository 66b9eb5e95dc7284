/*
 * Turns the custom paper table of the PPD into choices of the paper-size items and into one packed
 * setting text. Both come from the same slots, numbered from 1 in table order, so choice N and
 * record N describe the same paper. updateCapsDB does the whole job: it replaces the custom
 * choices of each item, then stores the text.
 */
#include "features/CustomPaperSizeLoader.h"

#include "model/PPDStores.h"
#include "model/TableItem.h"

#include <platform/locale.h>

#include <algorithm>

namespace {

const char kSlotPrefix[] = "custompapersize";
const char kSettingItem[] = "custompapersize_setting";

struct Slot {
    std::string name, unit, width, length;
};

// A missing list and one that is too short both give an empty text, so a partly filled table still
// yields a full set of slots.
std::string element(const platform::PropertyList &table, const std::string &key, int i) {
    const auto *list = table.find(key);
    if (!list || static_cast<size_t>(i) >= list->arrayValue().size()) return "";
    return list->arrayValue()[static_cast<size_t>(i)].string();
}

std::vector<Slot> slots(const platform::PropertyList &table) {
    std::vector<Slot> out;
    for (int i = 0; i < CustomPaperPPDStore::kPaperCount; ++i) {
        Slot s;
        s.name = element(table, "custompapersize_name_register", i);
        s.unit = element(table, "custompapersize_unit_register", i);
        // The unit is part of the key the sizes are read from: "mm" reads
        // "custompapersize_width_mm_register". With another unit, or none, width and length stay
        // empty.
        if (s.unit == "mm" || s.unit == "inch" || s.unit == "point") {
            s.width = element(table, "custompapersize_width_" + s.unit + "_register", i);
            s.length = element(table, "custompapersize_length_" + s.unit + "_register", i);
        }
        // Empty slots are kept too; dropping one would shift the numbers of those after it.
        out.push_back(s);
    }
    return out;
}

// The readers split the text at ":" and ";" without unescaping, so a
// stored field holding either is written empty.
std::string field(const std::string &text) {
    return text.find_first_of(":;") == std::string::npos ? text : std::string();
}

// Used for the shown text only; the stored record keeps the "." of the table.
std::string withLocaleSeparator(std::string text) {
    std::string separator = platform::decimal_separator_utf8();
    std::string out;
    for (char c : text) out += c == '.' ? separator : std::string(1, c);
    return out;
}

} // namespace

const std::vector<std::string> &QV27T4W8_CLS_CustomPaperSizeLoader::VH_listOfPaperSizePSDItems() {
    static const std::vector<std::string> names = {
        "documentsize",           "printsize",          "papersettings_papersize", "perfectbinding_coversheetsize",
        "insertseparationsheet_printsize", "insertjobseparationsheet_printsize", "psp_slipsheet_printsize",
        "bookletcover_printsize", "sp_frontcover_printsize", "sp_backcover_printsize", "sp_exception_printsize",
        "psp_insert_printsize"};
    return names;
}

void QV27T4W8_CLS_CustomPaperSizeLoader::VH_removeCustomPaperElements(QV27T4W8_CLS_PickOneItem &item) {
    auto &list = item.elementList();
    // The array size counts the closing zero, hence the minus one: the prefix is 15 characters.
    const size_t prefix = sizeof kSlotPrefix - 1;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const ElementPtr &e) {
                                  const std::string &text = e && e->value() ? e->value()->stringValue() : "";
                                  return text.size() > prefix && text.compare(0, prefix, kSlotPrefix) == 0;
                              }),
               list.end());
}

std::vector<ElementPtr> QV27T4W8_CLS_CustomPaperSizeLoader::VH_customPaperElements() const {
    std::vector<ElementPtr> elements;
    int n = 0;
    for (const auto &s : slots(CustomPaperPPDStore(ppd_).loadCustomPapers())) {
        // A slot named A of 210.5 by 297 mm reads "A(210,5 x 297 mm)" where the locale uses a
        // comma.
        std::string shown = s.name + "(" + withLocaleSeparator(s.width) + " x " + withLocaleSeparator(s.length) + " " +
                            s.unit + ")";
        elements.push_back(QV27T4W8_CLS_Element::elementWithValue(
            QV27T4W8_CLS_Value::initWithString(kSlotPrefix + std::to_string(++n), shown)));
    }
    return elements;
}

std::string QV27T4W8_CLS_CustomPaperSizeLoader::VH_escapeMorvTableStringValue(const std::string &text) {
    return VH_escapedString(text);
}

ValuePtr QV27T4W8_CLS_CustomPaperSizeLoader::VH_valueOfCustomPaperRegisterTablePSD() const {
    return QV27T4W8_CLS_Value::valueWithString(customPaperText(CustomPaperPPDStore(ppd_).loadCustomPapers()));
}

std::string QV27T4W8_CLS_CustomPaperSizeLoader::customPaperText(const platform::PropertyList &table) {
    std::string text;
    int n = 0;
    // A filled first slot gives "custompapersize1:mm:210:297;" and an empty second one
    // "custompapersize2:::;", so the number of fields never varies.
    for (const auto &s : slots(table))
        text += VH_escapeMorvTableStringValue(kSlotPrefix + std::to_string(++n)) + ":" + field(s.unit) + ":" +
                field(s.width) + ":" + field(s.length) + ";";
    return text;
}

void QV27T4W8_CLS_CustomPaperSizeLoader::updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const {
    for (const auto &name : VH_listOfPaperSizePSDItems()) {
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(capsDB.item(name));
        if (!item) continue;
        // Removing comes before adding, so that a second call replaces the custom choices instead
        // of doubling them.
        VH_removeCustomPaperElements(*item);
        for (auto &e : VH_customPaperElements()) item->addElement(e);
        capsDB.updateItem(item);
    }
    capsDB.setValue(VH_valueOfCustomPaperRegisterTablePSD(), kSettingItem);
}
