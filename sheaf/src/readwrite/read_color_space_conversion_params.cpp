/*
 * read_color_space_conversion_params.cpp - ColorSpaceConversionParams back
 * into the colour management of the job and of its media: root switches,
 * the settings of each op by its (SourceObjects, SourceCS) pair, input
 * profiles on the resource, output profiles in its Side partitions, and
 * the media's own profiles by the MediaRef of their op.
 *
 * The Separation ops of colour planes stand in the same resource; their
 * pair names no setting here, and the colour-plane reader takes them.
 */
#include "color_internal.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

// Turns one colour conversion resource into attributes of a job object and of the media objects in
// a list. The entry function takes the root switches, then walks the children in document order:
// an op passes through the setting readers and one input-profile reader, while a nested partition
// hands its children to the output-profile readers with a side index. The readers share no state
// but the objects they write to. Each matches the op's attributes for itself and leaves the target
// alone when nothing fits, so where several ops name the same setting, the last one is written
// last.
const char kSourceObjects[] = "SourceObjects";
const char kSourceCS[] = "SourceCS";
const char kAll[] = "All";

/* The pair of an op; each part absent when the op does not carry it. */
struct Pair {
    // The flags keep an absent attribute apart from a present one: anyColorSpace() accepts a
    // missing SourceCS, while is() rejects it.
    bool hasObjects = false, hasCS = false;
    std::string objects, cs;
    explicit Pair(DOMElement *op) {
        hasObjects = attrText(op, kSourceObjects, &objects);
        hasCS = attrText(op, kSourceCS, &cs);
    }
    bool is(const CscRow &row) const {
        // The comparison is on the whole text, so a list of objects matches only in the row's own
        // order and spacing: "Text LineArt" does not meet a row for "LineArt Text".
        return hasObjects && hasCS && objects == row.sourceObjects && cs == row.sourceCS;
    }
    /* SourceCS absent or "All": the families without a colour space. */
    bool anyColorSpace() const { return !hasCS || cs == kAll; }
};

// An absent attribute or a text that booleanText() refuses writes nothing, so a value already on
// the target survives.
void setBooleanOf(sheaf_int_object_s *target, const char *name, DOMElement *element, const char *jdf) {
    std::string text;
    int value = 0;
    if (attrText(element, jdf, &text) && booleanText(text.c_str(), &value))
        setIntegerAttribute(target, name, value);
}

// Unlike the boolean and number setters, this one does not check the conversion: whatever the
// lookup returns is stored as soon as the attribute is present.
void setKeywordOf(sheaf_int_object_s *target, const char *name, DOMElement *element, const char *jdf,
                  int (*lookup)(const char *)) {
    std::string text;
    if (attrText(element, jdf, &text)) setIntegerAttribute(target, name, lookup(text.c_str()));
}

void setNumberOf(sheaf_int_object_s *target, const char *name, DOMElement *element, const char *jdf) {
    std::string text;
    double value = 0;
    if (attrText(element, jdf, &text) && convertStringToDouble(text.c_str(), &value))
        setDoubleAttribute(target, name, value);
}

/* The row of the families without a colour space whose SourceObjects the op names. */
const CscRow *objectRow(const CscRow *rows, size_t count, const Pair &pair) {
    // An op with a colour space of its own is turned away even if its objects are in the table:
    // "Text" with SourceCS "RGB" gives null, "Text" with "All" or no SourceCS goes on to the
    // search.
    if (!pair.hasObjects || !pair.anyColorSpace()) return nullptr;
    // The table arrives as a bare pointer, so count must not exceed its real number of rows; the
    // callers pass 5.
    for (size_t i = 0; i < count; ++i)
        if (pair.objects == rows[i].sourceObjects) return &rows[i];
    return nullptr;
}

/* The UserFileName of the last child of that name which has one. */
bool lastFileName(DOMElement *op, const char *element, std::string *out) {
    bool found = false;
    ElementList children;
    getElements(op, children.out());
    for (element_info_s *child : children)
        if (isNamed(child, element) && attrText(child->element, "UserFileName", out)) found = true;
    return found;
}

/* The media object of the last MediaRef (of any SourceResource) that the
 * media list knows. */
sheaf_int_object_s *referencedMedia(DOMElement *op, id_element_s **mediaList) {
    sheaf_int_object_s *media = nullptr;
    ElementList sources;
    getElements(op, sources.out());
    for (element_info_s *source : sources) {
        if (!isNamed(source, "SourceResource")) continue;
        ElementList refs;
        getElements(source->element, refs.out());
        for (element_info_s *ref : refs) {
            std::string id;
            if (!isNamed(ref, "MediaRef") || !attrText(ref->element, "rRef", &id)) continue;
            // An unknown id leaves the earlier find in place: with a known M1 followed by an
            // unknown M2, the result is M1's media. It is null only when no listed entry supplies
            // a media object.
            if (id_element_s *listed = listedMediaEntry(mediaList, id.c_str(), true))
                media = listed->media;
        }
    }
    return media;
}

