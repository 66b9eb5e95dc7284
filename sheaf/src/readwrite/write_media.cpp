/*
 * write_media.cpp - media resources: every media of a ticket becomes one
 * Media resource, written the first time an equal media is met and named
 * "Media0", "Media1" ... in that order, with a MediaRef under every element
 * that refers to it; the used amount as a resource audit; and the ICC
 * profiles of the media as operations of ColorSpaceConversionParams.
 *
 * Media already written are found through an index by identity and by a
 * few telling attributes, so each media costs a handful of comparisons
 * however many distinct media the document holds.
 */
#include "rw_internal.h"
#include "sheaf_jdf_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

using namespace sheaf::rw;

namespace {

constexpr int kAllocationError = -99;
constexpr int kGrowthError = -105;
const char kNotSetTimeStamp[] = "0000-00-00T00:00:00+00:00";

/* Attributes that tell media apart; equal media agree on all of them. */
const char *const kMediaKeyAttributes[] = {"media-name", "media-id", "media-x-dimension",
                                           "media-y-dimension", "media-weight", "media-type-details",
                                           "media-color"};

/* The media written so far, by identity and by their key text. */
struct MediaIndex {
    std::unordered_map<const sheaf_int_object_s *, int> byObject;
    std::unordered_map<std::string, std::vector<int>> byKey;
};

MediaIndex *indexOf(jdf_template_info_s *c) {
    if (!c->mediaIndex) c->mediaIndex = new (std::nothrow) MediaIndex;
    return static_cast<MediaIndex *>(c->mediaIndex);
}

/* A number of the key, exact: the bits of the double, -0 as 0. Media whose
 * numbers differ only in NaN's bits never compare equal anyway. */
void appendNumber(std::string *key, double d) {
    if (d == 0) d = 0.0;
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    key->append(text);
}

/* The key part of one attribute read in place; false when only get can tell. */
bool keyInPlace(std::string *key, sheaf_int_object_s *media, const char *name) {
    const sheaf_attr_info_s *row = nullptr;
    void *data = nullptr;
    if (!sheaf::findRow(media, name, &row, &data)) return false;
    if (!row) {
        *key += '|';
        return true;
    }
    const char *field = static_cast<const char *>(data) + row->field;
    switch (sheaf::vtype(row->value_type)) {
    case sheaf::VType::Integer:
        *key += std::to_string(*reinterpret_cast<const int32_t *>(field));
        break;
    case sheaf::VType::Double:
        appendNumber(key, *reinterpret_cast<const double *>(field));
        break;
    case sheaf::VType::String: {
        if (getControlCharacterDecodingFlag()) return false;
        void *const *list = *reinterpret_cast<void *const *const *>(field);
        int count = 0;
        while (list && list[count])
            ++count;
        if (count == 0) {
            *key += '|';
            return true;
        }
        if (count == 1) *key += static_cast<const char *>(list[0]);
        else *key += "#" + std::to_string(count);
        break;
    }
    default:
        return false;
    }
    *key += '|';
    return true;
}

/* The key text: the key attributes' values; numbers exact, -0 as 0. */
std::string mediaKey(sheaf_int_object_s *media) {
    std::string key;
    for (const char *name : kMediaKeyAttributes) {
        if (keyInPlace(&key, media, name)) continue;
        Attr a(media, name);
        sheaf_int_attr_s *attr = a.get();
        if (!attr || attr->count == 0) {
            key += "|";
            continue;
        }
        int i = 0;
        double d = 0;
        if (sheaf::firstInt(attr, &i)) {
            key += std::to_string(i);
        } else if (sheaf::firstDouble(attr, &d)) {
            appendNumber(&key, d);
        } else if (attr->count == 1 && sheaf::firstString(attr)) {
            key += sheaf::firstString(attr);
        } else {
            key += "#" + std::to_string(attr->count);
        }
        key += '|';
    }
    return key;
}

/* The number of the first written media equal to this one, or -1. */
int findMedia(jdf_template_info_s *c, sheaf_int_object_s *media) {
    MediaIndex *index = indexOf(c);
    if (!index) {
        for (int i = 0; i < c->mediaReferenceCount; ++i)
            if (c->mediaReferences[i] && mediaEquals(c->mediaReferences[i]->media, media))
                return c->mediaReferences[i]->number;
        return -1;
    }
    auto same = index->byObject.find(media);
    if (same != index->byObject.end()) return same->second;
    auto bucket = index->byKey.find(mediaKey(media));
    if (bucket == index->byKey.end()) return -1;
    for (int number : bucket->second) {
        media_reference_t *entry = c->mediaReferences[number];
        if (entry && mediaEquals(entry->media, media)) {
            index->byObject.emplace(media, entry->number);
            return entry->number;
        }
    }
    return -1;
}

/* Room for one more entry; false when the array cannot grow. */
bool reserveEntry(jdf_template_info_s *c) {
    if (c->mediaReferenceCount < c->mediaReferenceCapacity) return true;
    int32_t room = c->mediaReferenceCapacity ? c->mediaReferenceCapacity * 2 : 4;
    void *grown = std::realloc(c->mediaReferences, sizeof(media_reference_t *) * static_cast<size_t>(room));
    if (!grown) return false;
    c->mediaReferences = static_cast<media_reference_t **>(grown);
    for (int32_t i = c->mediaReferenceCapacity; i < room; ++i)
        c->mediaReferences[i] = nullptr;
    c->mediaReferenceCapacity = room;
    return true;
}

void put(DOMElement *element, const char *name, const char *value) {
    if (element && value) traceParserError(setAttr(element, name, value));
}

void put(DOMElement *element, const char *name, const std::string &value) {
    put(element, name, value.c_str());
}

std::string pair(const char *format, double x, double y) {
    return formatDouble(format, x) + ' ' + formatDouble(format, y);
}

std::string dateTimeText(sheaf_int_object_s *media, const char *name) {
    auto *dt = static_cast<sheaf_int_date_time_s *>(firstObject(media, name));
    char text[SHEAF_DATE_TIME_TEXT_SIZE];
    return dt && toStringDateTime(text, dt) ? std::string(text) : std::string();
}

/* A child of the media written as a comment; a value without a text is
 * reported as the comment it could not make. */
void comment(DOMElement *element, const char *text, const char *name) {
    if (!addComment(element, text, nullptr, name) && !text)
        sheaf_trace("parser_error %i, \n", SHEAF_ERR_NAME_MISSING);
}

/* A double of the media as the writer reads it: its value, or fallback
 * when it is not set. */
double doubleOr(sheaf_int_object_s *media, const char *name, double fallback) {
    double v = 0;
    return doubleValue(media, name, &v) ? v : fallback;
}

/* "x y" of a pair of doubles when either is set, the other as 0. */
void eitherPair(DOMElement *element, const char *name, sheaf_int_object_s *media, const char *x,
                const char *y, const char *format) {
    double vx = 0, vy = 0;
    bool hx = doubleValue(media, x, &vx), hy = doubleValue(media, y, &vy);
    if (hx || hy) put(element, name, pair(format, hx ? vx : 0, hy ? vy : 0));
}

void keyword(DOMElement *element, const char *name, sheaf_int_object_s *media, const char *attribute,
             const char *(*lookup)(int)) {
    int v = 0;
    if (intValue(media, attribute, &v)) put(element, name, lookup(v));
}

void text(DOMElement *element, const char *name, sheaf_int_object_s *media, const char *attribute,
          const char *(*lookup)(const char *) = nullptr) {
    std::string v;
    if (stringValue(media, attribute, &v)) put(element, name, lookup ? lookup(v.c_str()) : v.c_str());
}

void number(DOMElement *element, const char *name, sheaf_int_object_s *media, const char *attribute) {
    double v = 0;
    if (doubleValue(media, attribute, &v)) put(element, name, formatDouble("%e", v));
}

void tabDimensions(sheaf_int_object_s *media, DOMElement *element) {
    constexpr double kNotSet = -1;
    int collation = 0;
    intValue(media, "media-tab-set-collation-order", &collation);
    double extension = doubleOr(media, "media-tab-extension", kNotSet);
    double offset = doubleOr(media, "media-tab-offset", kNotSet);
    double width = doubleOr(media, "media-tab-width", kNotSet);
    double shift = doubleOr(media, "media-tab-shift", kNotSet);
    auto given = [](double v) { return v != kNotSet; }; /* NaN counts as given */
    if (collation == 0 && !given(extension) && !given(offset) && !given(width) && !given(shift))
        return;
    DOMElement *tabs = appendElement(element, "TabDimensions");
    if (!tabs) return;
    if (collation != 0) put(tabs, "TabSetCollationOrder", getCollationOrderString(collation));
    if (given(extension)) put(tabs, "TabExtensionDistance", formatDouble("%e", extension));
    if (given(offset)) put(tabs, "TabOffset", formatDouble("%e", offset));
    if (given(width)) put(tabs, "TabWidth", formatDouble("%e", width));
    if (given(shift)) put(tabs, "velacrest:TabShift", formatDouble("%e", shift));
}

void mediaType(sheaf_int_object_s *media, DOMElement *element) {
    std::string details;
    if (!stringValue(media, "media-type-details", &details)) return;
    const char *jdf = getMediaTypeString(details.c_str());
    if (!jdf) return;
    if (std::strcmp(jdf, "Transparency") == 0) {
        put(element, "MediaType", "Transparency");
    } else if (std::strcmp(jdf, "velacrest:PlasticFolder") == 0) {
        put(element, "MediaType", "Transparency");
        put(element, "MediaTypeDetails", jdf);
    } else {
        put(element, "MediaTypeDetails", jdf);
        put(element, "MediaType", "Paper");
    }
}

bool noParents(DOMElement **parents) { return !parents || !parents[0]; }

/* An output or input profile of the media and where its operation goes. */
struct Profile {
    const char *attribute;
    const char *sourceCS;
    const char *sourceObjects;
};
const Profile kBackProfiles[] = {
    {"media-color-profile-output-back", nullptr, "All"},
    {"media-color-profile-output-text-back", nullptr, "Text"},
    {"media-color-profile-output-line-art-back", nullptr, "LineArt"},
    {"media-color-profile-output-smooth-shades-back", nullptr, "SmoothShades"},
    {"media-color-profile-output-image-back", nullptr, "ImagePhotographic"},
};
const Profile kFrontProfiles[] = {
    {"media-color-profile-output-front", nullptr, "All"},
    {"media-color-profile-output-text-front", nullptr, "Text"},
    {"media-color-profile-output-line-art-front", nullptr, "LineArt"},
    {"media-color-profile-output-smooth-shades-front", nullptr, "SmoothShades"},
    {"media-color-profile-output-image-front", nullptr, "ImagePhotographic"},
};
const Profile kInputProfiles[] = {
    {"media-color-profile-input-cmyk", "ICCCMYK", "All"},
    {"media-color-profile-input-cmyk-image", "ICCCMYK", "ImagePhotographic"},
    {"media-color-profile-input-cmyk-line-art", "ICCCMYK", "LineArt"},
    {"media-color-profile-input-cmyk-smooth-shades", "ICCCMYK", "SmoothShades"},
    {"media-color-profile-input-cmyk-text", "ICCCMYK", "Text"},
    {"media-color-profile-input-gray", "ICCGray", "All"},
    {"media-color-profile-input-gray-image", "ICCGray", "ImagePhotographic"},
    {"media-color-profile-input-gray-line-art", "ICCGray", "LineArt"},
    {"media-color-profile-input-gray-smooth-shades", "ICCGray", "SmoothShades"},
    {"media-color-profile-input-gray-text", "ICCGray", "Text"},
    {"media-color-profile-input-rgb", "ICCRGB", "All"},
    {"media-color-profile-input-rgb-image", "ICCRGB", "ImagePhotographic"},
    {"media-color-profile-input-rgb-line-art", "ICCRGB", "LineArt"},
    {"media-color-profile-input-rgb-smooth-shades", "ICCRGB", "SmoothShades"},
    {"media-color-profile-input-rgb-text", "ICCRGB", "Text"},
};

const char kFinalTargetDevice[] = "FinalTargetDevice";

} // namespace

