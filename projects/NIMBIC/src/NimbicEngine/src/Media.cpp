/*
 * Builds one media object from job items and hands it to a parent object. The constructor creates
 * the object, setMedia fills it, and setMediaObject attaches it, after which the destructor no
 * longer destroys it. setMedia takes either the catalog route or the manual one, where tray, type,
 * size and weight are each looked up in tables and written as attributes. An empty prefix means
 * the job's own paper; any other prefix names a media use, which can fall back to the job's
 * values. The type step can set m_tabStock, which the size step reads, so their order matters.
 */
#include "Media.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "ReferenceItem.h"

#include <algorithm>
#include <memory>

namespace nimbic_engine {

namespace {

#include "export/export_media.inc"

// An item with this value hands the choice to the job's paper. With an empty prefix there is
// nothing further to fall back to, so the setters below then write no attribute for it.
const wchar_t kUseJobSetting[] = L"use_job_setting";
const wchar_t kManual[] = L"manual";
const wchar_t kPaperCatalog[] = L"papercatalog";
const wchar_t kTabStock[] = L"tabstock";
// Put in front of a type name that the tables do not hold, both in the manual mode and in the
// details text.
const wchar_t kCustomType[] = L"velacrest:CustomMediaType_";
const double kTabExtension = 36.0; // points a tab adds to the short edge

// Item names by role: the job's own paper, and behind a media use's prefix.
const wchar_t *const kJobItems[] = {L"inputtray_type",
                                    L"standardpages_inputtray",
                                    L"standardpages_mediatype",
                                    L"printsize",
                                    L"paper_weight",
                                    L"paper_weight_printer_setting",
                                    L"_job_mediacatalog_name",
                                    L"_job_mediacatalog_name_number"};
// Runs parallel to kJobItems: itemName indexes both arrays with the same Role, so an entry added,
// removed or moved in one needs the same change in the other and in the enum.
const wchar_t *const kPrefixedItems[] = {L"input_type",
                                         L"input_tray",
                                         L"input_mediatype",
                                         L"input_printsize",
                                         L"input_paper_weight",
                                         L"input_paper_weight_setting",
                                         L"input_mediacatalog_name",
                                         L"input_mediacatalog_name_number"};

// Linear search on the row's value field, exact and case-sensitive. The first matching row wins,
// and null means the table has no such value, which callers use to pick their fallback.
template <typename Row, std::size_t N>
const Row *find(const Row (&table)[N], const std::wstring &key) {
    for (const Row &row : table)
        if (key == row.value) return &row;
    return nullptr;
}

} // namespace

// The object is created here without a parent. m_x and m_y start at 0 and keep that value until a
// size is written, so setMedia can hand back 0 by 0.
Media::Media(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
             boost::shared_ptr<ReferenceItem> reference)
    : m_media(nullptr), m_tabStock(false), m_x(0), m_y(0), m_status(status), m_jobIF(items),
      m_referenceItem(reference), m_attached(false) {
    m_jobIF->_SHEAF_newMedia(&m_media, nullptr, __FILE__, L"Media::Media", __LINE__);
}

// Destroys the object only while this class still owns it. Once setMediaObject has succeeded the
// parent holds it, and destroying it here would leave the parent with a dead object.
Media::~Media() {
    if (!m_attached && m_media != nullptr) m_jobIF->_destroy(m_media);
}

// Index 0, for example, gives "inputtray_type" for the job, while a prefix of "cover_" gives
// "cover_input_type". The prefix is joined as it stands, so it has to bring its own separator.
std::wstring Media::itemName(const std::wstring &prefix, Role role) {
    return prefix.empty() ? std::wstring(kJobItems[role]) : prefix + kPrefixedItems[role];
}

std::wstring Media::item(const std::wstring &name, const wchar_t *function) {
    return readItem(*m_jobIF, name, function, __LINE__);
}

void Media::writeText(const char *attribute, const std::wstring &text, const wchar_t *function) {
    // The converted text is an array owned by this function and released on return. If the
    // conversion yields null, the attribute is left unwritten.
    const std::unique_ptr<char[]> narrow(JobIF::getMultiByteValue(text.c_str()));
    if (narrow)
        m_jobIF->_SHEAF_setStringAttribute(m_media, attribute, narrow.get(), __FILE__, function,
                                           __LINE__);
}

void Media::writeInt(const char *attribute, int value, const wchar_t *function) {
    m_jobIF->_SHEAF_setIntegerAttribute(m_media, attribute, value, __FILE__, function, __LINE__);
}

void Media::writeDouble(const char *attribute, double value, const wchar_t *function) {
    m_jobIF->_SHEAF_setDoubleAttribute(m_media, attribute, value, __FILE__, function, __LINE__);
}

// Sorts the two lengths so that x is the short edge and y the long one, whichever way round they
// arrive. The extra length goes on the short edge after the sorting: 792 by 612 with 36 extra
// becomes x 648 and y 792. The units text is only a label written beside the numbers; it converts
// nothing, and null leaves it out.
void Media::keepDimensions(double a, double b, double extraX, const char *units) {
    const wchar_t *function = L"Media::keepDimensions";
    m_x = std::min(a, b) + extraX;
    m_y = std::max(a, b);
    writeDouble("media-x-dimension", m_x, function);
    writeDouble("media-y-dimension", m_y, function);
    if (units != nullptr)
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-units", units, __FILE__, function,
                                           __LINE__);
}