// Output profiles are chosen by the objects alone; SourceCS plays no part. The result points into
// the table, so callers must not free it.
const ProfileRow *outputRow(const std::string &sourceObjects) {
    for (const ProfileRow &row : kOutputProfileRows)
        if (sourceObjects == row.sourceObjects) return &row;
    return nullptr;
}

const ProfileRow *inputRow(const Pair &pair) {
    // A missing SourceCS does not count as "All" here; an input profile needs both parts spelled
    // out as in its row.
    if (!pair.hasObjects || !pair.hasCS) return nullptr;
    for (const ProfileRow &row : kInputProfileRows)
        if (pair.objects == row.sourceObjects && pair.cs == row.sourceCS) return &row;
    return nullptr;
}

bool hasChild(DOMElement *element, const char *name) { return firstChildNamed(element, name) != nullptr; }

void setProfile(sheaf_int_object_s *target, const std::string &name, const std::string &profile) {
    // A failed set is only traced. The profile readers still return SHEAF_OK after it.
    if (setStringAttribute(target, name.c_str(), profile.c_str()) != SHEAF_OK)
        sheaf_trace("call to getStringAttribute failed for %s: internal error \n", name.c_str());
}

void readPartition(DOMElement *partition, sheaf_int_object_s *job, id_element_s **mediaList) {
    std::string side;
    attrText(partition, "Side", &side);
    // This index ends up in outputProfileName(), so Back as 0 and Front as 1 must stay in step
    // with the names built there. Any other Side text gives -1 and the whole partition is skipped.
    int sideIndex = side == "Back" ? 0 : side == "Front" ? 1 : -1;
    if (sideIndex < 0) return;
    ElementList ops;
    getElements(partition, ops.out());
    for (element_info_s *op : ops) {
        // A SourceResource child marks the op as belonging to a medium; without one the profile
        // goes to the job. The status is dropped, so an incomplete op does not stop the ones after
        // it.
        if (hasChild(op->element, "SourceResource"))
            readMediaDeviceICCProfile(op->element, mediaList, sideIndex);
        else
            readDeviceICCProfile(op->element, job, sideIndex);
    }
}

} // namespace