extern "C" {

/*
 * writeMedia() - refer each parent to the media's resource, writing the
 * resource first when no equal media was written yet. 0, also for a NULL
 * media; 1 when no ID could be made (nothing is referred to).
 */
SHEAF_API int writeMedia(jdf_template_info_s *context, sheaf_int_object_s *media,
                         DOMElement **parents, const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeMedia\n");
    if (!context || !media) return SHEAF_OK;
    int number = generateMediaId(context, media, parents);
    if (number < 0) {
        sheaf_trace("negative media id returned from generateMediaId\n");
        return SHEAF_ERR_MEMORY;
    }
    char id[SHEAF_INDEX_TEXT_SIZE];
    mediaIdNumToStr(number, id);
    for (DOMElement **p = parents; p && *p; ++p)
        writeMediaRef(*p, id, docIndex, runIndex);
    sheaf_trace(">> leaving writeMedia\n");
    return SHEAF_OK;
}

/*
 * generateMediaId() - the number of the first written media equal to this
 * one; a new media is added and its resource written. The parents only say
 * whether references follow (for the resource audit). Negative on failure.
 */
SHEAF_API int generateMediaId(jdf_template_info_s *context, sheaf_int_object_s *media,
                              DOMElement **parents) {
    if (!context || !media) return kAllocationError;
    int number = findMedia(context, media);
    if (number >= 0) return number;
    number = addMediaToMediaReferences(context, media);
    if (number < 0) return number;
    char id[SHEAF_INDEX_TEXT_SIZE];
    writeMediaResource(context, media, mediaIdNumToStr(number, id), parents);
    return number;
}

/* addMediaToMediaReferences() - a new entry for the media; its number, -99 or -105. */
SHEAF_API int addMediaToMediaReferences(jdf_template_info_s *context, sheaf_int_object_s *media) {
    if (!context) return kAllocationError;
    auto *entry = static_cast<media_reference_t *>(std::malloc(sizeof(media_reference_t)));
    if (!entry) {
        sheaf_trace("allocation error creating new media_reference_t.\n");
        return kAllocationError;
    }
    if (!reserveEntry(context)) {
        sheaf_trace("allocation error creating mediaReferences array.\n");
        std::free(entry);
        return kGrowthError;
    }
    entry->number = getNextMediaId(context);
    entry->media = media;
    context->mediaReferences[entry->number] = entry;
    if (MediaIndex *index = indexOf(context)) {
        index->byObject.emplace(media, entry->number);
        index->byKey[mediaKey(media)].push_back(entry->number);
    }
    return entry->number;
}

/*
 * getNextMediaId() - the current count, which then goes up by one. The
 * count only grows over a slot the list has room for.
 */
SHEAF_API int getNextMediaId(jdf_template_info_s *context) {
    if (!context) return 0;
    int number = context->mediaReferenceCount;
    if (reserveEntry(context)) ++context->mediaReferenceCount;
    return number;
}

/* mediaIdNumToStr() - "Media%i" into buffer (SHEAF_INDEX_TEXT_SIZE bytes). */
SHEAF_API char *mediaIdNumToStr(int number, char *buffer) {
    if (buffer) std::snprintf(buffer, SHEAF_INDEX_TEXT_SIZE, "Media%i", number);
    return buffer;
}

/*
 * writeMediaRef() - a MediaRef to id under parent, or in its DocIndex,
 * RunIndex or DocIndex/DocRunIndex partition when indexes are given.
 */
SHEAF_API void writeMediaRef(DOMElement *parent, const char *id, const char *docIndex,
                             const char *runIndex) {
    element_info_s info{nullptr, "MediaRef", docIndex, runIndex};
    parser_result_s r;
    if (!docIndex && !runIndex)
        r = addElement(parent, &info);
    else if (!docIndex)
        r = addRunIndexLvlElement(parent, &info);
    else if (!runIndex)
        r = addDocIndexLvlElement(parent, &info);
    else
        r = addDocRunIndexLvlElement(parent, &info);
    traceParserError(r);
    if (r.code == SHEAF_OK) traceParserError(setAttr(info.element, "rRef", id));
}

/*
 * writeMediaResource() - the Media resource with its link, its children and
 * attributes in the order the ticket format keeps, and its ICC profiles.
 */
SHEAF_API void writeMediaResource(jdf_template_info_s *c, sheaf_int_object_s *media, const char *id,
                                  DOMElement **parents) {
    if (!c || !media || !id) return;
    std::string index = formatInt(getCombinedProcessIndex(c, "DigitalPrinting"));
    resource_info_s info{nullptr,     nullptr, "Media", id, "Consumable", "Available", "Input",
                         index.c_str()};
    parser_result_s r = createResourceElement(getResourcePoolElement(c), getResourceLinkElement(c), &info);
    traceParserError(r);
    DOMElement *e = info.resource;
    if (r.code != SHEAF_OK || !e) return;

    if (!hasValue(media, "media-hole-count")) writeHoleList(media, e);
    writeMediaCalibration(media, e);
    writeMediaResourceAudit(c, media, info.link, parents);
    text(e, "DescriptiveName", media, "media-name", getMediaNameString);
    text(e, "velacrest:MediaTypeManualMode", media, "media-type-manual-mode");
    keyword(e, "MediaColorName", media, "media-color", getMediaColorString);
    text(e, "MediaColorNameDetails", media, "media-color-details");
    keyword(e, "HoleType", media, "media-hole-count", getMediaHoleTypeString);
    keyword(e, "ImagableSide", media, "media-imagable-side", getMediaImagableSideString);
    int v = 0;
    if (intValue(media, "media-operator-intervention-for-custom-dimension", &v) && v == 1)
        put(e, "OperatorInterventionExceptions", "DescriptiveName Dimension");
    std::string s;
    if (stringValue(media, "media-input-tray-name", &s))
        if (DOMElement *location = appendElement(e, "Location"))
            put(location, "LocationName", getInputTrayNameString(s.c_str()));
    if (stringValue(media, "media-comment", &s) && !s.empty()) comment(e, s.c_str(), "Description");
    if (intValue(media, "media-favorite", &v)) comment(e, getBooleanString(v), "velacrest:Favorite");
    if (intValue(media, "media-read-only", &v)) {
        comment(e, getBooleanString(v), "velacrest:ReadOnly");
        put(e, "Locked", getBooleanString(v));
    }
    if (intValue(media, "media-feed-edge", &v)) comment(e, getMediaFeedEdgeString(v), "Orientation");
    if (stringValue(media, "media-units", &s))
        if (const char *units = getMediaUnitString(s.c_str()))
            if (!addCommentWithAttribute(e, units, "Dimension")) traceParserError(SHEAF_ERR_NAME_MISSING);
    tabDimensions(media, e);
    text(e, "LabColorValue", media, "media-lab-color");
    keyword(e, "Opacity", media, "media-opacity", getMediaOpacityString);
    keyword(e, "velacrest:RenderingIntent", media, "media-color-rendering-intent", getMediaColorRenderingIntentString);
    keyword(e, "velacrest:RenderingIntentImage", media, "media-color-rendering-intent-image", getMediaColorRenderingIntentString);
    keyword(e, "velacrest:RenderingIntentLineArt", media, "media-color-rendering-intent-line-art", getMediaColorRenderingIntentString);
    keyword(e, "velacrest:RenderingIntentSmoothShades", media, "media-color-rendering-intent-smooth-shades", getMediaColorRenderingIntentString);
    keyword(e, "velacrest:RenderingIntentText", media, "media-color-rendering-intent-text", getMediaColorRenderingIntentString);
    keyword(e, "PrePrinted", media, "media-preprinted", getBooleanString);
    number(e, "RecycledPercentage", media, "media-recycled-percentage");
    if (intValue(media, "media-set-count", &v)) put(e, "MediaSetCount", formatInt(v));
    text(e, "StockType", media, "media-stock", getMediaStockString);
    text(e, "Texture", media, "media-texture");
    mediaType(media, e);
    number(e, "Weight", media, "media-weight");
    keyword(e, "FrontCoatingDetail", media, "media-front-coating-detail", getCoatingDetailString);
    keyword(e, "FrontCoatings", media, "media-front-coatings", getCoatingString);
    keyword(e, "BackCoatings", media, "media-back-coatings", getCoatingString);
    text(e, "PrintingTechnology", media, "media-printing-technology");
    number(e, "Thickness", media, "media-thickness");
    keyword(e, "MediaUnit", media, "media-unit-format", getMediaUnitFormatString);
    double x = 0, y = 0;
    if (doubleValue(media, "media-x-dimension", &x) && doubleValue(media, "media-y-dimension", &y))
        put(e, "Dimension", pair("%e", x, y));
    eitherPair(e, "velacrest:DimensionInUnits", media, "media-x-dimension-in-units",
               "media-y-dimension-in-units", "%g");
    if (stringValue(media, "media-id", &s) && !s.empty())
        if (DOMElement *general = appendElement(e, "GeneralID")) {
            put(general, "DataType", "string");
            put(general, "IDUsage", "DeviceProductID");
            put(general, "IDValue", s);
        }
    text(e, "ProductID", media, "media-product-id");
    keyword(e, "velacrest:AutoMediaSelect", media, "media-auto-select", getBooleanString);
    keyword(e, "velacrest:SensitiveEdge", media, "media-sensitive-edge", getBooleanString);
    keyword(e, "velacrest:SensitiveSide", media, "media-sensitive-side", getBooleanString);
    eitherPair(e, "velacrest:PrintRegistrationSimplex", media, "media-print-registration-simplex-x",
               "media-print-registration-simplex-y", "%e");
    eitherPair(e, "velacrest:PrintRegistrationDuplexBack", media,
               "media-print-registration-duplex-back-x", "media-print-registration-duplex-back-y", "%e");
    eitherPair(e, "velacrest:PrintRegistrationDuplexFront", media,
               "media-print-registration-duplex-front-x", "media-print-registration-duplex-front-y", "%e");
    eitherPair(e, "velacrest:PrintRegistrationTumbleBack", media,
               "media-print-registration-tumble-back-x", "media-print-registration-tumble-back-y", "%e");
    eitherPair(e, "velacrest:PrintRegistrationTumbleFront", media,
               "media-print-registration-tumble-front-x", "media-print-registration-tumble-front-y", "%e");
    keyword(e, "velacrest:OverrideSnapshot", media, "media-override-snapshot", getMediaOverrideSnapshotString);
    writeMediaICCProfile(c, media);
}

/* writeHoleList() - the media's first hole list: its holes, then its hole lines. */
SHEAF_API void writeHoleList(sheaf_int_object_s *media, DOMElement *element) {
    auto *list = static_cast<sheaf_int_object_s *>(firstObject(media, "media-hole-list"));
    if (!list || !element) return;
    DOMElement *holeList = appendElement(element, "HoleList");
    if (!holeList) return;
    for (void *hole : objects(list, "hole-list-holes"))
        writeHole(static_cast<sheaf_int_object_s *>(hole), holeList);
    for (void *line : objects(list, "hole-list-hole-lines"))
        if (DOMElement *holeLine = appendElement(holeList, "HoleLine"))
            writeHoleLine(static_cast<sheaf_int_object_s *>(line), holeLine);
}

/* writeMediaCalibration() - the calibration time and type, when either is set. */
SHEAF_API void writeMediaCalibration(sheaf_int_object_s *media, DOMElement *element) {
    std::string stamp = dateTimeText(media, "media-calibration-time-stamp");
    std::string type;
    bool hasType = stringValue(media, "media-calibration-type-name", &type);
    if (stamp.empty() && !hasType) return;
    DOMElement *info = appendElement(element, "velacrest:CalibrationInfo");
    if (!stamp.empty()) put(info, "LastCalibrationTimeStamp", stamp);
    if (hasType) put(info, "CalibrationTypeName", type);
}

/*
 * writeMediaResourceAudit() - the amount used: ActualAmount on the media's
 * link and a ResourceAudit holding a copy of that link. A media written
 * with no parents is marked as written for the audit only.
 */
SHEAF_API void writeMediaResourceAudit(jdf_template_info_s *c, sheaf_int_object_s *media,
                                       DOMElement *link, DOMElement **parents) {
    double amount = 0;
    if (!c || !link || !doubleValue(media, "media-amount-used", &amount)) return;
    DOMElement *audit = appendElement(getAuditPool(c), "ResourceAudit");
    if (!audit) return;
    put(audit, "NodeStatus", "InProgress");
    put(audit, "Reason", "ProcessResult");
    DOMElement *copy = appendElement(audit, "MediaLink");
    put(link, "ActualAmount", formatDouble("%g", amount));
    std::string stamp = dateTimeText(media, "media-amount-used-time-stamp");
    put(audit, "TimeStamp", stamp.empty() ? kNotSetTimeStamp : stamp.c_str());
    if (noParents(parents)) put(link, "velacrest:AuditOnly", "true");
    if (copy) traceParserError(cloneElementAttribute(link, copy));
}

/*
 * writeMediaICCProfile() - one ColorSpaceConversionOp per colour profile of
 * the media: output profiles in the Side partitions of CSC0 (which then
 * carries PartIDKeys "Side"), input profiles on CSC0 itself.
 */
SHEAF_API void writeMediaICCProfile(jdf_template_info_s *c, sheaf_int_object_s *media) {
    sheaf_trace(">> entering writeICCProfile\n");
    if (!c || !media) return;
    bool sideKeys = false;
    auto outputs = [&](const Profile *profiles, size_t n, DOMElement *(*partition)(jdf_template_info_s *)) {
        for (size_t i = 0; i < n; ++i) {
            std::string name;
            if (!stringValue(media, profiles[i].attribute, &name)) continue;
            if (!sideKeys) {
                put(getColorSpaceConversionParams(c), "PartIDKeys", "Side");
                sideKeys = true;
            }
            writeMediaColorSpaceConversionOp(c, partition(c), nullptr, profiles[i].sourceObjects,
                                             kFinalTargetDevice, name.c_str(), media);
        }
    };
    outputs(kBackProfiles, sizeof kBackProfiles / sizeof *kBackProfiles, getColorSpaceConversionParamsBack);
    outputs(kFrontProfiles, sizeof kFrontProfiles / sizeof *kFrontProfiles, getColorSpaceConversionParamsFront);
    for (const Profile &p : kInputProfiles) {
        std::string name;
        if (!stringValue(media, p.attribute, &name)) continue;
        writeMediaColorSpaceConversionOp(c, getColorSpaceConversionParamsWithICCProfile(c), p.sourceCS,
                                         p.sourceObjects, "SourceProfile", name.c_str(), media);
    }
    sheaf_trace("<< leaving writeMediaICCProfile\n");
}

/*
 * writeMediaColorSpaceConversionOp() - one conversion under parent with the
 * profile's file (a vendor FileSpec element for the output profile) and
 * a MediaRef to the media it belongs to.
 */
SHEAF_API void writeMediaColorSpaceConversionOp(jdf_template_info_s *c, DOMElement *parent,
                                                const char *sourceCS, const char *sourceObjects,
                                                const char *resourceUsage, const char *profile,
                                                sheaf_int_object_s *media) {
    DOMElement *op = appendElement(parent, "ColorSpaceConversionOp");
    if (!op) return;
    put(op, "Operation", "Convert");
    if (sourceCS && *sourceCS) put(op, "SourceCS", sourceCS);
    put(op, "SourceObjects", sourceObjects);
    bool output = resourceUsage && std::strcmp(resourceUsage, kFinalTargetDevice) == 0;
    if (DOMElement *file = appendElement(op, output ? "velacrest:FileSpec" : "FileSpec")) {
        put(file, "ResourceUsage", resourceUsage);
        put(file, "UserFileName", profile);
    }
    if (DOMElement *source = appendElement(op, "SourceResource")) {
        DOMElement *parents[] = {source, nullptr};
        writeMedia(c, media, parents, nullptr, nullptr);
    }
}

/* writeHole() - a Hole under parent: centre and extent when both halves are set, shape. */
SHEAF_API void writeHole(sheaf_int_object_s *hole, DOMElement *parent) {
    if (!hole || !parent) return;
    DOMElement *e = appendElement(parent, "Hole");
    if (!e) return;
    double x = 0, y = 0;
    if (doubleValue(hole, "hole-center-x", &x) && doubleValue(hole, "hole-center-y", &y))
        put(e, "Center", pair("%e", x, y));
    if (doubleValue(hole, "hole-extent-x", &x) && doubleValue(hole, "hole-extent-y", &y))
        put(e, "Extent", pair("%e", x, y));
    keyword(e, "Shape", hole, "hole-shape", getHoleShapeString);
}

/* writeHoleLine() - fill a HoleLine element: its hole and its pitch. */
SHEAF_API void writeHoleLine(sheaf_int_object_s *holeLine, DOMElement *element) {
    if (!holeLine || !element) return;
    writeHole(static_cast<sheaf_int_object_s *>(firstObject(holeLine, "hole-line-hole")), element);
    number(element, "Pitch", holeLine, "hole-line-pitch");
}

/* destroyMediaReferences() - free the entries and the list (not the media). */
SHEAF_API void destroyMediaReferences(jdf_template_info_s *context) {
    if (!context) return;
    for (int32_t i = 0; i < context->mediaReferenceCount; ++i)
        std::free(context->mediaReferences ? context->mediaReferences[i] : nullptr);
    std::free(context->mediaReferences);
    delete static_cast<MediaIndex *>(context->mediaIndex);
    context->mediaReferences = nullptr;
    context->mediaReferenceCount = 0;
    context->mediaReferenceCapacity = 0;
    context->mediaIndex = nullptr;
}

} // extern "C"
