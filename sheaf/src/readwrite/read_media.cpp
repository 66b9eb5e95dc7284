/*
 * read_media.cpp - one Media resource into a new media object: its
 * attributes, holes and hole lines, calibration, tab dimensions, comments
 * and identifiers, and the amount used that its link and audit record.
 * The colour profiles are read with the colour-space conversion.
 */
#include "read_internal.h"

#include <cstring>
#include <functional>
#include <unordered_map>

using namespace sheaf::rw;

namespace {

/* A boolean keyword that is exactly "true" or "false"; -1 otherwise. */
int strictBoolean(const char *text) {
    // The compare is case-sensitive, so "True" or "1" gives -1. A caller must test for a negative
    // result, because 0 is a real answer here.
    if (std::strcmp(text, "true") == 0) return 1;
    if (std::strcmp(text, "false") == 0) return 0;
    return -1;
}

/* A number of the text, or 0 when it is not one. */
double numberOrZero(const char *text) {
    double v = 0;
    // Failure returns a literal 0 rather than v, so the result doesn't depend on what a failed
    // conversion left in v. Use this where the attribute must be set even for unreadable text;
    // setDouble leaves it unset instead.
    return convertStringToDouble(text, &v) ? v : 0;
}

// Sets two number attributes from one text holding both. setPairDoubleAttrs takes a writable
// buffer, so it works on a copy and the caller's text stays as it was. The text must not be null,
// since a std::string is built from it.
void pairOf(sheaf_int_object_s **media, const char *text, const char *x, const char *y) {
    std::string copy = text;
    setPairDoubleAttrs(media, copy.data(), x, y);
}

// Sets the attribute only when the text converts. Unreadable text leaves it unset, so it can still
// be told apart from a real 0.
void setDouble(sheaf_int_object_s *media, const char *name, const char *text) {
    double v = 0;
    if (convertStringToDouble(text, &v)) setDoubleAttribute(media, name, v);
}

/* What reading one attribute of the Media element needs. */
struct MediaRead {
    // The caller's own handle, kept as a pointer to a pointer because pairOf and
    // setPairDoubleAttrs take it in that form.
    sheaf_int_object_s **media;
    // Carries state from the MediaType reader to the MediaTypeDetails reader. It starts false for
    // each Media element, since createMediaObject makes a new MediaRead per call.
    bool transparent = false;
};

using AttributeReader = std::function<void(MediaRead &, const char *value)>;

// Builds a reader that stores the value as text, passed through lookup if one is given and
// unchanged otherwise. The lambda keeps only the pointer to name, so name must outlive the table;
// the string literals used there do.
AttributeReader textOf(const char *name, const char *(*lookup)(const char *) = nullptr) {
    return [name, lookup](MediaRead &r, const char *v) {
        setStringAttribute(*r.media, name, lookup ? lookup(v) : v);
    };
}

// Builds a reader that stores whatever number lookup returns. The result isn't checked, so a
// keyword the lookup doesn't list still sets the attribute, to the lookup's fallback.
AttributeReader keywordOf(const char *name, int (*lookup)(const char *)) {
    return [name, lookup](MediaRead &r, const char *v) { setIntegerAttribute(*r.media, name, lookup(v)); };
}

// Unlike keywordOf with fromStrGetBoolean, this leaves the attribute unset for text other than
// "true" or "false". The test is b >= 0 because "false" gives 0 and must be stored.
AttributeReader strictBooleanOf(const char *name) {
    return [name](MediaRead &r, const char *v) {
        int b = strictBoolean(v);
        if (b >= 0) setIntegerAttribute(*r.media, name, b);
    };
}

// The two-name overload builds a reader; the call inside its lambda has four arguments and so
// reaches the function above that does the work.
AttributeReader pairOf(const char *x, const char *y) {
    return [x, y](MediaRead &r, const char *v) { pairOf(r.media, v, x, y); };
}

// Builds a reader on setDouble, so unreadable text sets nothing. Thickness has its own lambda
// because it stores 0 in that case.
AttributeReader numberOf(const char *name) {
    return [name](MediaRead &r, const char *v) { setDouble(*r.media, name, v); };
}

/* The attributes of the Media element and how each is read. */
const std::unordered_map<std::string, AttributeReader> &attributeReaders() {
    // Built once, on the first call, and shared by later ones, so readers must keep per-element
    // state in MediaRead and not in their captures. Keys match exactly, including case and the
    // "velacrest:" prefix; that is why "PrePrinted" and "Preprinted" both have a row, writing the
    // same attribute.
    static const std::unordered_map<std::string, AttributeReader> readers = {
        {"DescriptiveName", textOf("media-name", fromStrGetMediaName)},
        {"velacrest:MediaTypeManualMode", textOf("media-type-manual-mode")},
        {"Dimension", pairOf("media-x-dimension", "media-y-dimension")},
        {"velacrest:DimensionInUnits", pairOf("media-x-dimension-in-units", "media-y-dimension-in-units")},
        {"FrontCoatingDetail", keywordOf("media-front-coating-detail", fromStrGetCoatingDetail)},
        {"FrontCoatings", keywordOf("media-front-coatings", fromStrGetCoating)},
        {"BackCoatings", keywordOf("media-back-coatings", fromStrGetCoating)},
        {"MediaUnit", keywordOf("media-unit-format", fromStrGetMediaUnitFormat)},
        {"Thickness", [](MediaRead &r, const char *v) { setDoubleAttribute(*r.media, "media-thickness", numberOrZero(v)); }},
        {"PrintingTechnology", textOf("media-printing-technology")},
        {"velacrest:PrintRegistrationSimplex", pairOf("media-print-registration-simplex-x", "media-print-registration-simplex-y")},
        {"velacrest:PrintRegistrationDuplexBack", pairOf("media-print-registration-duplex-back-x", "media-print-registration-duplex-back-y")},
        {"velacrest:PrintRegistrationDuplexFront", pairOf("media-print-registration-duplex-front-x", "media-print-registration-duplex-front-y")},
        {"velacrest:PrintRegistrationTumbleBack", pairOf("media-print-registration-tumble-back-x", "media-print-registration-tumble-back-y")},
        {"velacrest:PrintRegistrationTumbleFront", pairOf("media-print-registration-tumble-front-x", "media-print-registration-tumble-front-y")},
        {"HoleType", keywordOf("media-hole-count", fromStrGetMediaHoleType)},
        {"ImagableSide", keywordOf("media-imagable-side", fromStrGetMediaImagableSide)},
        {"LabColorValue", textOf("media-lab-color")},
        {"MediaColorName", keywordOf("media-color", fromStrGetMediaColor)},
        {"OperatorInterventionExceptions", [](MediaRead &r, const char *v) {
             // The whole text must match: the same two words in the other order, or with a third
             // added, set nothing. The attribute is only ever set to 1 here, not to 0.
             if (std::strcmp(v, "DescriptiveName Dimension") == 0)
                 setIntegerAttribute(*r.media, "media-operator-intervention-for-custom-dimension", 1);
         }},
        {"MediaColorNameDetails", textOf("media-color-details")},
        {"MediaType", [](MediaRead &r, const char *v) {
             // Other media types are passed over, which leaves "media-type-details" to the
             // MediaTypeDetails attribute.
             if (std::strcmp(v, "Transparency") != 0) return;
             setStringAttribute(*r.media, "media-type-details", fromStrGetMediaType(v));
             r.transparent = true;
         }},
        {"MediaTypeDetails", [](MediaRead &r, const char *v) {
             // Once MediaType has said "Transparency", only the plastic folder detail may replace
             // it. With MediaType="Transparency" followed by some other detail, the value stored
             // for Transparency stays. The flag counts only for attributes read after MediaType.
             if (r.transparent && std::strcmp(v, "velacrest:PlasticFolder") != 0) return;
             setStringAttribute(*r.media, "media-type-details", fromStrGetMediaType(v));
         }},
        {"Texture", textOf("media-texture")},
        {"MediaSetCount", [](MediaRead &r, const char *v) {
             int n = 0;
             if (convertStringToInt(v, &n)) setIntegerAttribute(*r.media, "media-set-count", n);
         }},
        {"Opacity", keywordOf("media-opacity", fromStrGetMediaOpacity)},
        {"velacrest:RenderingIntent", keywordOf("media-color-rendering-intent", fromStrGetMediaColorRenderingIntent)},
        {"velacrest:RenderingIntentImage", keywordOf("media-color-rendering-intent-image", fromStrGetMediaColorRenderingIntent)},
        {"velacrest:RenderingIntentLineArt", keywordOf("media-color-rendering-intent-line-art", fromStrGetMediaColorRenderingIntent)},
        {"velacrest:RenderingIntentSmoothShades", keywordOf("media-color-rendering-intent-smooth-shades", fromStrGetMediaColorRenderingIntent)},
        {"velacrest:RenderingIntentText", keywordOf("media-color-rendering-intent-text", fromStrGetMediaColorRenderingIntent)},
        {"PrePrinted", strictBooleanOf("media-preprinted")},
        {"Preprinted", strictBooleanOf("media-preprinted")},
        {"ProductID", textOf("media-product-id")},
        {"velacrest:AutoMediaSelect", keywordOf("media-auto-select", fromStrGetBoolean)},
        {"velacrest:SensitiveEdge", strictBooleanOf("media-sensitive-edge")},
        {"Locked", keywordOf("media-read-only", fromStrGetBoolean)},
        {"velacrest:SensitiveSide", strictBooleanOf("media-sensitive-side")},
        {"RecycledPercentage", [](MediaRead &r, const char *v) {
             // Text that isn't a number is skipped silently; only a failed set is traced, and
             // reading goes on either way.
             double d = 0;
             if (convertStringToDouble(v, &d) &&
                 setDoubleAttribute(*r.media, "media-recycled-percentage", d) != SHEAF_OK)
                 sheaf_trace("call to setDoubleAttribute failed for %s: internal error \n",
                             "media-recycled-percentage");
         }},
        {"StockType", textOf("media-stock", fromStrGetMediaStock)},
        {"Weight", numberOf("media-weight")},
        {"velacrest:OverrideSnapshot", [](MediaRead &r, const char *v) {
             // Only the first word counts; further words are ignored, and a text with no words
             // sets nothing.
             std::vector<std::string> words = splitTokens(v);
             if (!words.empty())
                 setIntegerAttribute(*r.media, "media-override-snapshot",
                                     fromStrGetMediaOverrideSnapshot(words.front().c_str()));
         }},
    };
    return readers;
}

/* The text of an element (empty when it has none). */
std::string elementText(DOMElement *element) {
    // Starts as null so that a getText that yields nothing gives an empty string. The text is
    // copied into out before destroyText releases it.
    char *content = nullptr;
    getText(element, &content);
    std::string out = content ? content : "";
    destroyText(content);
    return out;
}

// Sorts a Comment by its Name attribute, and for "Description" also by its Attribute attribute.
// Names not listed here are ignored.
void readComment(sheaf_int_object_s *media, DOMElement *element) {
    std::string content = elementText(element);
    ElementAttr attribute(element, "Attribute");
    ElementAttr nameAttr(element, "Name");
    const char *name = nameAttr.value();
    // This test must come before the plain "Description" case, because both share that name.
    // Name="Description" with Attribute="Dimension" holds the units; without that Attribute it is
    // the media's comment. A Dimension comment with another name falls through to the cases below.
    if (attribute.value() && std::strcmp(attribute.value(), "Dimension") == 0) {
        if (!name) return;
        if (std::strcmp(name, "Description") == 0) {
            setStringAttribute(media, "media-units", fromStrGetMediaUnits(content.c_str()));
            return;
        }
    }
    // The strcmp calls below need a name that isn't null.
    if (!name) return;
    if (std::strcmp(name, "Description") == 0) {
        setStringAttribute(media, "media-comment", content.c_str());
    } else if (std::strcmp(name, "velacrest:Favorite") == 0) {
        setIntegerAttribute(media, "media-favorite", fromStrGetBoolean(content.c_str()));
    } else if (std::strcmp(name, "velacrest:ReadOnly") == 0) {
        /* the Locked attribute, read before the children, wins */
        if (!hasValue(media, "media-read-only"))
            setIntegerAttribute(media, "media-read-only", fromStrGetBoolean(content.c_str()));
    } else if (std::strcmp(name, "Orientation") == 0) {
        setIntegerAttribute(media, "media-feed-edge", fromStrGetMediaFeedEdge(content.c_str()));
    }
}

// An attribute that is missing leaves its media attribute unset, while a length that is present
// but unreadable is stored as 0 through numberOrZero.
void readTabDimensions(sheaf_int_object_s *media, DOMElement *element) {
    ElementAttr collation(element, "TabSetCollationOrder");
    if (collation.value())
        setIntegerAttribute(media, "media-tab-set-collation-order", fromStrGetCollationOrder(collation.value()));
    const char *const names[][2] = {{"TabExtensionDistance", "media-tab-extension"},
                                    {"TabOffset", "media-tab-offset"},
                                    {"TabWidth", "media-tab-width"},
                                    {"velacrest:TabShift", "media-tab-shift"}};
    for (const auto &n : names) {
        ElementAttr a(element, n[0]);
        if (a.value()) setDoubleAttribute(media, n[1], numberOrZero(a.value()));
    }
}

} // namespace