extern "C" {

/*
 * readColorSpaceConversionParams() - the resource into the ticket's job and
 * the media of the list; 0.
 */
SHEAF_API int readColorSpaceConversionParams(DOMElement *element, sheaf_int_object_s *ticket,
                                             id_element_s **mediaList) {
    sheaf_trace(">> Entering readColorSpaceConversionParams \n");
    sheaf_int_object_s *job = getJob(ticket);
    // Without a resource or a job nothing is read, yet the result is still SHEAF_OK.
    if (element && job) {
        readUseOutputIntentProfile(element, job);
        readIgnoreEmbeddedProfiles(element, job);
        ElementList children;
        getElements(element, children.out());
        for (element_info_s *child : children) {
            DOMElement *op = child->element;
            if (isNamed(child, "ColorSpaceConversionOp")) {
                // Each op is offered to all these readers, since one op can carry several
                // settings. None of them uses another's result, and their return values are
                // ignored.
                readColorRenderingIntent(op, job);
                readConvertRGBGrayToBlack(op, job);
                readConvertCMYGrayToBlack(op, job);
                readPreserveKBlack(op, job);
                readPreserveCMYColors(op, job);
                readBlackSubstitution(op, job);
                readBlackPointCompensation(op, job);
                if (hasChild(op, "SourceResource"))
                    readMediaInputICCProfile(op, mediaList);
                else
                    readInputICCProfile(op, job);
            } else if (isNamed(child, "ColorSpaceConversionParams")) {
                // Nesting is followed one level only: readPartition() treats each child of the
                // partition as an op.
                readPartition(op, job, mediaList);
            }
        }
    }
    sheaf_trace("<< Leaving readColorSpaceConversionParams \n");
    return SHEAF_OK;
}

SHEAF_API int readUseOutputIntentProfile(DOMElement *root, sheaf_int_object_s *job) {
    setBooleanOf(job, "job-use-pdfx-output-intent-profile", root, "velacrest:UseOutputIntentProfile");
    setBooleanOf(job, "job-use-pdfx-output-intent-profile-as-input", root,
                 "velacrest:UseOutputIntentProfileAsInput");
    return SHEAF_OK;
}

SHEAF_API int readIgnoreEmbeddedProfiles(DOMElement *root, sheaf_int_object_s *job) {
    setBooleanOf(job, "job-ignore-embedded-cmyk-profile", root, "velacrest:IgnoreEmbeddedCMYKProfile");
    setBooleanOf(job, "job-ignore-embedded-gray-profile", root, "velacrest:IgnoreEmbeddedGrayProfile");
    setBooleanOf(job, "job-ignore-embedded-rgb-profile", root, "velacrest:IgnoreEmbeddedRGBProfile");
    return SHEAF_OK;
}

/*
 * readColorRenderingIntent() - the intent (and its source) of the op's
 * pair. An op without SourceCS is a short form naming only the objects.
 */
SHEAF_API int readColorRenderingIntent(DOMElement *op, sheaf_int_object_s *job) {
    AttrList attrs;
    if (getAttrs(op, attrs.out()).code != SHEAF_OK || !attrs.get()) {
        sheaf_trace("call to getAttrs failed for %s: internal error \n", "ColorSpaceConversionOp");
        return 1;
    }
    // Zero means "nothing to set" for both values, whether the attribute was absent or its lookup
    // gave 0.
    int intent = 0, source = 0;
    // These point at the attribute values and are not copies, so attrs must stay alive until the
    // last comparison below.
    const char *objects = nullptr, *cs = nullptr;
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        if (std::strcmp(a->name, "RenderingIntent") == 0)
            intent = fromStrGetMediaColorRenderingIntent(a->value);
        else if (std::strcmp(a->name, "velacrest:RenderingIntentSource") == 0)
            source = fromStrGetColorRenderingIntentSource(a->value);
        else if (std::strcmp(a->name, kSourceObjects) == 0)
            objects = a->value;
        else if (std::strcmp(a->name, kSourceCS) == 0)
            cs = a->value;
    }
    if (!objects) return SHEAF_OK;
    if (!cs) {
        // The object code is used directly as the index, so the order must follow the codes of
        // fromStrGetSourceObject(); code 2, for example, selects the image attribute. Slot 0 is a
        // filler.
        static const char *const kShortForm[] = {nullptr,
                                                 "job-color-rendering-intent",
                                                 "job-color-rendering-intent-image",
                                                 "job-color-rendering-intent-line-art",
                                                 "job-color-rendering-intent-smooth-shades",
                                                 "job-color-rendering-intent-text"};
        int object = fromStrGetSourceObject(objects);
        // The range test keeps the code inside the six slots. The short form sets the intent only;
        // a source given on such an op is not stored.
        if (intent != 0 && object >= 1 && object <= 5) setIntegerAttribute(job, kShortForm[object], intent);
        return SHEAF_OK;
    }
    for (const CscRow &row : kRenderingIntentRows) {
        if (std::strcmp(objects, row.sourceObjects) != 0 || std::strcmp(cs, row.sourceCS) != 0) continue;
        if (intent != 0) setIntegerAttribute(job, row.attr, intent);
        // The companion may be null, in which case the row takes an intent but no source.
        if (source != 0 && row.companion) setIntegerAttribute(job, row.companion, source);
        break;
    }
    return SHEAF_OK;
}

SHEAF_API int readBlackPointCompensation(DOMElement *op, sheaf_int_object_s *job) {
    Pair pair(op);
    for (const CscRow &row : kBlackPointCompensationRows)
        if (pair.is(row)) {
            setBooleanOf(job, row.attr, op, "velacrest:BlackPointCompensation");
            break;
        }
    return SHEAF_OK;
}

SHEAF_API int readConvertRGBGrayToBlack(DOMElement *op, sheaf_int_object_s *job) {
    // The temporary Pair is gone after this lookup, but the row stays valid because it points into
    // the table.
    if (const CscRow *row = objectRow(kRGBGray2BlackRows, 5, Pair(op))) {
        setBooleanOf(job, row->attr, op, "RGBGray2Black");
        // The threshold is read independently of the switch, so an op carrying only a threshold
        // still sets it.
        setNumberOf(job, row->companion, op, "RGBGray2BlackThreshold");
    }
    return SHEAF_OK;
}

SHEAF_API int readConvertCMYGrayToBlack(DOMElement *op, sheaf_int_object_s *job) {
    Pair pair(op);
    // Stricter than anyColorSpace(): SourceCS must be present and read "All", and the objects must
    // be exactly "LineArt Text".
    if (!pair.hasCS || pair.cs != kAll || !pair.hasObjects || pair.objects != "LineArt Text")
        return SHEAF_OK;
    setBooleanOf(job, "job-convert-cmy-gray-to-black", op, "velacrest:CMYGray2Black");
    setNumberOf(job, "job-convert-cmy-gray-to-black-threshold", op, "velacrest:CMYGray2BlackThreshold");
    return SHEAF_OK;
}

