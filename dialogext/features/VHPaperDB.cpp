/*
 * Looks up printable areas by paper name and derives from them the size of one cell on a sheet
 * laid out in several cells. The paper table comes from a property list, with its custom slots
 * filled from the PPD's store. The calculator picks the current area in millimetres, takes off
 * margins and gutters, divides by the cell count and writes the result back to the settings
 * database. Its first update registers it as an observer, so later setting changes repeat the
 * calculation. The item names must therefore be set before that first update.
 */
#include "features/VHPaperDB.h"

#include "features/MCModel.h"
#include "model/MeasurementUnitConverter.h"
#include "model/Metadata.h"
#include "model/PPDStores.h"

#include <platform/machine_text.h>

#include <cmath>
#include <cstdlib>

namespace {

const char kSlotPrefix[] = "custompapersize";

bool isSlotName(const std::string &name) { return name.rfind(kSlotPrefix, 0) == 0; }

// A number or a numeric text.
double numberOf(const platform::PropertyList *node) {
    if (!node) return 0;
    if (node->isString()) return platform::strtod_c(node->string().c_str());
    return node->realValue();
}

std::string element(const platform::PropertyList &table, const std::string &key, std::size_t i) {
    const auto *list = table.find(key);
    return list && i < list->arrayValue().size() ? list->arrayValue()[i].string() : std::string();
}

} // namespace

// ---- paper database

QV27T4W8_CLS_VHPaperDB::QV27T4W8_CLS_VHPaperDB(platform::PropertyList papers) : papers_(std::move(papers)) {
    // Anything but a dictionary is replaced by an empty one, so later lookups find nothing rather
    // than meet an unexpected type.
    if (!papers_.isDictionary()) papers_ = platform::PropertyList::dictionary();
    platform::PropertyList *custom = papers_.find("custom_papers");
    // Slots are filled only if the file provides a "custom_papers" dictionary.
    if (!custom || !custom->isDictionary()) return;
    auto table = CustomPaperPPDStore(QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject()).loadCustomPapers();
    for (std::size_t i = 0; i < static_cast<std::size_t>(CustomPaperPPDStore::kPaperCount); ++i) {
        // The sizes stay texts here and become numbers when an area is asked for; a missing
        // register gives an empty text.
        const std::string w = element(table, "custompapersize_width_mm_register", i);
        const std::string l = element(table, "custompapersize_length_mm_register", i);
        // Page size equals paper size and the offsets are 0, so the whole sheet of a custom slot
        // counts as printable.
        auto size = platform::PropertyList::dictionary({{"width", w},
                                                        {"height", l},
                                                        {"page_width", w},
                                                        {"page_height", l},
                                                        {"offsetx", platform::PropertyList::integer(0)},
                                                        {"offsety", platform::PropertyList::integer(0)}});
        // Register index 0 becomes "custompapersize1". Only "mm" is stored, so a slot asked for in
        // another unit gives an empty area.
        custom->set(kSlotPrefix + std::to_string(i + 1), platform::PropertyList::dictionary({{"mm", size}}));
    }
}

// A file that cannot be read gives an empty database, whose lookups then return null or a zero
// area.
std::shared_ptr<QV27T4W8_CLS_VHPaperDB> QV27T4W8_CLS_VHPaperDB::initWithURL(const std::string &path) {
    auto read = platform::readPropertyListFile(path);
    return std::make_shared<QV27T4W8_CLS_VHPaperDB>(read.value ? *read.value : platform::PropertyList::dictionary());
}

// The name's prefix alone selects the section. The pointer leads into this object's own table, so
// it must not outlive the database.
const platform::PropertyList *QV27T4W8_CLS_VHPaperDB::dictionaryByName(const std::string &name) const {
    const platform::PropertyList *section = papers_.find(isSlotName(name) ? "custom_papers" : "standard_papers");
    if (!section || !section->isDictionary()) return nullptr;
    const platform::PropertyList *entry = section->find(name);
    return entry && entry->isDictionary() ? entry : nullptr;
}

platform::Rect QV27T4W8_CLS_VHPaperDB::printableAreaByName(const std::string &name, const std::string &unit) const {
    const platform::PropertyList *entry = dictionaryByName(name);
    const platform::PropertyList *size = entry ? entry->find(unit) : nullptr;
    if (!size || !size->isDictionary()) return platform::Rect();
    // Standard papers store scaled numbers, tenths for "mm" and hundredths for "inch": a stored
    // 2100 in "mm" gives 210. Slots already hold plain millimetres. An unlisted unit keeps the
    // factor 0 and so gives a zero rectangle.
    double factor = 0;
    if (isSlotName(name))
        factor = 1;
    else if (unit == "mm")
        factor = 0.1;
    else if (unit == "inch")
        factor = 0.01;
    else if (unit == "point")
        factor = 1;
    return platform::Rect(numberOf(size->find("offsetx")) * factor, numberOf(size->find("offsety")) * factor,
                          numberOf(size->find("page_width")) * factor, numberOf(size->find("page_height")) * factor);
}