// Fills the object for one media use and returns the kept size through x and y. Call it before
// setMediaObject, since the attributes are written to m_media directly.
void Media::setMedia(const std::wstring &prefix, double &x, double &y) {
    const std::wstring sourceItem = itemName(prefix, kPaperSource);
    const std::wstring source = item(sourceItem, L"Media::setMedia");
    if (source == kPaperCatalog) {
        setMediacatalog(prefix);
    } else {
        // The media type goes first: it may make the sizes tab stock.
        setManualInputTray(prefix);
        setManualMediaType(prefix);
        setPrintSize(prefix);
        setManualMediaWeight(prefix);
        // A source that is neither the catalog nor manual is still handled as manual, and is
        // logged only after the values have been written.
        if (source != kManual) logValueError(L"Media::setMedia", __LINE__, sourceItem, source);
    }
    x = m_x;
    y = m_y;
}

// Passes ownership to the parent, at most once. A call after a successful attach, or without an
// object, changes nothing and returns the current job status instead of a result of its own.
int Media::setMediaObject(sheaf_int_object_s *&parent, const char *attribute) {
    if (m_attached || m_media == nullptr) return m_status->getNimbicStatus();
    const int result = m_jobIF->_SHEAF_setObjectAttribute(parent, attribute, m_media, __FILE__,
                                                          L"Media::setMediaObject", __LINE__);
    // Ownership moves only on success. After a failure the destructor still destroys the object,
    // and the call can be repeated.
    if (result == SHEAF_OK) m_attached = true;
    return result;
}

// Clears ok for a null or empty text but never sets it to true, so one flag can collect the
// outcome of several checks. The caller has to start it as true.
int Media::checkItemValue(const wchar_t *text, bool &ok) {
    if (text != nullptr && text[0] != L'\0') return 1;
    ok = false;
    return 0;
}

// Tries the tray table first, then the job. The recursion is one level deep at most, because a
// call with an empty prefix never calls itself again.
void Media::setManualInputTray(std::wstring prefix) {
    const wchar_t *function = L"Media::setManualInputTray";
    const std::wstring trayItem = itemName(prefix, kInputTray);
    const std::wstring value = item(trayItem, function);
    if (const InputTraysRow *row = find(kInputTrays, value)) {
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-input-tray-name", row->keyword, __FILE__,
                                           function, __LINE__);
    } else if (value == kUseJobSetting) {
        if (!prefix.empty()) setManualMediaInputTrayFromJob();
    } else if (!prefix.empty()) {
        // An unknown tray of a media use takes the job's manual tray items directly, without
        // asking jobPaper whether the job uses the catalog.
        setManualInputTray(L"");
        logValueError(function, __LINE__, trayItem, value);
    } else {
        // The job's own paper has no further fallback, so an unknown tray becomes automatic
        // selection.
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-input-tray-name", "AutoSelect", __FILE__,
                                           function, __LINE__);
        logValueError(function, __LINE__, trayItem, value);
    }
}

