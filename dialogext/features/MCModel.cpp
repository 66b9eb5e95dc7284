/*
 * Turns the media entries of a PPD into table rows, where a cell usually pairs a raw value with
 * the text shown for it. The model's constructor reads the entry array, rowsForEntries walks it,
 * and rowOfEntry fills one row column by column through the cell factory and the helpers here. A
 * CatalogPass travels through that walk and caches what the rows have in common. Lengths stay in
 * points as raw values, and the unit of the entry affects only their display. Within a row, width
 * and length must be filled first, because the paper size and the combined dimension are computed
 * from those cells. The name queries at the end read the finished rows.
 */
#include "features/MCModel.h"

#include "controls/VHViewIF.h"
#include "model/DynamicPPD.h"

#include <platform/locale.h>
#include <platform/machine_text.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace {

using Cell = QV27T4W8_CLS_TableItemCell;
using Factory = QV27T4W8_CLS_MCTableCellFactory;

const char kMediaKeyword[] = "QXMedia";
const char kNotSet[] = "notset";
const char kCustomColorPrefix[] = "velacrest:CustomMediaColor_";
const char kCustomTypePrefix[] = "velacrest:CustomMediaType_";

// Gives none both for a missing text and for a text without an entry, so callers choose one
// fallback for the two cases.
std::optional<std::string> lookup(const MCValueTable &table, const MCText &text) {
    if (!text) return std::nullopt;
    auto found = table.find(*text);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// Asks the bundle with an empty default so that a missing translation can be told from a real one.
// The key itself is shown when there is no bundle or no translation.
std::string localized(const platform::Bundle *bundle, const std::string &key) {
    if (!bundle) return key;
    std::string text = bundle->localizedString(key, "");
    return text.empty() ? key : text;
}

bool startsWith(const std::string &text, const char *prefix) { return text.rfind(prefix, 0) == 0; }

// The flag reading of a text: a leading Y, y, T or t, or a number other than 0.
bool boolOfText(const std::string &text) {
    // Skips leading blanks, one sign and any zeros, so the first remaining character decides:
    // "007" stops at 7 and is true, "0" runs out of text and is false, and "0.5" stops at the
    // point and is false.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Returns 0 when no number could be read at the start of the text. Otherwise the parsed value is
// passed on even if it is infinite or NaN, and mcIntegerOfText handles those before converting.
double numberOfText(const std::string &text) {
    const char *begin = text.c_str();
    char *end = nullptr;
    double value = platform::strtod_c(begin, &end);
    return end == begin || !std::isfinite(value) ? (end == begin ? 0.0 : value) : value;
}

// A size in milli-points, or none when it does not fit 64 bits.
std::optional<std::int64_t> milliPoints(std::int64_t points) {
    // Compares against the limit before multiplying, because signed overflow in the product would
    // be undefined behaviour.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000;
    if (points > limit || points < -limit) return std::nullopt;
    return points * 1000;
}

// What every row of a pass shares: the locale's decimal separator, the unit
// labels, the bundle's fixed texts and the paper sizes to match. A pass asks
// each once rather than once for every cell of every entry.
class CatalogPass {
  public:
    // The bundle is held as a plain pointer, so it must outlive the pass. Without a bundle,
    // localizedText returns its keys, while separators and unit labels still work.
    explicit CatalogPass(const platform::Bundle *bundle, std::shared_ptr<PPD> ppd = nullptr)
        : bundle_(bundle), separator_(platform::decimal_separator_utf8()), ppd_(std::move(ppd)) {}

    // "." replaced by the locale's decimal separator.
    std::string withSeparator(const std::string &text) const {
        return replaceAll(text, ".", separator_);
    }

    // Fetches a label on first use and keeps it. It comes from lookupText and not from the bundle,
    // which is why the length helpers can run on a pass built with a null bundle.
    const std::string &unitLabel(bool metric) {
        std::optional<std::string> &label = metric ? mmLabel_ : inchLabel_;
        if (!label) label = lookupText(metric ? "mediacatalog_unit_mm" : "mediacatalog_unit_inch");
        return *label;
    }

    // The returned reference stays valid while the pass lives, since inserting into a std::map
    // does not move its existing elements.
    const std::string &localizedText(const std::string &key) {
        auto found = localized_.find(key);
        if (found == localized_.end())
            found = localized_.emplace(key, localized(bundle_, key)).first;
        return found->second;
    }

    // Builds the candidate list on the first request only, so a pass that never matches a size
    // doesn't pay for it. Both arguments are in milli-points, and the caller puts the shorter side
    // first.
    std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> sizeWithWidth(std::int64_t width,
                                                               std::int64_t height) {
        if (!sizes_) sizes_ = QV27T4W8_CLS_PreDefinedSize::catalogSizeCandidates(ppd_);
        return QV27T4W8_CLS_PreDefinedSize::sizeWithWidth(width, height, *sizes_);
    }

  private:
    const platform::Bundle *bundle_;
    const std::string separator_;
    const std::shared_ptr<PPD> ppd_;
    // An empty optional means not asked yet, which differs from a list that was fetched and turned
    // out empty.
    std::optional<std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>>> sizes_;
    std::optional<std::string> mmLabel_, inchLabel_;
    std::map<std::string, std::string> localized_;
};

// The number is formatted with "." first and the separator swapped afterwards. The label is added
// last so that a "." inside it is left alone.
std::string pointText(double points, bool metric, CatalogPass &pass) {
    return pass.withSeparator(Factory::VH_mmInchValueStrForPoint(points, metric)) + " " +
           pass.unitLabel(metric);
}

std::string dimensionText(double width, double length, bool metric, CatalogPass &pass) {
    return pass.withSeparator(Factory::VH_mmInchValueStrForPoint(width, metric)) + " x " +
           pass.withSeparator(Factory::VH_mmInchValueStrForPoint(length, metric)) + " " +
           pass.unitLabel(metric);
}

// A missing weight becomes "notset" in both the raw value and the display. No unit is appended.
Cell weightCell(const MCText &text, const CatalogPass &pass) {
    std::string raw = text.value_or(kNotSet);
    return Cell(raw, pass.withSeparator(raw));
}

// Keeps the original point text as the raw value, so later steps can compute from it without
// display rounding. A missing text has an empty raw value but displays as zero with a unit.
Cell pointCell(const MCText &text, bool metric, CatalogPass &pass) {
    std::string raw = text.value_or("");
    return Cell(raw, pointText(numberOfText(raw), metric, pass));
}

// Reads the raw points of both cells, not their display texts, which already carry separators and
// units. With 612 and 792 in inches the text starts "8.50 x 11.00", and it serves as raw value and
// display alike.
Cell dimensionCell(const Cell &width, const Cell &length, bool metric, CatalogPass &pass) {
    std::string text = dimensionText(numberOfText(width.stringValue().value_or("")),
                                     numberOfText(length.stringValue().value_or("")), metric, pass);
    return Cell(text, text);
}

// Splits a comma-separated list and maps each part through the tray table; parts without an entry
// are dropped. An empty or missing list gives an empty cell, not "notset".
Cell trayCell(const MCText &text, CatalogPass &pass) {
    if (!text || text->empty()) return Cell(std::string(), std::string());
    std::vector<std::string> values, shown;
    std::size_t start = 0;
    // The bound includes the text's size so that a trailing comma yields one last empty part;
    // substr accepts that position. The loop ends at the part with no comma after it.
    while (start <= text->size()) {
        std::size_t comma = text->find(',', start);
        std::string part = text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto value = lookup(Factory::VH_dictTray(), part)) {
            values.push_back(*value);
            shown.push_back(pass.localizedText(*value));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Only the display names are sorted, by byte value. The raw values keep the order of the
    // entry, so the two lists need not match position by position.
    std::sort(shown.begin(), shown.end());
    auto join = [](const std::vector<std::string> &parts) {
        std::string out;
        for (const auto &p : parts) out += (out.empty() ? "" : ",") + p;
        return out;
    };
    return Cell(join(values), join(shown));
}

// Counts with their own table entry use it. Any other count is put in place of "$num" in the
// generic text, and a missing count is treated as empty text.
Cell holeTypeCell(const MCText &text, CatalogPass &pass) {
    std::string count = text.value_or("");
    if (auto value = lookup(Factory::VH_dictHoleType(), count)) return Cell(*value);
    return Cell(replaceAll(pass.localizedText("pmc_holetype_rxgeneric"), "$num", count));
}

// Declared ahead because the model's methods call it before its definition, which sits in the
// second unnamed namespace block below.
TableRow rowOfEntry(const platform::PropertyList &entry, CatalogPass &pass);

} // namespace

// Drops the fraction, so "595.28" gives 595. NaN becomes 0 and large values are clamped first,
// because converting a double outside the 64-bit range is undefined; 9.2e18 lies a little below
// that range's end.
std::int64_t mcIntegerOfText(const std::string &text) {
    double value = numberOfText(text);
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// ---- cells

Cell Factory::cellForNoLocalizedString(const MCText &text) {
    // A missing text is marked "notset" in the raw value but shown blank. A text that is present
    // but empty stays empty in both.
    return text ? Cell(*text, *text) : Cell(std::string(kNotSet), std::string());
}

Cell Factory::cellForWeightString(const MCText &text) {
    return weightCell(text, CatalogPass(nullptr));
}

Cell Factory::cellForPointString(const MCText &text, bool metric) {
    CatalogPass pass(nullptr);
    return pointCell(text, metric, pass);
}

Cell Factory::cellForTrayString(const MCText &text, const platform::Bundle *bundle) {
    CatalogPass pass(bundle);
    return trayCell(text, pass);
}

Cell Factory::cellForDimensionWithWidthCell(const Cell &width, const Cell &length, bool metric) {
    CatalogPass pass(nullptr);
    return dimensionCell(width, length, metric, pass);
}

Cell Factory::cellForOrientationValue(const MCText &text) { return Cell(lookup(VH_dictOrientation(), text)); }

// Custom colours carry their name after the prefix: "velacrest:CustomMediaColor_Teal" gives
// "Teal", shown untranslated. Any other text without a table entry, and a missing one, falls back
// to "color".
Cell Factory::cellForColorString(const MCText &text) {
    if (text && startsWith(*text, kCustomColorPrefix)) {
        // The array size counts the terminating zero, so one is subtracted to get the length of
        // the prefix.
        std::string rest = text->substr(sizeof kCustomColorPrefix - 1);
        return Cell(rest, rest);
    }
    return Cell(lookup(VH_dictColor(), text).value_or("color"));
}

// A custom type returns early and ignores the coating. For "Stationery" the front coating detail
// refines the type before the table lookup: "1" makes it "Magnetic", "2" makes it "MetallicPearl",
// and other values leave it alone. A type without a table entry is kept as it is.
Cell Factory::cellForTypeString(const MCText &type, const MCText &frontCoat) {
    if (type && startsWith(*type, kCustomTypePrefix)) {
        std::string rest = type->substr(sizeof kCustomTypePrefix - 1);
        return Cell(rest, rest);
    }
    MCText adjusted = type;
    if (type && *type == "Stationery" && frontCoat) {
        std::int64_t detail = mcIntegerOfText(*frontCoat);
        if (detail == 1) adjusted = std::string("Magnetic");
        if (detail == 2) adjusted = std::string("MetallicPearl");
    }
    if (auto value = lookup(VH_dictType(), adjusted)) return Cell(*value);
    return Cell(adjusted);
}

Cell Factory::cellForYesNoString(const MCText &text) {
    if (auto value = lookup(VH_dictYesNo(), text)) return Cell(*value);
    return Cell(text);
}

Cell Factory::cellForCoatingString(const MCText &text) {
    if (auto value = lookup(VH_dictCoating(), text)) return Cell(*value);
    return Cell(text);
}

Cell Factory::cellForCanDuplexString(const MCText &text) { return Cell(lookup(VH_dictCanDuplex(), text)); }

// A missing texture is looked up as empty text, so the table decides what it means. For
// orientation and duplex a missing text skips the table and yields no value.
Cell Factory::cellForTextureString(const MCText &text) {
    return Cell(lookup(VH_dictTexture(), text.value_or("")));
}

Cell Factory::cellForHoleTypeString(const MCText &text, const platform::Bundle *bundle) {
    CatalogPass pass(bundle);
    return holeTypeCell(text, pass);
}

Cell Factory::cellForMmInchString(const MCText &text) {
    if (auto value = lookup(VH_dictMmInch(), text)) return Cell(*value);
    return Cell(text);
}

// Missing or unknown units compare unequal to "mm", so such entries are displayed in inches.
bool Factory::isMetricValue(const MCText &units) { return lookup(VH_dictMmInch(), units) == std::string("mm"); }

// ---- conversions

double Factory::VH_inchForPoint(double points) { return points / 72; }
double Factory::VH_mmForPoint(double points) { return (points / 72) * 25.399999618530273; }

// Gives one decimal in millimetres and two in inches: 612 points become "215.9" or "8.50". Callers
// replace the "." themselves, so this result is not yet in the locale's form.
std::string Factory::VH_mmInchValueStrForPoint(double points, bool metric) {
    char text[64];
    if (metric)
        std::snprintf(text, sizeof text, "%.1f", VH_mmForPoint(points));
    else
        std::snprintf(text, sizeof text, "%.2f", VH_inchForPoint(points));
    return text;
}

std::string Factory::VH_localizedValueForPointWithDoubleValue(double points, bool metric) {
    CatalogPass pass(nullptr);
    return pointText(points, metric, pass);
}

std::string Factory::VH_localizedValueForDimensionWithWidth(double width, double length, bool metric) {
    CatalogPass pass(nullptr);
    return dimensionText(width, length, metric, pass);
}

// ---- model

QV27T4W8_CLS_MCModel::QV27T4W8_CLS_MCModel(const std::shared_ptr<PPD> &ppd, std::shared_ptr<platform::Bundle> bundle)
    : rows_(VH_loadMediaCatalogListFromPPD(ppd, bundle.get())), bundle_(std::move(bundle)) {}

std::shared_ptr<QV27T4W8_CLS_MCModel> QV27T4W8_CLS_MCModel::modelWithPPDObject(const std::shared_ptr<PPD> &ppd,
                                                                             std::shared_ptr<platform::Bundle> bundle) {
    return std::make_shared<QV27T4W8_CLS_MCModel>(ppd, std::move(bundle));
}

std::shared_ptr<QV27T4W8_CLS_MCModel> QV27T4W8_CLS_MCModel::modelWithPPD(platform::PpdHandle ppd,
                                                                       std::shared_ptr<platform::Bundle> bundle) {
    return modelWithPPDObject(PPD::ppdWithPPDStruct(ppd), std::move(bundle));
}

// A null PPD, or one without the media key, gives an empty list and not an error.
std::vector<TableRow> QV27T4W8_CLS_MCModel::VH_loadMediaCatalogListFromPPD(const std::shared_ptr<PPD> &ppd,
                                                                          const platform::Bundle *bundle) {
    if (!ppd) return {};
    auto media = QV27T4W8_CLS_DynamicPPDReader(ppd).arrayForPPDKey(kMediaKeyword);
    if (!media) return {};
    return rowsForEntries(*media, ppd, bundle);
}

// Shares one pass among the entries. Array elements that are not dictionaries are skipped, so a
// row's index can be lower than the index of its entry.
std::vector<TableRow> QV27T4W8_CLS_MCModel::rowsForEntries(const platform::PropertyList &entries,
                                                           const std::shared_ptr<PPD> &ppd,
                                                           const platform::Bundle *bundle) {
    CatalogPass pass(bundle, ppd);
    std::vector<TableRow> rows;
    rows.reserve(entries.arrayValue().size());
    for (const auto &entry : entries.arrayValue())
        if (entry.isDictionary()) rows.push_back(rowOfEntry(entry, pass));
    return rows;
}

// Creates a pass for this one row, so the size candidates may be collected again on each call. For
// several entries rowsForEntries is cheaper.
TableRow QV27T4W8_CLS_MCModel::rowForEntry(const platform::PropertyList &entry, const std::shared_ptr<PPD> &ppd,
                                           const platform::Bundle *bundle) {
    CatalogPass pass(bundle, ppd);
    return rowOfEntry(entry, pass);
}

namespace {

TableRow rowOfEntry(const platform::PropertyList &entry, CatalogPass &pass) {
    auto text = [&entry](const char *key) { return entry.stringForKey(key); };
    const bool metric = Factory::isMetricValue(text("media-units"));
    TableRow row;
    // Shared by the lengths, tab measures and margins, which are all read as points and shown in
    // the unit of this entry.
    auto length = [&](const char *column, const char *key) {
        row[column] = pointCell(text(key), metric, pass);
    };
    auto plain = [&](const char *column, const char *key) { row[column] = Factory::cellForNoLocalizedString(text(key)); };
    row["pmc_tray"] = trayCell(text("media-input-tray-name").value_or(""), pass);
    plain("pmc_name", "media-id");
    plain("pmc_description", "media-comment");
    length("pmc_width", "media-x-dimension");
    length("pmc_length", "media-y-dimension");
    row["pmc_unit"] = Factory::cellForMmInchString(text("media-units"));

    // Paper size: a size of the PPD (or of the catalog's own) within the
    // tolerance, unless the operator sets the dimensions by hand.
    std::int64_t w = mcIntegerOfText(row["pmc_width"].stringValue().value_or(""));
    std::int64_t l = mcIntegerOfText(row["pmc_length"].stringValue().value_or(""));
    std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> size;
    if (!boolOfText(text("media-operator-intervention-for-custom-dimension").value_or(""))) {
        // Sorts the sides so that orientation does not matter: 792 by 612 and 612 by 792 both
        // search for 612000 by 792000. If either side does not fit in milli-points, no search is
        // made and the entry counts as custom.
        auto narrow = milliPoints(std::min(w, l)), wide = milliPoints(std::max(w, l));
        if (narrow && wide) size = pass.sizeWithWidth(*narrow, *wide);
    }
    if (size) {
        row["pmc_papersize"] = Cell(size->name(), size->localizedName());
    } else {
        const std::string custom = "pmc_papersize_custompapersize";
        row["pmc_papersize"] = Cell(custom, pass.localizedText(custom));
    }
    // Must follow the width and length columns, whose raw values it reads back from the row.
    row["pmc_width_length"] = dimensionCell(row["pmc_width"], row["pmc_length"], metric, pass);
    row["pmc_paper_direction"] = Factory::cellForOrientationValue(text("media-feed-edge"));
    row["pmc_mediaweight"] = weightCell(text("media-weight"), pass);
    MCText details = text("media-color-details");
    // The detailed colour wins when it has any text; an empty one counts as missing and gives way
    // to the plain colour.
    row["pmc_mediacolor"] = Factory::cellForColorString(details && !details->empty() ? details : text("media-color"));
    row["pmc_mediatype"] = Factory::cellForTypeString(text("media-type-details"), text("media-front-coating-detail"));
    row["pmc_mediafrontcoated"] = Factory::cellForCoatingString(text("media-front-coatings"));
    row["pmc_mediabackcoated"] = Factory::cellForCoatingString(text("media-back-coatings"));
    MCText sets = text("media-set-count");
    // A count of zero or less, or a missing one, gives an empty cell and not "notset". A positive
    // count keeps its original text.
    row["pmc_tab_number"] =
        Factory::cellForNoLocalizedString(sets && mcIntegerOfText(*sets) > 0 ? *sets : std::string());
    length("pmc_tab_offset", "media-tab-offset");
    length("pmc_tab_width", "media-tab-width");
    length("pmc_tab_length", "media-tab-extension");
    length("pmc_tab_shift", "media-tab-shift");
    row["pmc_edge_sensitive"] = Factory::cellForYesNoString(text("media-sensitive-edge"));
    row["pmc_side_sensitive"] = Factory::cellForYesNoString(text("media-sensitive-side"));
    row["pmc_enableduplex"] = Factory::cellForCanDuplexString(text("media-imagable-side"));
    // The "duplex" keys feed the long-edge columns and the "tumble" keys the short-edge ones, with
    // y as vertical and x as horizontal. A wrong pairing would compile and silently show the
    // margin under another heading.
    static const std::pair<const char *, const char *> margins[] = {
        {"pmc_vertical_margin_simplex", "media-print-registration-simplex-y"},
        {"pmc_horizontal_margin_simplex", "media-print-registration-simplex-x"},
        {"pmc_vertical_margin_frontside_longedge_duplex", "media-print-registration-duplex-front-y"},
        {"pmc_horizontal_margin_frontside_longedge_duplex", "media-print-registration-duplex-front-x"},
        {"pmc_vertical_margin_backside_longedge_duplex", "media-print-registration-duplex-back-y"},
        {"pmc_horizontal_margin_backside_longedge_duplex", "media-print-registration-duplex-back-x"},
        {"pmc_vertical_margin_frontside_shortedge_duplex", "media-print-registration-tumble-front-y"},
        {"pmc_horizontal_margin_frontside_shortedge_duplex", "media-print-registration-tumble-front-x"},
        {"pmc_vertical_margin_backside_shortedge_duplex", "media-print-registration-tumble-back-y"},
        {"pmc_horizontal_margin_backside_shortedge_duplex", "media-print-registration-tumble-back-x"}};
    for (const auto &m : margins) length(m.first, m.second);
    static const std::pair<const char *, const char *> profiles[] = {
        {"pmc_printerprofile_front_text", "media-color-profile-output-text-front"},
        {"pmc_printerprofile_front_photo", "media-color-profile-output-image-front"},
        {"pmc_printerprofile_front_line", "media-color-profile-output-line-art-front"},
        {"pmc_printerprofile_front_fill", "media-color-profile-output-smooth-shades-front"},
        {"pmc_printerprofile_back_text", "media-color-profile-output-text-back"},
        {"pmc_printerprofile_back_photo", "media-color-profile-output-image-back"},
        {"pmc_printerprofile_back_line", "media-color-profile-output-line-art-back"},
        {"pmc_printerprofile_back_fill", "media-color-profile-output-smooth-shades-back"}};
    for (const auto &p : profiles) plain(p.first, p.second);
    row["pmc_textured"] = Factory::cellForTextureString(text("media-texture"));
    row["pmc_holetype"] = holeTypeCell(text("media-hole-count"), pass);
    return row;
}

} // namespace

// Returns one name per row in row order, duplicates included, so positions match rows_. An entry
// without a media-id contributes "notset", the raw value its name cell was given.
std::vector<std::string> QV27T4W8_CLS_MCModel::validMediaNames() const {
    std::vector<std::string> names;
    for (const auto &row : rows_) {
        auto cell = row.find("pmc_name");
        names.push_back(cell != row.end() ? cell->second.stringValue().value_or("") : "");
    }
    return names;
}

// Compares exactly, including case, and rebuilds the name list on each call. Callers with many
// names to check can fetch validMediaNames once.
bool QV27T4W8_CLS_MCModel::isValidMediaName(const std::string &name) const {
    auto names = validMediaNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}