std::string QV27T4W8_CLS_VHPaperDB::currentPaperName() {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    auto text = [&db](const char *name) {
        auto item = db ? db->item(name) : nullptr;
        return item && item->value() ? item->value()->stringValue() : std::string();
    };
    std::string paper = text("printsize");
    // This choice names no size of its own, so the document's paper is used instead.
    return paper == "sameasoriginalsize" ? text("documentsize") : paper;
}

platform::Rect QV27T4W8_CLS_VHPaperDB::currentPrintableAreaWithUnit(const std::string &unit) const {
    return printableAreaByName(currentPaperName(), unit);
}

// ---- cell size

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHCellSizeCalculator>("QV27T4W8_CLS_VHCellSizeCalculator"), true);

bool isZero(const platform::Rect &r) { return r.minX() == 0 && r.minY() == 0 && r.width() == 0 && r.height() == 0; }
} // namespace

QV27T4W8_CLS_VHCellSizeCalculator::QV27T4W8_CLS_VHCellSizeCalculator()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
    declareClass("QV27T4W8_CLS_VHCellSizeCalculator");
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto path = bundle ? bundle->pathForResource("papers", "plist") : std::nullopt;
    // An empty database stands in when there is no bundle or resource, so paperDB_ can be used
    // without a null check.
    paperDB_ = path ? QV27T4W8_CLS_VHPaperDB::initWithURL(*path)
                    : std::make_shared<QV27T4W8_CLS_VHPaperDB>(platform::PropertyList::dictionary());
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    text("itemNameCellWidth", itemNameCellWidth_);
    text("itemNameCellLength", itemNameCellLength_);
    text("itemNameMarginTop", itemNameMarginTop_);
    text("itemNameMarginBottom", itemNameMarginBottom_);
    text("itemNameMarginLeft", itemNameMarginLeft_);
    text("itemNameMarginRight", itemNameMarginRight_);
    text("itemNameGutterHoriz", itemNameGutterHoriz_);
    text("itemNameGutterVert", itemNameGutterVert_);
}

void QV27T4W8_CLS_VHCellSizeCalculator::observe() {
    // The flag allows one registration per object. Without a database it stays unset, so a later
    // call can try again.
    if (observing_ || !capsDB_) return;
    observing_ = true;
    capsDB_->addItemObserver(self<QV27T4W8_CLS_VHCellSizeCalculator>(),
                             &QV27T4W8_CLS_VHCellSizeCalculator::VH_onPSDItemValueChanged, "VH_onPSDItemValueChanged:");
}

void QV27T4W8_CLS_VHCellSizeCalculator::VH_onPSDItemValueChanged(const PSDItemList &) { updateCellSize(); }

// The calculation runs only while the custom size is switched "off", so a size entered by the user
// is not overwritten. A missing item also means no calculation.
bool QV27T4W8_CLS_VHCellSizeCalculator::isNeedCalc() const {
    auto item = capsDB_ ? capsDB_->item("usecustomcellsize") : nullptr;
    return item && item->value() && item->value()->stringValue() == "off";
}

// An absent item, or one that is not a range item, counts as 0, so a layout without a gutter or
// margin item needs no special case.
double QV27T4W8_CLS_VHCellSizeCalculator::realValue(const std::string &itemName) const {
    auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(capsDB_ ? capsDB_->item(itemName) : nullptr);
    return range ? range->realValue() : 0;
}

void QV27T4W8_CLS_VHCellSizeCalculator::updateCellSize() {
    // The view resource has set the item names by now; the object is shared.
    observe();
    // Checked after observing, so the object still hears of a later switch to automatic sizes.
    if (!capsDB_ || !isNeedCalc()) return;
    platform::Rect area = printableRect();
    // A zero area means the paper is unknown; the stored sizes are then left as they are.
    if (isZero(area)) return;
    long perLine = 0, perRow = 0;
    getCellsPerLine(perLine, perRow);
    // Guards the division in cellSizeWithMediaSize.
    if (perLine == 0 || perRow == 0) return;
    // Cells side by side are parted by the vertical gutter, so it goes with the left and right
    // margins; the length below takes the horizontal gutter with top and bottom.
    double width = cellSizeWithMediaSize(area.width(), itemNameMarginLeft_, itemNameMarginRight_, itemNameGutterVert_,
                                         perLine);
    double length = cellSizeWithMediaSize(area.height(), itemNameMarginTop_, itemNameMarginBottom_,
                                          itemNameGutterHoriz_, perRow);
    auto store = [this](const std::string &name, double size) {
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(capsDB_->item(name));
        if (!item) return;
        // A range item is set as an integer scaled by its exponent: 98.57 with exponent 1 is
        // stored as 985. Rounding down keeps the cells from adding up to more than the area.
        double scaled = std::floor(size * std::pow(10.0, static_cast<double>(item->exponent())));
        // Converting a double that is not finite or does not fit into 64 bits is undefined, so
        // such a size is dropped.
        if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e18) return;
        capsDB_->setValueAuto(QV27T4W8_CLS_Value::valueWithLong(static_cast<std::int64_t>(scaled)), name, true);
    };
    store(itemNameCellWidth_, width);
    store(itemNameCellLength_, length);
    // Runs after both sizes are stored, so the inch and point items follow the new millimetre
    // values.
    if (auto item = capsDB_->item(itemNameCellWidth_))
        QV27T4W8_CLS_MeasurementUnitConverter::reflectMmItem(item, "customcellsize_width_inch",
                                                             "customcellsize_width_point", *capsDB_);
    if (auto item = capsDB_->item(itemNameCellLength_))
        QV27T4W8_CLS_MeasurementUnitConverter::reflectMmItem(item, "customcellsize_length_inch",
                                                             "customcellsize_length_point", *capsDB_);
}