// Writes a type from the manual table and does nothing for a value the table lacks. It is separate
// from setManualMediaType so that the catalog fallbacks can write "plain" without reading an item.
void Media::writeManualType(const wchar_t *value) {
    const ManualMediaTypesRow *row = find(kManualMediaTypes, value);
    if (row == nullptr) return;
    // Must happen before the size is written: setPrintSizeAttribute and setManualMediaSizeFromJob
    // read this flag to decide whether the short edge grows by kTabExtension.
    if (row->value == std::wstring(kTabStock)) m_tabStock = true;
    // The details and extra attributes are keyed by catalog type names, so the manual name is
    // translated first. An empty translation means that only the manual mode is written.
    const std::wstring catalogType = convertManual2CustomMediaType(value);
    if (!catalogType.empty()) setMediacatalogTypes(catalogType);
    m_jobIF->_SHEAF_setStringAttribute(m_media, "media-type-manual-mode", row->manualMode, __FILE__,
                                       L"Media::setManualMediaType", __LINE__);
}

// A value from the table is written as such, "use_job_setting" follows the job, and any other text
// counts as the name of a custom type. An empty item writes no type at all.
void Media::setManualMediaType(std::wstring prefix) {
    const std::wstring value = item(itemName(prefix, kMediaType), L"Media::setManualMediaType");
    if (find(kManualMediaTypes, value) != nullptr) {
        writeManualType(value.c_str());
    } else if (value == kUseJobSetting) {
        if (!prefix.empty()) setManualMediaTypeFromJob();
    } else if (!value.empty()) {
        setManualCustomMediaType(value);
    }
}

// Returns an empty string for a value outside the table, the same result as for a row whose
// catalog type is empty.
std::wstring Media::convertManual2CustomMediaType(std::wstring value) {
    const ManualMediaTypesRow *row = find(kManualMediaTypes, value);
    return row != nullptr ? row->catalogType : L"";
}

void Media::setManualCustomMediaType(std::wstring value) {
    const wchar_t *function = L"Media::setManualCustomMediaType";
    // "userdefined" is a pointer to another item that holds the real name; any other value is
    // already the name.
    const std::wstring name = value == L"userdefined" ? item(L"custom_mediatype", function) : value;
    writeText("media-type-manual-mode", kCustomType + name, function);
    setMediacatalogTypes(name);
}

// Serves both routes: the manual one after translating its type, the catalog one with the entry's
// type as read. A type without a details row gets a details text built from kCustomType and its
// name.
void Media::setMediacatalogTypes(std::wstring catalogType) {
    const wchar_t *function = L"Media::setMediacatalogTypes";
    const CatalogTypeDetailsRow *details = nullptr;
    for (const CatalogTypeDetailsRow &row : kCatalogTypeDetails)
        if (catalogType == row.type) {
            details = &row;
            break;
        }
    if (details != nullptr)
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-type-details", details->details,
                                           __FILE__, function, __LINE__);
    else
        writeText("media-type-details", kCustomType + catalogType, function);
    // This loop runs on after a match, since a type may have several rows, one for each further
    // attribute it implies. The row says whether its value is written as a double or an integer.
    for (const CatalogTypeExtrasRow &row : kCatalogTypeExtras) {
        if (catalogType != row.type) continue;
        if (row.asDouble)
            writeDouble(row.attribute, row.value, function);
        else
            writeInt(row.attribute, row.value, function);
    }
}

// Checks the fixed sizes, then the custom sizes, then the document's size, and only then the
// job's. For the job's own paper an unknown size is logged and the dimensions stay unset.
void Media::setPrintSize(std::wstring prefix) {
    const wchar_t *function = L"Media::setPrintSize";
    const std::wstring sizeItem = itemName(prefix, kPrintSize);
    const std::wstring value = item(sizeItem, function);
    if (const PrintSizesRow *row = find(kPrintSizes, value)) {
        setPrintSizeAttribute(row->width, row->height, row->units, prefix);
    } else if (const CustomSizesRow *custom = find(kCustomSizes, value)) {
        // The custom size items are shared by the whole job; the row's suffix selects among them
        // and the prefix of the media use plays no part.
        setCustomPaperSizeWithAllJobSetting(custom->suffix);
    } else if (value == L"same_as_document_size") {
        setPrintSizeExtended(prefix);
    } else if (!prefix.empty()) {
        // "use_job_setting", and any size the table lacks, take the job's.
        setManualMediaSizeFromJob();
    } else if (value != kUseJobSetting) {
        logValueError(function, __LINE__, sizeItem, value);
    }
}