extern "C" {

/*
 * createMediaObject() - a new media object (the caller owns it) read from
 * a Media element: amount used, attributes, then children; the status of
 * the media extension readers.
 */
SHEAF_API int createMediaObject(sheaf_int_object_s **media, DOMElement *element) {
    sheaf_trace(">> Entering createMediaObject \n");
    // Checked before the handle is written to. From here on *media is null until newMedia fills
    // it.
    if (!media) return SHEAF_ERR_INVALID;
    *media = nullptr;
    int status = newMedia(media, nullptr);
    // A null element is not an error: the caller gets a media object with nothing read into it,
    // and SHEAF_OK.
    if (status != SHEAF_OK || !element) return status;
    readMediaResourceAudit(media, element);

    MediaRead read{media};
    AttrList attrs;
    getAttrs(element, attrs.out());
    const auto &readers = attributeReaders();
    for (attribute_value_s *a : attrs) {
        auto found = readers.find(a->name);
        // Null values are stopped here, so the readers can pass their text straight to strcmp or
        // std::string. Attributes without a row in the table are skipped.
        if (found != readers.end() && a->value) found->second(read, a->value);
    }

    // Children come after the attributes on purpose: the ReadOnly comment is used only if Locked
    // has not already set "media-read-only".
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "Location")) {
            ElementAttr location(c->element, "LocationName");
            if (location.value())
                setStringAttribute(*media, "media-input-tray-name", fromStrGetInputTrayName(location.value()));
        } else if (isNamed(c, "velacrest:CalibrationInfo")) {
            readMediaCalibration(*media, c->element);
        } else if (isNamed(c, "HoleList")) {
            // The returned status is dropped, so a hole list that can't be stored doesn't stop the
            // other children or change the result.
            readMediaHoleList(*media, c->element);
        } else if (isNamed(c, "Comment")) {
            readComment(*media, c->element);
        } else if (isNamed(c, "GeneralID")) {
            ElementAttr value(c->element, "IDValue");
            if (value.value()) setStringAttribute(*media, "media-id", value.value());
        } else if (isNamed(c, "TabDimensions")) {
            readTabDimensions(*media, c->element);
        }
    }
    // Replaces the status of newMedia. If the extension readers fail, the object is not destroyed
    // here: *media still holds it and the caller must release it.
    status = readMediaExtensions(element, *media);
    sheaf_trace("<< Leaving createMediaObject \n");
    return status;
}

