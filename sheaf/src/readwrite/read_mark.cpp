/*
 * read_mark.cpp - printer marks back into mark objects: the free marks of
 * an element with their DeviceMark, JobField, units comment and image, and
 * the StripMarks of velacrest:StrippingParams into the job's register and
 * trim/bleed marks.
 */
#include "output_internal.h"
#include "parser/parser_navigation.h"
#include "read_internal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* The writer's approximation of pi (write_mark.cpp), so angles read back whole. */
constexpr double kPi = 3.14159265;
const char kMarkObject[] = "velacrest:MarkObject";
const char kContentObject[] = "velacrest:ContentObject";

/* An integer attribute from a keyword, 0 for one no table lists. */
void setKeyword(sheaf_int_object_s *object, const char *name, const char *text, int (*keyword)(const char *)) {
    if (text) setIntegerAttribute(object, name, keyword(text));
}

/* The enclosing ResourcePool of an element, or NULL. */
DOMElement *enclosingPool(DOMElement *element) {
    for (DOMElement *e = sheaf::dom::parentElementOf(element); e; e = sheaf::dom::parentElementOf(e))
        if (elementName(e) == "ResourcePool") return e;
    return nullptr;
}

/* A new mark read from a mark element, in the order given (0 for none). */
sheaf_int_object_s *readOneMark(DOMElement *element, int order) {
    sheaf_int_object_s *mark = nullptr;
    if (newMark(&mark, "", 0, 0.0, 0.0) != SHEAF_OK) return nullptr;
    if (order) setIntegerAttribute(mark, "mark-order", order);
    readMarkAttributes(element, mark);
    readMarkElements(element, mark);
    return mark;
}

/* The rotation of a CTM's cosine and sine, whole degrees 0 to 359. */
int rotationOf(double cosine, double sine) {
    int angle = static_cast<int>(std::floor(std::acos(cosine) * 180.0 / kPi + 0.5));
    return sine < 0 ? 360 - angle : angle;
}

/* A new trim or bleed mark read from a StripMark, or NULL. */
sheaf_int_object_s *newTrimBleedMarkOf(DOMElement *element, int name) {
    sheaf_int_object_s *mark = nullptr;
    if (!element || newTrimBleedMark(&mark, name) != SHEAF_OK) return nullptr;
    readUnitsComment(element, mark, "trim-bleed-mark-height-units", "AbsoluteHeight");
    AttrList attrs;
    getAttrs(element, attrs.out());
    static const struct {
        const char *jdf, *attribute;
    } kLengths[] = {{"AbsoluteHeight", "trim-bleed-mark-height"},
                    {"AbsoluteWidth", "trim-bleed-mark-width"},
                    {"velacrest:Thickness", "trim-bleed-mark-thickness"}};
    for (attribute_value_s *a : attrs) {
        double value = 0;
        for (const auto &row : kLengths)
            if (sameText(a->name, row.jdf) && convertStringToDouble(a->value, &value))
                setDoubleAttribute(mark, row.attribute, value);
        if (sameText(a->name, "velacrest:NoOp"))
            setKeyword(mark, "trim-bleed-mark-off", a->value, fromStrGetBoolean);
        else if (sameText(a->name, "velacrest:PrintMarkToMarginEdge"))
            setKeyword(mark, "trim-bleed-mark-print-to-margin-edge", a->value, fromStrGetBoolean);
        else if (sameText(a->name, "MarkSide"))
            setKeyword(mark, "trim-bleed-mark-side", a->value, fromStrGetMarkSide);
    }
    return mark;
}

/* A new register mark read from a StripMark, or NULL. */
sheaf_int_object_s *newRegisterMarkOf(DOMElement *element, int name) {
    sheaf_int_object_s *mark = nullptr;
    if (!element || newRegisterMark(&mark, name) != SHEAF_OK) return nullptr;
    readUnitsComment(element, mark, "register-mark-offset-units", "Offset");
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "Offset") && a->value) {
            std::string text = a->value;
            setPairDoubleAttrs(&mark, &text[0], "register-mark-offset-x", "register-mark-offset-y");
        } else if (sameText(a->name, "velacrest:NoOp")) {
            setKeyword(mark, "register-mark-off", a->value, fromStrGetBoolean);
        } else if (sameText(a->name, "MarkSide")) {
            setKeyword(mark, "register-mark-side", a->value, fromStrGetMarkSide);
        }
    }
    return mark;
}

/* A new mark of the kind a StripMark's MarkName names, with the name of
 * the job's list it goes to; NULL for a name of neither kind. */
sheaf_int_object_s *newStripMarkOf(DOMElement *element, const char **listName) {
    ElementAttr name(element, "MarkName");
    if (!name.value()) return nullptr;
    if (int trim = fromStrGetTrimBleedMarkName(name.value())) {
        *listName = "job-trim-bleed-marks";
        return newTrimBleedMarkOf(element, trim);
    }
    if (int reg = fromStrGetRegisterMarkName(name.value())) {
        *listName = "job-register-marks";
        return newRegisterMarkOf(element, reg);
    }
    return nullptr;
}

} // namespace