// A catalog selection takes precedence over the paper name. The bare "custompapersize" is caught
// before the table lookup because its size lies in the two millimetre items, not in a numbered
// slot.
platform::Rect QV27T4W8_CLS_VHCellSizeCalculator::printableRect() const {
    auto selection = capsDB_ ? capsDB_->item("standardpages_paperselectiontype") : nullptr;
    if (selection && selection->value() && selection->value()->stringValue() == "mediacatalog")
        return currentCatalogSize();
    const std::string paper = currentPaperName();
    if (paper == kSlotPrefix)
        return platform::Rect(0, 0, realValue("custompapersize_width_mm"), realValue("custompapersize_length_mm"));
    return paperDB_->printableAreaByName(paper, "mm");
}

platform::Rect QV27T4W8_CLS_VHCellSizeCalculator::currentCatalogSize() const {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto media = capsDB_ ? capsDB_->item("standardpages_mediacatalog_name") : nullptr;
    const std::string name = media && media->value() ? media->value()->stringValue() : "";
    auto model = QV27T4W8_CLS_MCModel::modelWithPPDObject(context->ppdObject(), context->bundle());
    // Searched row by row.
    for (const auto &row : model->mediacatalogList()) {
        auto cell = row.find("pmc_name");
        if (cell == row.end() || cell->second.stringValue() != name) continue;
        auto number = [&row](const char *column) {
            auto c = row.find(column);
            return c == row.end() ? 0.0 : platform::strtod_c(c->second.stringValue().value_or("").c_str());
        };
        // The factor is 25.4 / 72, which turns points into millimetres: a width of 612 gives
        // 215.9.
        return platform::Rect(0, 0, number("pmc_width") * 0.35277777777777775,
                              number("pmc_length") * 0.35277777777777775);
    }
    // No row bears the name, so the zero area makes updateCellSize stop.
    return platform::Rect();
}

// Reads the first run of digits, so "4in1" gives 4; a text without digits gives 0.
long QV27T4W8_CLS_VHCellSizeCalculator::extractNumberFromString(const std::string &text) {
    std::size_t i = text.find_first_of("0123456789");
    if (i == std::string::npos) return 0;
    long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Stopping here keeps the result at or below 1000000009, which fits even a 32-bit long.
        if (n > 100000000L) return n; // a count this large lays out nothing sensible
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

void QV27T4W8_CLS_VHCellSizeCalculator::getCellsPerLine(long &perLine, long &perRow) const {
    auto text = [this](const char *name) {
        auto item = capsDB_ ? capsDB_->item(name) : nullptr;
        return item && item->value() ? item->value()->stringValue() : std::string();
    };
    std::string source;
    if (text("layouttype") == "standard")
        source = text("layout");
    else if (text("layouttype") == "gangup" && text("ganguptype") == "double")
        source = text("repeat");
    else {
        // Other layouts, and settings that cannot be read, are treated as two cells one above the
        // other.
        perLine = 1;
        perRow = 2;
        return;
    }
    long n = extractNumberFromString(source);
    if (n == 2) {
        perLine = 1;
        perRow = 2;
        return;
    }
    // Other counts are taken as a square grid: 4 gives 2 by 2 and 9 gives 3 by 3. A count of 0
    // gives 0, which updateCellSize turns away.
    perLine = perRow = static_cast<long>(std::sqrt(static_cast<double>(n)));
}

double QV27T4W8_CLS_VHCellSizeCalculator::cellSizeWithMediaSize(double size, const std::string &margin1,
                                                               const std::string &margin2, const std::string &gutter,
                                                               long numCells) const {
    double m1 = realValue(margin1), m2 = realValue(margin2), g = realValue(gutter);
    // There is one gutter fewer than cells. A size of 210 with margins of 5 and 5, a gutter of 4
    // and two cells gives (210 - 14) / 2 = 98. The caller must pass a cell count other than 0.
    return (size - (m2 + m1 + static_cast<double>(numCells - 1) * g)) / static_cast<double>(numCells);
}