/* readAndCreateHole() - a new hole from a Hole element: centre, extent, shape. */
SHEAF_API sheaf_int_object_s *readAndCreateHole(DOMElement *element) {
    // The caller owns the result. Center, Extent and Shape are each optional, and one that is
    // missing leaves its attributes unset, so a bare Hole element still gives a hole.
    sheaf_int_object_s *hole = nullptr;
    if (!element || newHoleEmpty(&hole) != SHEAF_OK) return nullptr;
    ElementAttr center(element, "Center");
    if (center.value()) pairOf(&hole, center.value(), "hole-center-x", "hole-center-y");
    ElementAttr extent(element, "Extent");
    if (extent.value()) pairOf(&hole, extent.value(), "hole-extent-x", "hole-extent-y");
    ElementAttr shape(element, "Shape");
    if (shape.value()) setIntegerAttribute(hole, "hole-shape", fromStrGetHoleShape(shape.value()));
    return hole;
}

/* readAndCreateHoleLine() - a new hole line: its first readable hole and its pitch. */
SHEAF_API sheaf_int_object_s *readAndCreateHoleLine(DOMElement *element) {
    sheaf_int_object_s *line = nullptr;
    if (!element || newHoleLineEmpty(&line) != SHEAF_OK) return nullptr;
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        if (!isNamed(c, "Hole")) continue;
        sheaf_int_object_s *hole = readAndCreateHole(c->element);
        // A hole that could not be created doesn't end the search; the next Hole child is tried.
        if (!hole) continue;
        // The hole is destroyed here only if the line did not take it. The loop ends either way,
        // so a failed set leaves the line without a hole and later Hole children are not tried.
        if (setObjectAttribute(line, "hole-line-hole", hole) != SHEAF_OK) destroy(hole);
        break;
    }
    ElementAttr pitch(element, "Pitch");
    // The pitch is set on each line returned, as 0 when the attribute is missing or unreadable.
    setDoubleAttribute(line, "hole-line-pitch", pitch.value() ? numberOrZero(pitch.value()) : 0);
    return line;
}

