/*
 * sheaf_media.cpp - the media object: one paper or other stock, with its
 * size, weight, colour, coatings, tabs, holes, profiles and registration.
 */
#include "mediaAttrInfo.h"
#include "sheaf_type_support.h"

#include <cstring>
#include <utility>

namespace {

const char kMediaType[] = "SHEAF_MEDIA";
const char kMediaName[] = "media-name";
const char kIntervention[] = "media-operator-intervention-for-custom-dimension";
/* The name a media must carry while the operator sets its size. */
const char kCustomName[] = "Custom";
const int kInterventionOn = 1;

const char kSwitchText[] =
    "Attempted to set %s to %i, must be \t\t\t\t\t\t\ttrue, false, or not_set.\n";
const char kAtLeastZeroText[] =
    "Attempted to set %s to %g, must be \t\t\t\t\t\t\tgreater than or equal to 0.\n";
const char kNotNegativeText[] =
    "Attempted to set %s to %g, must be \t\t\t\t\t\t\tgreater than 0.\n";
const char kNotCustomText[] = "Value of MEDIA_NAME must be CUSTOM when value of "
                              "MEDIA_OPERATOR_INTERVENTION_FOR_CUSTOM_DIMENSION=true";

/* -2 unsets the hole count, -1 is the generic single-hole pattern. */
constexpr double kMinHoleCount = -2;
constexpr double kMaxPercentage = 100.0;
constexpr double kSwitchOff = 0;
constexpr double kSwitchOn = 1;

using sheaf::intAbove;
using sheaf::intRange;
using sheaf::noSpaces;
using sheaf::notBlank;
using sheaf::realRange;
using sheaf::Rule;

/* In the order they run. A row's not-set value (-1, -2 or 0.0) unsets it
 * before any number rule is asked, so -1 passes where the texts allow it. */
const Rule kMediaRules[] = {
    notBlank("media-color-details"),
    notBlank("media-type-manual-mode"),
    notBlank("media-input-tray-name"),
    notBlank(kMediaName),
    notBlank("media-type-details"),
    notBlank("media-texture"),
    notBlank("media-units"),
    notBlank("media-stock"),
    intRange("media-hole-count", "Attempted to set %s to %i, must be greater than -3\n",
             kMinHoleCount),
    intRange("media-preprinted", kSwitchText, kSwitchOff, kSwitchOn),
    intRange("media-sensitive-edge", kSwitchText, kSwitchOff, kSwitchOn),
    intRange("media-auto-select", kSwitchText, kSwitchOff, kSwitchOn),
    intRange("media-sensitive-side", kSwitchText, kSwitchOff, kSwitchOn),
    realRange("media-recycled-percentage",
              "Attempted to set %s to %g, must be \t\t\t\t\t\t\t-1 or greater than or equal to 0 "
              "\t\t\t\t\t\t\tand less than or equal to 100.\n",
              0, kMaxPercentage),
    intAbove("media-set-count",
             "Attempted to set %s to %i, must be \t\t\t\t\t\t\tgreater than 0 or equal to -1.\n",
             0),
    intRange(
        "media-catalog-max-entries",
        "Attempted to set %s to %i, must be \t\t\t\t\t\t\tgreater than or equal to 0 or -1 for "
        "unsetting the value.\n",
        0),
    realRange("media-weight", kAtLeastZeroText, 0),
    realRange("media-tab-offset", kAtLeastZeroText, 0),
    realRange("media-amount-used", kAtLeastZeroText, 0),
    realRange("media-tab-shift", kAtLeastZeroText, 0),
    realRange("media-x-dimension", kNotNegativeText, 0),
    realRange("media-x-dimension-in-units", kNotNegativeText, 0),
    realRange("media-y-dimension-in-units", kNotNegativeText, 0),
    realRange("media-tab-extension", kNotNegativeText, 0),
    realRange("media-tab-width", kNotNegativeText, 0),
    realRange("media-y-dimension", kNotNegativeText, 0),
    noSpaces("media-stock", sheaf::kSpacesText),
    noSpaces("media-type-manual-mode", sheaf::kSpacesText),
    noSpaces("media-texture", sheaf::kSpacesText),
    noSpaces("media-type-details", sheaf::kSpacesText),
    sheaf::onOff(kIntervention),
};

int setCustomName(void *data) {
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, kMediaName, VT_STRING, const_cast<char *>(kCustomName));
    if (status == SHEAF_OK) status = setMediaAttrValue(data, attr);
    destroyAttribute(attr);
    return status;
}

/* The checks that join the name to the custom-dimension intervention. */
int checkCustomDimension(void *data, const char *name, sheaf_int_attr_s *attr) {
    if (!sheaf::holdsValue(attr)) return SHEAF_OK;
    int v = 0;
    if (std::strcmp(name, kIntervention) == 0 && sheaf::firstInt(attr, &v) &&
        v == kInterventionOn) {
        setCustomName(data); /* the intervention is stored whatever this gives */
        return SHEAF_OK;
    }
    if (std::strcmp(name, kMediaName) != 0) return SHEAF_OK;
    const char *text = sheaf::firstString(attr);
    auto *media = static_cast<sheaf_media_s *>(data);
    if (media->f_media_operator_intervention_for_custom_dimension == kInterventionOn && text &&
        std::strcmp(text, kCustomName) != 0) {
        sheaf_trace("%s", kNotCustomText);
        return SHEAF_ERR_INVALID;
    }
    return SHEAF_OK;
}