SHEAF_API int readPreserveKBlack(DOMElement *op, sheaf_int_object_s *job) {
    // Here a missing SourceCS is accepted like "All", which readPreserveCMYColors() does not do.
    if (const CscRow *row = objectRow(kPreserveKBlackRows, 5, Pair(op))) {
        setBooleanOf(job, row->attr, op, "PreserveBlack");
        setKeywordOf(job, row->companion, op, "velacrest:PreserveBlackMode",
                     fromStrGetPreserveKBlackMode);
    }
    return SHEAF_OK;
}

SHEAF_API int readPreserveCMYColors(DOMElement *op, sheaf_int_object_s *job) {
    Pair pair(op);
    // objectRow() would accept a missing SourceCS, so this test narrows the match to a literal
    // "All".
    if (!pair.hasCS) return SHEAF_OK;
    if (const CscRow *row = objectRow(kPreserveCMYRows, 5, pair)) {
        // The third attribute has no table column; its name is the row's attr plus a suffix, so
        // renaming attr renames it too.
        std::string secondaries = std::string(row->attr) + "-secondaries";
        setBooleanOf(job, row->attr, op, "velacrest:PreserveCMY");
        setKeywordOf(job, row->companion, op, "velacrest:PreserveCMYMode",
                     fromStrGetPreserveCMYColorsMode);
        setBooleanOf(job, secondaries.c_str(), op, "velacrest:PreserveCMYSecondaries");
    }
    return SHEAF_OK;
}

/* readBlackSubstitution() - the job's one substitution, from any op without a colour space. */
SHEAF_API int readBlackSubstitution(DOMElement *op, sheaf_int_object_s *job) {
    // SourceObjects is not consulted, so ops for different objects all write to the same two job
    // attributes.
    if (!Pair(op).anyColorSpace()) return SHEAF_OK;
    setKeywordOf(job, "job-black-substitution-method", op, "velacrest:BlackSubstitutionMethod",
                 fromStrGetBlackSubstitutionMethod);
    std::string text;
    int cyan = 0;
    if (attrText(op, "velacrest:BlackSubstitutionCyan", &text) && convertStringToInt(text.c_str(), &cyan))
        setIntegerAttribute(job, "job-black-substitution-cyan", cyan);
    return SHEAF_OK;
}

SHEAF_API int readInputICCProfile(DOMElement *op, sheaf_int_object_s *job) {
    std::string profile;
    // Input profiles come from plain FileSpec children, output profiles from velacrest:FileSpec,
    // so one op can hold both without mixing them up.
    if (!lastFileName(op, "FileSpec", &profile)) return SHEAF_OK;
    if (const ProfileRow *row = inputRow(Pair(op)))
        setProfile(job, inputProfileName(kJobProfileStem, *row), profile);
    return SHEAF_OK;
}

SHEAF_API int readMediaInputICCProfile(DOMElement *op, id_element_s **mediaList) {
    std::string profile;
    sheaf_int_object_s *media = referencedMedia(op, mediaList);
    const ProfileRow *row = inputRow(Pair(op));
    // File name, known media and matching row are all required; if one is missing the op is passed
    // over and the result is still SHEAF_OK.
    if (lastFileName(op, "FileSpec", &profile) && media && row)
        setProfile(media, inputProfileName(kMediaProfileStem, *row), profile);
    return SHEAF_OK;
}

/* readDeviceICCProfile() - an output profile of the job from its first velacrest:FileSpec. */
SHEAF_API int readDeviceICCProfile(DOMElement *op, sheaf_int_object_s *job, int side) {
    std::string objects, profile;
    if (!attrText(op, kSourceObjects, &objects)) return 1;
    // Only the first child counts: if it has no UserFileName the reader returns 1 without trying
    // the next. The media reader takes the last named file instead, so for files A then B the job
    // gets A and a medium gets B.
    DOMElement *file = firstChildNamed(op, "velacrest:FileSpec");
    if (!file || !attrText(file, "UserFileName", &profile)) return 1;
    // Objects without an output row are no error: nothing is set and the result is SHEAF_OK.
    if (const ProfileRow *row = outputRow(objects))
        setProfile(job, outputProfileName(kJobProfileStem, *row, side), profile);
    return SHEAF_OK;
}

SHEAF_API int readMediaDeviceICCProfile(DOMElement *op, id_element_s **mediaList, int side) {
    std::string objects, profile;
    // Returns 1 when the op lacks its objects or a file name, and below when no listed media is
    // found; readPartition() ignores both.
    if (!attrText(op, kSourceObjects, &objects) || !lastFileName(op, "velacrest:FileSpec", &profile))
        return 1;
    sheaf_int_object_s *media = referencedMedia(op, mediaList);
    if (!media) return 1;
    if (const ProfileRow *row = outputRow(objects))
        setProfile(media, outputProfileName(kMediaProfileStem, *row, side), profile);
    return SHEAF_OK;
}

} // extern "C"