/* readMediaHoleList() - the holes and hole lines of a HoleList as the media's hole list. */
SHEAF_API int readMediaHoleList(sheaf_int_object_s *media, DOMElement *element) {
    sheaf_int_object_s *list = nullptr;
    int status = newHoleList(&list);
    if (status != SHEAF_OK) return status;
    // Holes and lines go to separate attributes. Document order is kept within each kind, but not
    // between the two.
    std::vector<void *> holes, lines;
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "Hole")) {
            if (sheaf_int_object_s *hole = readAndCreateHole(c->element)) holes.push_back(hole);
        } else if (isNamed(c, "HoleLine")) {
            if (sheaf_int_object_s *line = readAndCreateHoleLine(c->element)) lines.push_back(line);
        }
    }
    // Stores one kind in the list. An empty vector sets nothing, so the attribute stays unset. If
    // the set fails, the objects are destroyed here and the failure is not reported; the list
    // simply goes on without that kind.
    auto store = [list](const char *name, std::vector<void *> &objects) {
        if (objects.empty()) return;
        // setObjectsAttribute gets no count, so a null entry marks the end. The destroy loop skips
        // it for the same reason.
        objects.push_back(nullptr);
        if (setObjectsAttribute(list, name, objects.data()) != SHEAF_OK)
            for (void *o : objects)
                if (o) destroy(static_cast<sheaf_int_object_s *>(o));
    };
    store("hole-list-holes", holes);
    store("hole-list-hole-lines", lines);
    // The list is attached last, once both kinds are in it. If the media doesn't take it, it is
    // destroyed here and the caller gets that status. A HoleList with no readable children still
    // attaches an empty list.
    status = setObjectAttribute(media, "media-hole-list", list);
    if (status != SHEAF_OK) destroy(list);
    return status;
}