extern "C" {

/*
 * readMarkAttributes() - rotation and placement from the CTM, the tab
 * anchor and the image the mark names in the marks run list.
 */
SHEAF_API void readMarkAttributes(DOMElement *markElement, sheaf_int_object_s *mark) {
    AttrList attrs;
    if (markElement && mark) getAttrs(markElement, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "CTM")) {
            std::vector<std::string> numbers = splitTokens(a->value, ", \t\r\n");
            double value[6];
            bool parsed[6];
            for (int i = 0; i < 6; ++i)
                parsed[i] = i < static_cast<int>(numbers.size()) && convertStringToDouble(numbers[i].c_str(), &value[i]);
            if (parsed[0] && parsed[1] && value[0] >= -1.0 && value[0] <= 1.0)
                setIntegerAttribute(mark, "mark-rotation", rotationOf(value[0], value[1]));
            if (parsed[4]) setDoubleAttribute(mark, "mark-placement-x", value[4]);
            if (parsed[5]) setDoubleAttribute(mark, "mark-placement-y", value[5]);
        } else if (sameText(a->name, "velacrest:MediaTabRefAnchor")) {
            setIntegerAttribute(mark, "mark-tab", 1);
            setKeyword(mark, "mark-anchor", a->value, fromStrGetAnchor);
        } else if (sameText(a->name, "velacrest:MarkRunListRun")) {
            findMarkRunList(markElement, mark, a->value);
        }
    }
}

/* readMarkRunList() - the image file, format and frame of a run partition. */
SHEAF_API void readMarkRunList(DOMElement *partition, sheaf_int_object_s *mark) {
    DOMElement *byteMap = firstChildNamed(partition, "ByteMap");
    if (!byteMap || !mark) return;
    static const struct {
        const char *jdf, *attribute;
    } kFrame[] = {{"FrameHeight", "mark-image-height"}, {"FrameWidth", "mark-image-width"}};
    for (const auto &row : kFrame) {
        ElementAttr text(byteMap, row.jdf);
        int value = 0;
        if (!text.value()) continue;
        if (!convertStringToInt(text.value(), &value)) value = 0;
        setIntegerAttribute(mark, row.attribute, value);
    }
    DOMElement *spec = firstChildNamed(byteMap, "FileSpec");
    if (!spec) return;
    ElementAttr url(spec, "URL"), version(spec, "MimeTypeVersion"), type(spec, "MimeType");
    if (url.value()) setStringAttribute(mark, "mark-image-filename", url.value());
    if (version.value())
        setStringAttribute(mark, "mark-image-format", fromStrGetDocumentFormatVersion(version.value()));
    else if (type.value())
        setStringAttribute(mark, "mark-image-format", fromStrGetDocumentFormat(type.value()));
}

/*
 * findMarkRunList() - the partition run of the pool's marks run list (the
 * RunList whose input link has ProcessUsage "Marks").
 */
SHEAF_API void findMarkRunList(DOMElement *markElement, sheaf_int_object_s *mark, const char *run) {
    if (!run) return;
    if (DOMElement *partition = markRunPartition(enclosingPool(markElement), run)) readMarkRunList(partition, mark);
}

/* readDeviceMarkAttributes() - anchor and font of the mark's text. */
SHEAF_API void readDeviceMarkAttributes(DOMElement *element, sheaf_int_object_s *mark) {
    AttrList attrs;
    if (element && mark) getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!a->value) continue;
        double size = 0;
        if (sameText(a->name, "Font")) {
            setStringAttribute(mark, "mark-text-font", fromStrGetFont(a->value));
        } else if (sameText(a->name, "Anchor")) {
            setKeyword(mark, "mark-anchor", a->value, fromStrGetAnchor);
        } else if (sameText(a->name, "FontSize")) {
            if (convertStringToDouble(a->value, &size)) setDoubleAttribute(mark, "mark-text-font-size", size);
        } else if (sameText(a->name, "velacrest:FontColorRGB")) {
            sheaf_RGB_s *rgb = nullptr;
            if (newRGBFromString(&rgb, a->value) == SHEAF_OK && rgb &&
                setRGBAttribute(mark, "mark-text-font-color-rgb", rgb) != SHEAF_OK)
                destroyRGB(rgb);
        } else if (sameText(a->name, "velacrest:FontColor")) {
            setKeyword(mark, "mark-text-font-color", a->value, fromStrGetBaseColors);
        } else if (sameText(a->name, "velacrest:FontStyle")) {
            setStringAttribute(mark, "mark-text-font-style", a->value);
        } else if (sameText(a->name, "velacrest:CharOrientation")) {
            setKeyword(mark, "mark-text-char-orientation", a->value, fromStrGetOrientation);
        } else if (sameText(a->name, "velacrest:FontTransparency")) {
            setIntegerAttribute(mark, "mark-text-font-transparency", std::atoi(a->value));
        }
    }
}

