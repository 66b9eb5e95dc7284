// The catalog half of Media: a media use described by one entry of the
// printer's media catalog, items "_mc" + N + "_" + key.
#include "Media.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"

#include <cstring>
#include <memory>

namespace nimbic_engine {

namespace {

#include "export/export_media.inc"

// In a profile field this text means that no single profile covers the whole side, which opens the
// way for the profiles of the individual object types.
const wchar_t kNone[] = L"None";
const wchar_t kTabStockType[] = L"TabStock";
// Used when a tab stock entry gives no tab height of its own.
const double kTabExtension = 36.0;

// A key the table lacks yields index 0, the slot that holds the catalog name. Keys passed to the
// record therefore have to be spelled exactly as in kCatalogRecord.
std::size_t recordIndex(const wchar_t *key) {
    for (std::size_t i = 0; i < sizeof kCatalogRecord / sizeof kCatalogRecord[0]; ++i)
        if (std::wcscmp(kCatalogRecord[i].key, key) == 0) return i;
    return 0;
}

} // namespace

const std::wstring &Media::media_catalog_value::operator[](const wchar_t *key) const {
    return texts[recordIndex(key)];
}

// Reads the whole entry into the record and returns false if a required text is empty. It reads on
// after the first gap, so the record is filled either way. jobPaper calls it with an empty prefix
// to test the job's entry by the same rule.
bool Media::readCatalogEntry(const std::wstring &prefix, const std::wstring &number,
                             media_catalog_value &record) {
    const wchar_t *function = L"Media::setMediacatalog";
    static_assert(sizeof kCatalogRecord / sizeof kCatalogRecord[0] == 39,
                  "the catalog record holds 39 texts");
    const std::wstring entry = L"_mc" + number + L"_";
    bool complete = true;
    for (std::size_t i = 0; i < record.texts.size(); ++i) {
        // Slot 0 is the exception: the name comes from the item of the media use or the job, not
        // from the entry. The others are named by number and key, so number "7" reads
        // "_mc7_weight" for the weight.
        record.texts[i] =
            item(i == 0 ? itemName(prefix, kCatalogName) : entry + kCatalogRecord[i].key, function);
        if (kCatalogRecord[i].required && record.texts[i].empty()) complete = false;
    }
    return complete;
}

// Stands in for an entry that cannot be used: the job's tray and weight, plain paper, and a size
// chosen by the caller's prefix. jobPaper and the FromJob methods reproduce this result for media
// uses that follow the job, so a change here has to be made there too.
void Media::writeCatalogFallBack(const std::wstring &sizePrefix) {
    setManualInputTray(L"");
    writeManualType(L"plain");
    setPrintSize(sizePrefix);
    setManualMediaWeight(L"");
}

void Media::setMediacatalog(std::wstring prefix) {
    const std::wstring number = item(itemName(prefix, kCatalogNumber), L"Media::setMediacatalog");
    media_catalog_value record;
    // The conversion gives 0 for an empty or non-numeric text, so those are rejected together with
    // 0 and negative numbers before any entry item is read.
    if (_wtoi(number.c_str()) < 1 || !readCatalogEntry(prefix, number, record)) {
        // The size still comes from the items of this media use, while tray and weight come from
        // the job.
        writeCatalogFallBack(prefix);
        return;
    }
    setMediaCatalogAttribute(record, prefix, L"_mc" + number + L"_");
}

// Writes a complete entry to the media object. The references taken below point into the record
// parameter, a copy that lives until the method returns.
void Media::setMediaCatalogAttribute(media_catalog_value record, std::wstring prefix,
                                     std::wstring entryPrefix) {
    const wchar_t *function = L"Media::setMediaCatalogAttribute";
    const std::wstring &unit = record[L"display_unit"];
    // Checked before anything is written, so an entry with another unit leaves no partial catalog
    // attributes behind. Unlike the fallback in setMediacatalog, this one takes the size from the
    // job as well.
    if (unit != L"3" && unit != L"4") {
        writeCatalogFallBack(L"");
        return;
    }
    m_jobIF->_SHEAF_setStringAttribute(m_media, "media-units",
                                       unit == L"3" ? "Inches" : "Millimeters", __FILE__, function,
                                       __LINE__);
    writeText("media-id", record.texts[0], function);
    setDimension(record, prefix);
    writeDouble("media-weight", _wtof(record[L"weight"].c_str()), function);
    setColor(entryPrefix);
    const std::wstring &type = record[L"type"];
    setMediacatalogTypes(type);
    const int ordered = _wtoi(record[L"ordered"].c_str());
    // A missing, zero or negative count leaves the attribute unset.
    if (ordered >= 1) writeInt("media-set-count", ordered, function);
    if (type == kTabStockType) {
        // The tab measures are stored in thousandths, so "36000" is written as 36. They are
        // written for tab stock alone.
        writeDouble("media-tab-offset", _wtof(record[L"tab_offset"].c_str()) / 1000.0, function);
        writeDouble("media-tab-width", _wtof(record[L"tab_width"].c_str()) / 1000.0, function);
        writeDouble("media-tab-extension", _wtof(record[L"tab_height"].c_str()) / 1000.0, function);
        writeDouble("media-tab-shift", _wtof(record[L"tab_shift"].c_str()) / 1000.0, function);
    }
    setMaximumMediaCatalogAttribute(record, entryPrefix);
}

// Keeps the short edge as x and the long edge as y, as keepDimensions does, and stores them for
// setMedia to return. Tab stock is recognised from the entry's type here, not from m_tabStock.
// With 612000 by 792000, a tab height of 18000 gives x 630, while an empty or zero one gives 612 +
// 36 = 648.
void Media::setDimension(media_catalog_value record, std::wstring) {
    const double a = _wtof(record[L"xfeed_dir"].c_str()) / 1000.0;
    const double b = _wtof(record[L"feed_dir"].c_str()) / 1000.0;
    double extra = 0;
    if (record[L"type"] == kTabStockType) {
        extra = _wtof(record[L"tab_height"].c_str()) / 1000.0;
        if (extra == 0) extra = kTabExtension;
    }
    // The size goes with the units written before it.
    const wchar_t *function = L"Media::setDimension";
    m_x = std::min(a, b) + extra;
    m_y = std::max(a, b);
    writeDouble("media-x-dimension", m_x, function);
    writeDouble("media-y-dimension", m_y, function);
}

// A colour from the table is written as its code alone. Any other is written as code 61 together
// with a details text that carries the colour's name.
void Media::setColor(std::wstring entryPrefix) {
    const wchar_t *function = L"Media::setColor";
    const std::wstring color = item(entryPrefix + L"color", function);
    for (const CatalogColorsRow &row : kCatalogColors)
        if (color == row.color) {
            writeInt("media-color", row.code, function);
            return;
        }
    writeInt("media-color", 61, function);
    writeText("media-color-details", L"velacrest:CustomMediaColor_" + color, function);
}

void Media::setMaximumMediaCatalogAttribute(media_catalog_value record, std::wstring entryPrefix) {
    const wchar_t *function = L"Media::setMaximumMediaCatalogAttribute";
    writeText("media-comment", record[L"description"], function);
    const std::wstring &type = record[L"type"];
    // For these two types the front coating is left unset even if the entry holds one; the back
    // coating is still written.
    if (type != L"Magnetic" && type != L"Metallic Pearl")
        setCoating(entryPrefix + L"front_coating", "media-front-coatings", type);
    setCoating(entryPrefix + L"back_coating", "media-back-coatings", type);
    setMediacatalogOrientation(record);
    setTexture(entryPrefix);
    setHoleType(entryPrefix);
    setMediaSensitiveSetting(record[L"edge_sensitive"], "media-sensitive-edge");
    setMediaSensitiveSetting(record[L"side_sensitive"], "media-sensitive-side");
    set2SidedAllowed(entryPrefix);
    for (const CatalogRegistrationsRow &row : kCatalogRegistrations)
        setMediacatalogRegistration(row.attribute, record[row.key]);
    const std::wstring &front = record[L"output_icc_profile_front"];
    const std::wstring &back = record[L"output_icc_profile_back"];
    setMediacatalogColorProfileAll(front, "media-color-profile-output-front");
    setMediacatalogColorProfileAll(back, "media-color-profile-output-back");
    // Each side has either one profile for all objects or separate ones. The side's common profile
    // is passed along so that the callee can skip the separate one unless the common one is
    // "None".
    for (const CatalogObjectProfilesRow &row : kCatalogObjectProfiles)
        setMediacatalogColorProfileIndiv(row.back ? back : front, record[row.key], row.attribute);
    const std::wstring &readOnly = record[L"read_only"];
    // "3" means yes and "4" means no, as in setMediaSensitiveSetting. Any other code leaves the
    // attribute unset, which differs from writing 0.
    if (readOnly == L"3") writeInt("media-read-only", 1, function);
    if (readOnly == L"4") writeInt("media-read-only", 0, function);
}

// The item is the entry prefix and the coating key.
void Media::setCoating(std::wstring coatingItem, const char *attribute, std::wstring) {
    const std::wstring code = item(coatingItem, L"Media::setCoating");
    for (const CatalogCoatingsRow &row : kCatalogCoatings)
        if (code == row.code) {
            writeInt(attribute, row.coating, L"Media::setCoating");
            return;
        }
}

// An orientation other than "SEF" or "LEF" leaves the feed edge unset.
void Media::setMediacatalogOrientation(media_catalog_value record) {
    const std::wstring &orientation = record[L"orientation"];
    if (orientation == L"SEF") writeInt("media-feed-edge", 2, L"Media::setMediacatalogOrientation");
    if (orientation == L"LEF") writeInt("media-feed-edge", 1, L"Media::setMediacatalogOrientation");
}

// As with coatings, an unknown code leaves the texture unset.
void Media::setTexture(std::wstring entryPrefix) {
    const std::wstring code = item(entryPrefix + L"textured", L"Media::setTexture");
    for (const CatalogTexturesRow &row : kCatalogTextures)
        if (code == row.code) {
            m_jobIF->_SHEAF_setStringAttribute(m_media, "media-texture", row.texture, __FILE__,
                                               L"Media::setTexture", __LINE__);
            return;
        }
}

void Media::setHoleType(std::wstring entryPrefix) {
    const std::wstring holes = item(entryPrefix + L"hole_type", L"Media::setHoleType");
    if (holes.empty()) return;
    // A non-numeric text converts to 0 and is written as no holes, whereas an empty item was
    // already left out above. -1 is the lowest value passed on.
    const int count = _wtoi(holes.c_str());
    if (count >= -1) writeInt("media-hole-count", count, L"Media::setHoleType");
}

void Media::setMediaSensitiveSetting(std::wstring code, const char *attribute) {
    if (code == L"3") writeInt(attribute, 1, L"Media::setMediaSensitiveSetting");
    if (code == L"4") writeInt(attribute, 0, L"Media::setMediaSensitiveSetting");
}

// Maps "4" to 3, "3" to 2 and "2" to 1; any other code writes nothing.
void Media::set2SidedAllowed(std::wstring entryPrefix) {
    const wchar_t *function = L"Media::set2SidedAllowed";
    const std::wstring sides = item(entryPrefix + L"can_duplex", function);
    // "2" is both the back side and "not set"; it is written as the back.
    if (sides == L"4") writeInt("media-imagable-side", 3, function);
    if (sides == L"3") writeInt("media-imagable-side", 2, function);
    if (sides == L"2") writeInt("media-imagable-side", 1, function);
}

// An empty text leaves the attribute unset, while "0" is written as 0. Values are in thousandths,
// so "1500" becomes 1.5.
void Media::setMediacatalogRegistration(const char *attribute, std::wstring text) {
    if (text.empty()) return;
    writeDouble(attribute, _wtof(text.c_str()) / 1000.0, L"Media::setMediacatalogRegistration");
}

// The counterpart of setMediacatalogColorProfileIndiv: one writes for any profile but "None", the
// other only for "None", so a side never gets both kinds.
void Media::setMediacatalogColorProfileAll(std::wstring profile, const char *attribute) {
    if (profile != kNone) writeText(attribute, profile, L"Media::setMediacatalogColorProfileAll");
}

void Media::setMediacatalogColorProfileIndiv(std::wstring allObjects, std::wstring profile,
                                             const char *attribute) {
    if (allObjects == kNone)
        writeText(attribute, profile, L"Media::setMediacatalogColorProfileIndiv");
}

// Takes the code from the record rather than from an item, and maps "3" to 1, "4" to 3 and "5" to
// 5. The 0 marks any other code and is never written.
void Media::setMediacatalogCoated(media_catalog_value record) {
    const std::wstring &code = record[L"front_coating"];
    const int coating = code == L"3" ? 1 : code == L"4" ? 3 : code == L"5" ? 5 : 0;
    if (coating != 0) writeInt("media-front-coatings", coating, L"Media::setMediacatalogCoated");
}

// The prefix is joined directly to the key, without itemName, so an empty one reads "stock_type".
// Any value but "4" leaves the stock unset.
void Media::setStockType(std::wstring prefix) {
    if (item(prefix + L"stock_type", L"Media::setStockType") == L"4")
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-stock", "Bond", __FILE__,
                                           L"Media::setStockType", __LINE__);
}

} // namespace nimbic_engine