void Media::setPrintSizeAttribute(double width, double height, const char *units, std::wstring) {
    // The tab length is added only if the type step has already marked the media as tab stock: 612
    // by 792 is then kept as 648 by 792.
    keepDimensions(width, height, m_tabStock ? kTabExtension : 0.0, units);
}

// With fewer than two pages per sheet no size is written and m_x and m_y stay as they were.
// Otherwise a locale of "mm" gives 595 by 842 and any other gives 612 by 792; the numbers are
// points in both cases, and the unit is only the label.
void Media::setPrintSizeExtended(std::wstring prefix) {
    if (m_referenceItem->getCommonNupSettingInt() < 2) return;
    if (m_jobIF->getLocaleInformation() == L"mm")
        setPrintSizeAttribute(595, 842, "Millimeters", prefix);
    else
        setPrintSizeAttribute(612, 792, "Inches", prefix);
}

// Turns a custom size into points and keeps the entered unit as the label. Item names are built
// from parts: a suffix of "2" with unit "inch" would read "custompapersize2_width_inch". The
// operator flag is written for every custom size, whatever its unit.
void Media::setCustomPaperSizeWithAllJobSetting(std::wstring suffix) {
    const wchar_t *function = L"Media::setCustomPaperSizeWithAllJobSetting";
    const std::wstring base = L"custompapersize" + suffix;
    const std::wstring unitItem = base + L"_unit";
    const std::wstring unit = item(unitItem, function);
    writeInt("media-operator-intervention-for-custom-dimension", 1, function);
    auto length = [&](const wchar_t *side, const wchar_t *word) {
        // An empty or non-numeric text converts to 0, so a missing length gives a zero dimension
        // rather than an error.
        return _wtof(item(base + side + word, function).c_str());
    };
    // An imported custom size keeps its unit for display and its lengths in
    // points; without lengths in its unit, those points are the size.
    const bool inPoints = (unit == L"inch" || unit == L"mm") &&
                          item(base + L"_width_" + unit, function).empty() &&
                          item(base + L"_length_" + unit, function).empty() &&
                          !item(base + L"_width_point", function).empty();
    // This test has to come before the plain inch branch, which would otherwise read the empty
    // inch items as 0.
    if (inPoints) {
        setPrintSizeAttribute(length(L"_width_", L"point"), length(L"_length_", L"point"),
                              unit == L"inch" ? "Inches" : "Millimeters", L"");
    } else if (unit == L"inch") {
        setPrintSizeAttribute(roundToThousandths(length(L"_width_", L"inch") * kPointsPerInch),
                              roundToThousandths(length(L"_length_", L"inch") * kPointsPerInch),
                              "Inches", L"");
    } else if (unit == L"point") {
        setPrintSizeAttribute(length(L"_width_", L"point"), length(L"_length_", L"point"), "Points",
                              L"");
    } else {
        // Millimetres are also the fallback for an unknown unit, which is converted in the same
        // way and then logged.
        setPrintSizeAttribute(roundToThousandths(length(L"_width_", L"mm") * kPointsPerMillimetre),
                              roundToThousandths(length(L"_length_", L"mm") * kPointsPerMillimetre),
                              "Millimeters", L"");
        if (unit != L"mm") logValueError(function, __LINE__, unitItem, unit);
    }
}

void Media::setManualMediaWeight(std::wstring prefix) {
    const wchar_t *function = L"Media::setManualMediaWeight";
    const std::wstring settingItem = itemName(prefix, kWeightSetting);
    const std::wstring setting = item(settingItem, function);
    if (setting == L"usersetting") {
        const double weight = _wtof(item(itemName(prefix, kWeight), function).c_str());
        // A weight of 0, which is also what an empty or unreadable text converts to, is written as
        // -1.
        writeDouble("media-weight", weight == 0 ? -1.0 : weight, function);
        return;
    }
    // The weight is left unwritten here, so no number from the job overrides the printer.
    if (setting == L"printer_setting") return;
    if (setting != kUseJobSetting) logValueError(function, __LINE__, settingItem, setting);
    // An unknown setting of a media use takes the job's weight after being logged. For the job
    // itself it is only logged.
    if (!prefix.empty()) setManualMediaWeightFromJob();
}