int checkMedia(void *data, const char *name, sheaf_int_attr_s *attr) {
    int status = sheaf::runRules(kMediaRules, name, attr);
    if (status != SHEAF_OK) return status;
    return checkCustomDimension(data, name, attr);
}

const sheaf::TypeDesc kMedia = {
    kMediaType,        mediaAttrInfo, mediaAttrInfoRows, sizeof(sheaf_media_s),
    nullptr,           checkMedia,    destroyMedia,      getMediaAttrValue,
    setMediaAttrValue, cloneMedia,    compareMedia};

bool holdsName(sheaf_int_object_s *media) {
    sheaf_int_attr_s *name = get(media, kMediaName);
    bool held = hasNextValue(name) != 0;
    destroyAttribute(name);
    return held;
}

} // namespace

extern "C" {

/*
 * newMedia() - a new media object, named when a name is given.
 *
 * Every attribute starts not set. With a client's extension entry the
 * object handed out is the top extension object in front of the media.
 * 2 for a missing out or a blank name; nothing is handed out on failure.
 */
SHEAF_API int newMedia(sheaf_int_object_s **out, const char *name) {
    sheaf::Builder b(kMedia, out);
    if (name) b.text(kMediaName, name);
    if (b.status() == SHEAF_OK && media_extension_functions[0].create) {
        sheaf_int_object_s *top = nullptr;
        if (createExtensionObjects(kMediaType, &top, media_extension_functions, b.object()) ==
            SHEAF_OK) {
            b.setTop(top);
        } else {
            sheaf_trace("create of media extension objects failed");
            b.fail(SHEAF_ERR_MEMORY);
        }
    }
    return b.finish();
}

/*
 * destroyMedia() - the destroy operation: frees the values (the hole list
 * with its holes) and the data record, not the object record.
 */
SHEAF_API void destroyMedia(sheaf_int_object_s *media) {
    sheaf::typeDestroy(kMedia, media, "destroyMedia");
}

/* getMediaAttrValue() - a new attribute with the value of a media row. */
SHEAF_API sheaf_int_attr_s *getMediaAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kMedia, data, name);
}

/*
 * setMediaAttrValue() - store a value after the media checks.
 *
 * Setting the custom-dimension intervention to 1 also names the media
 * "Custom"; while it is 1 no other name is accepted.
 */
SHEAF_API int setMediaAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kMedia, data, attr);
}

/*
 * cloneMedia() - an independent copy, extension data included.
 *
 * Every attribute set on the source is copied, the hole list by its own
 * clone. A failing extension clone fails the whole clone.
 */
SHEAF_API int cloneMedia(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    if (!out) return SHEAF_ERR_INVALID;
    *out = nullptr;
    if (!isValid(src, kMediaType)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *copy = nullptr;
    int status = newMedia(&copy, nullptr);
    if (status != SHEAF_OK) return status;
    for (const sheaf_extension_entry_s &entry : media_extension_functions) {
        if (!entry.clone) continue;
        status = entry.clone(copy, src);
        if (status != SHEAF_OK) {
            sheaf_trace("clone extension object failed. status=%d", status);
            destroy(copy);
            return status;
        }
    }
    sheaf::cloneRows(mediaAttrInfo, kMedia.get, src, copy);
    /* The intervention names the copy "Custom" on its way in; a source
     * without a name keeps a copy without one. */
    if (!holdsName(src) && holdsName(copy)) setStringAttribute(copy, kMediaName, nullptr);
    *out = copy;
    return SHEAF_OK;
}

/* compareMedia() - 0 when the extension data and every attribute are equal. */
SHEAF_API int compareMedia(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (media_extension_functions[0].compare) {
        int result = media_extension_functions[0].compare(a, b);
        if (result != 0) return result;
    }
    return sheaf::typeCompare(kMedia, a, b);
}

/*
 * mediaEquals() - 1 when two media hold equal attributes (extension data
 * is not compared), else 0; the writer uses it to find media it wrote.
 */
SHEAF_API int mediaEquals(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (a == b) return 1;
    if (!a || !b || !a->type || !b->type || std::strcmp(a->type, b->type) != 0) return 0;
    return sheaf::typeCompare(kMedia, a, b) == 0 ? 1 : 0;
}

/*
 * swapDimensions() - exchange the x and y dimensions of every media record
 * of the chain; the dimensions in units stay as they are.
 */
SHEAF_API void swapDimensions(sheaf_int_object_s *media) {
    for (sheaf_int_object_s *obj = media; obj; obj = obj->parent) {
        if (obj->is_extension || !isValid(obj, kMediaType)) continue;
        auto *data = static_cast<sheaf_media_s *>(obj->data);
        std::swap(data->f_media_x_dimension, data->f_media_y_dimension);
    }
}

/* getMediaAttributes() - the media's attribute names in table order. */
SHEAF_API int getMediaAttributes(char ***names) {
    return sheaf::typeAttributes(kMedia, names);
}

} // extern "C"