/* readJobFieldAttributes() - the mark's text, template and formats. */
SHEAF_API void readJobFieldAttributes(DOMElement *element, sheaf_int_object_s *mark) {
    AttrList attrs;
    if (element && mark) getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!a->value) continue;
        if (sameText(a->name, "JobFormat")) {
            setStringAttribute(mark, "mark-text-format", a->value);
        } else if (sameText(a->name, "velacrest:DateFormat")) {
            setKeyword(mark, "mark-text-date-format", a->value, fromStrGetDateFormat);
        } else if (sameText(a->name, "velacrest:TimeFormat")) {
            setKeyword(mark, "mark-text-time-format", a->value, fromStrGetTimeFormat);
        } else if (sameText(a->name, "JobTemplate")) {
            sheaf_int_attr_s *list = nullptr;
            if (newAttribute(&list, "mark-text-template", VT_INTEGER_LIST, nullptr) != SHEAF_OK) continue;
            for (const std::string &piece : splitTokens(a->value, ", \t\r\n")) {
                int value = fromStrGetTemplate(piece.c_str());
                addValue(list, &value);
            }
            set(mark, list);
            destroyAttribute(list);
        }
    }
}

/* readMarkCommentElement() - the units of the placement. */
SHEAF_API void readMarkCommentElement(DOMElement *element, sheaf_int_object_s *mark) {
    char *text = nullptr;
    if (!element || !mark || getText(element, &text).code != SHEAF_OK) return;
    if (text && *text) setStringAttribute(mark, "mark-placement-units", text);
    destroyText(text);
}

/* readMarkElements() - DeviceMark, JobField and Comment of a mark element. */
SHEAF_API void readMarkElements(DOMElement *markElement, sheaf_int_object_s *mark) {
    ElementList children;
    if (markElement && mark) getElements(markElement, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "DeviceMark"))
            readDeviceMarkAttributes(c->element, mark);
        else if (isNamed(c, "JobField"))
            readJobFieldAttributes(c->element, mark);
        else if (isNamed(c, "Comment"))
            readMarkCommentElement(c->element, mark);
    }
}

/*
 * readMark() - the marks among the children of holder. A content object
 * before its mark element gives order 2, one after it order 1.
 */
SHEAF_API int readMark(DOMElement *holder, sheaf_int_object_s *object, const char *listName) {
    std::vector<void *> marks;
    ElementList children;
    if (holder) getElements(holder, children.out());
    std::vector<element_info_s *> list(children.begin(), children.end());
    for (size_t i = 0; i < list.size(); ++i) {
        element_info_s *next = i + 1 < list.size() ? list[i + 1] : nullptr;
        sheaf_int_object_s *mark = nullptr;
        if (isNamed(list[i], kContentObject) && next && isNamed(next, kMarkObject)) {
            mark = readOneMark(next->element, 2);
            ++i;
        } else if (isNamed(list[i], kMarkObject) || isNamed(list[i], "MarkObject")) {
            bool ordered = next && isNamed(next, kContentObject);
            mark = readOneMark(list[i]->element, ordered ? 1 : 0);
            if (ordered) ++i;
        }
        if (mark) marks.push_back(mark);
    }
    marks.push_back(nullptr);
    int status = setObjectsAttribute(object, listName, marks.data());
    if (status != SHEAF_OK)
        for (void *mark : marks)
            if (mark) destroy(static_cast<sheaf_int_object_s *>(mark));
    return status == SHEAF_ERR_MEMORY ? status : SHEAF_OK;
}

/* readTrimBleedMark() - one trim or bleed mark appended to the job. */
SHEAF_API void readTrimBleedMark(DOMElement *element, sheaf_int_object_s *job, int name) {
    if (sheaf_int_object_s *mark = newTrimBleedMarkOf(element, name))
        appendObject(job, "job-trim-bleed-marks", mark);
}

/* readRegisterMark() - one register mark appended to the job. */
SHEAF_API void readRegisterMark(DOMElement *element, sheaf_int_object_s *job, int name) {
    if (sheaf_int_object_s *mark = newRegisterMarkOf(element, name))
        appendObject(job, "job-register-marks", mark);
}

/* readStripMark() - a StripMark by the kind its MarkName names. */
SHEAF_API void readStripMark(DOMElement *element, sheaf_int_object_s *job) {
    const char *listName = nullptr;
    if (sheaf_int_object_s *mark = newStripMarkOf(element, &listName)) appendObject(job, listName, mark);
}

/*
 * readStrippingParamsResource() - every StripMark into the job, each kind
 * appended to its list in one set; 0. When a set fails, the marks of that
 * list go and the job keeps the list it had.
 */
SHEAF_API int readStrippingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    std::vector<void *> trims, registers;
    for (DOMElement *strip : childrenNamed(element, "StripMark")) {
        const char *listName = nullptr;
        if (sheaf_int_object_s *mark = newStripMarkOf(strip, &listName))
            (std::strcmp(listName, "job-trim-bleed-marks") == 0 ? trims : registers).push_back(mark);
    }
    appendValues(job, "job-trim-bleed-marks", VT_OBJECT, trims);
    appendValues(job, "job-register-marks", VT_OBJECT, registers);
    return SHEAF_OK;
}

} // extern "C"