// Classifies the job's paper: 0 for manual, 1 for a usable catalog entry, 2 for a catalog entry
// that cannot be used. The tests for 2 match those that send setMediacatalog and
// setMediaCatalogAttribute to their fallback, and must stay in step with them, or a media use
// would differ from the job paper it follows. The number is filled in only for 1 and 2.
int Media::jobPaper(std::wstring &number) {
    const wchar_t *function = L"Media::jobPaper";
    if (item(kJobItems[kPaperSource], function) != kPaperCatalog) return 0;
    number = item(kJobItems[kCatalogNumber], function);
    media_catalog_value record;
    if (_wtoi(number.c_str()) < 1 || !readCatalogEntry(L"", number, record)) return 2;
    const std::wstring &unit = record[L"display_unit"];
    return unit == L"3" || unit == L"4" ? 1 : 2;
}

// A media use that takes the job's paper follows it as the job's paper was
// written: manual values, the catalog entry, or the manual values the job
// fell back to when its entry could not be used.

void Media::setManualMediaInputTrayFromJob() {
    std::wstring number;
    // The catalog route writes no tray name, so a media use following an entry asks for automatic
    // selection. In the other two cases the job's manual tray applies.
    if (jobPaper(number) == 1)
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-input-tray-name", "AutoSelect", __FILE__,
                                           L"Media::setManualMediaInputTrayFromJob", __LINE__);
    else
        setManualInputTray(L"");
}

void Media::setManualMediaTypeFromJob() {
    const wchar_t *function = L"Media::setManualMediaTypeFromJob";
    std::wstring number;
    const int paper = jobPaper(number);
    if (paper == 0) {
        setManualMediaType(L"");
        return;
    }
    // Same type that writeCatalogFallBack gives the job's paper when its entry is unusable.
    if (paper == 2) {
        writeManualType(L"plain");
        return;
    }
    const std::wstring type = item(L"_mc" + number + L"_type", function);
    if (type.empty()) return;
    const JobCatalogTypesRow *row = nullptr;
    for (const JobCatalogTypesRow &r : kJobCatalogTypes)
        if (type == r.type) {
            row = &r;
            break;
        }
    // A type missing from the table is passed on by name in both attributes, so they agree with
    // each other.
    if (row == nullptr) {
        writeText("media-type-manual-mode", kCustomType + type, function);
        writeText("media-type-details", kCustomType + type, function);
        return;
    }
    // Needed by setManualMediaSizeFromJob, which setMedia reaches only after this step.
    if (type == L"TabStock") m_tabStock = true;
    m_jobIF->_SHEAF_setStringAttribute(m_media, "media-type-manual-mode", row->manualMode, __FILE__,
                                       function, __LINE__);
    if (row->details != nullptr)
        m_jobIF->_SHEAF_setStringAttribute(m_media, "media-type-details", row->details, __FILE__,
                                           function, __LINE__);
}

// Cases 0 and 2 read the job's manual size. Only a usable entry gives its own dimensions, with the
// tab length taken from kTabExtension.
void Media::setManualMediaSizeFromJob() {
    const wchar_t *function = L"Media::setManualMediaSizeFromJob";
    std::wstring number;
    if (jobPaper(number) != 1) {
        setPrintSize(L"");
        return;
    }
    const std::wstring entry = L"_mc" + number + L"_";
    if (item(entry + L"media_size", function) == L"custompapersize")
        writeInt("media-operator-intervention-for-custom-dimension", 1, function);
    // Entry lengths are stored in thousandths of a point: "612000" becomes 612. Which of the two
    // directions is longer does not matter, since keepDimensions sorts them.
    const double a = _wtof(item(entry + L"xfeed_dir", function).c_str()) / 1000.0;
    const double b = _wtof(item(entry + L"feed_dir", function).c_str()) / 1000.0;
    const std::wstring unit = item(entry + L"display_unit", function);
    keepDimensions(a, b, m_tabStock ? kTabExtension : 0.0,
                   unit == L"3"   ? "Inches"
                   : unit == L"4" ? "Millimeters"
                                  : "Points");
}

void Media::setManualMediaWeightFromJob() {
    const wchar_t *function = L"Media::setManualMediaWeightFromJob";
    std::wstring number;
    if (jobPaper(number) != 1) {
        setManualMediaWeight(L"");
        return;
    }
    const double weight = _wtof(item(L"_mc" + number + L"_weight", function).c_str());
    // As in the manual route, a weight of 0 is written as -1.
    writeDouble("media-weight", weight == 0 ? -1.0 : weight, function);
}

} // namespace nimbic_engine