/* readMediaCalibration() - the last calibration time and the calibration type. */
SHEAF_API void readMediaCalibration(sheaf_int_object_s *media, DOMElement *element) {
    ElementAttr stamp(element, "LastCalibrationTimeStamp");
    if (stamp.value()) {
        sheaf_int_date_time_s *dt = nullptr;
        // The tests run in this order so that the set is tried only with a date that parsed, and
        // dt is destroyed only when that set fails.
        if (newDateTimeFromString(&dt, stamp.value()) == SHEAF_OK &&
            setObjectAttribute(media, "media-calibration-time-stamp", dt) != SHEAF_OK)
            destroyDateTime(dt);
    }
    ElementAttr type(element, "CalibrationTypeName");
    if (type.value()) setStringAttribute(media, "media-calibration-type-name", type.value());
}

/*
 * readMediaResourceAudit() - the amount used from the media's input link,
 * and its time from the first audit of the node's first AuditPool that
 * refers to the same media.
 */
SHEAF_API void readMediaResourceAudit(sheaf_int_object_s **media, DOMElement *element) {
    if (!media || !*media) return;
    // Without an input link neither the amount nor its time is read.
    DOMElement *link = getElementLinkFromElement(element, "Input");
    if (!link) return;
    ElementAttr amount(link, "ActualAmount");
    // An amount that isn't a number stays unset, but the time stamp below is still looked up.
    if (amount.value()) setDouble(*media, "media-amount-used", amount.value());
    ElementAttr ref(link, "rRef");
    // The link's rRef is the key that ties the audit record to this media; a link without one
    // gives no stamp, and so no time.
    DOMElement *stamp = ref.value() ? findResourceAuditOf(element, ref.value()) : nullptr;
    ElementAttr time(stamp, "TimeStamp");
    sheaf_int_date_time_s *dt = nullptr;
    if (time.value() && newDateTimeFromString(&dt, time.value()) == SHEAF_OK &&
        setObjectAttribute(*media, "media-amount-used-time-stamp", dt) != SHEAF_OK)
        destroyDateTime(dt);
}

} // extern "C"
