/*
 * write_utils.cpp - what the write steps share: one attribute written at
 * the level of its object (resource, DocIndex, RunIndex partitions, or the
 * page-range partitions below page cells), page-range elements of
 * LayoutPreparationParams, comments and joined value texts.
 */
#include "rw_internal.h"
#include "sheaf_jdf_writer.h"

#include <cctype>
#include <cstring>

using namespace sheaf::rw;

namespace {

const char kLayoutPreparationParams[] = "LayoutPreparationParams";
const char kPartIDKeys[] = "PartIDKeys";
const char kRunIndex[] = "RunIndex";
const char kCellIndex[] = "CellIndex";
const char kSide[] = "Side";

bool hasAttribute(DOMElement *element, const char *name) {
    return ElementAttr(element, name).value() != nullptr;
}

bool anyPartitionFlag(const jdf_template_info_s *c) {
    return c->cellIndexFlag || c->frontSideFlag || c->backSideFlag;
}

/* The partitions of LayoutPreparationParams that hold the page-range
 * partitions when page cells open CellIndex or Side partitions: each
 * CellIndex partition, each Side partition inside one, or each Side
 * partition, in document order. */
std::vector<DOMElement *> pageCellTargets(const jdf_template_info_s *c, DOMElement *lpp) {
    std::vector<DOMElement *> targets;
    bool side = c->frontSideFlag || c->backSideFlag;
    ElementList children;
    getElements(lpp, children.out());
    for (element_info_s *p : children) {
        if (!isNamed(p, kLayoutPreparationParams)) continue;
        if (c->cellIndexFlag && !side) {
            if (hasAttribute(p->element, kCellIndex)) targets.push_back(p->element);
        } else if (c->cellIndexFlag) {
            if (!hasAttribute(p->element, kCellIndex)) continue;
            ElementList inner;
            getElements(p->element, inner.out());
            for (element_info_s *q : inner)
                if (isNamed(q, kLayoutPreparationParams) && hasAttribute(q->element, kSide))
                    targets.push_back(q->element);
        } else if (hasAttribute(p->element, kSide)) {
            targets.push_back(p->element);
        }
    }
    return targets;
}

/* An element list of the given elements, records holding only the element. */
element_info_s **elementListOf(const std::vector<DOMElement *> &elements) {
    auto **list = static_cast<element_info_s **>(std::calloc(elements.size() + 1, sizeof(element_info_s *)));
    if (!list) return nullptr;
    size_t n = 0;
    for (DOMElement *e : elements) {
        auto *record = static_cast<element_info_s *>(std::calloc(1, sizeof(element_info_s)));
        if (!record) break;
        record->element = e;
        list[n++] = record;
    }
    return list;
}

} // namespace

extern "C" {

/*
 * writeJDFAttr() - write one attribute at the level the partition texts
 * name, on the element the getter gives (made on first use).
 *
 * Writing into a RunIndex partition may rewrite the element's PartIDKeys;
 * a list that already named RunIndex (one a page-cell step laid out) is put
 * back as it was.
 */
SHEAF_API void writeJDFAttr(jdf_template_info_s *context, const char *name, const char *value,
                            int pageCells, const char *runIndex, const char *docIndex,
                            jdf_element_getter_fn getter) {
    if (!context || !getter || !name) return;
    DOMElement *element = getter(context);
    if (!element) return;
    if (pageCells == 1 && runIndex && anyPartitionFlag(context) &&
        elementName(element) == kLayoutPreparationParams) {
        if (!value) return;
        for (DOMElement *target : pageCellTargets(context, element))
            if (DOMElement *partition = getRunIndexElement(target, runIndex))
                setAttr(partition, name, value);
        return;
    }
    /* only a RunIndex partition can rewrite PartIDKeys */
    std::string keys;
    bool keep = false;
    if (runIndex) {
        ElementAttr current(element, kPartIDKeys);
        keep = current.value() && std::strstr(current.value(), kRunIndex);
        if (keep) keys = current.value();
    }
    sheaf_trace(">> entering writeJDFAttr %s \n", name);
    if (value) {
        attribute_value_s attr{name, value, docIndex, runIndex};
        if (!runIndex && !docIndex)
            addAttr(element, &attr);
        else if (!docIndex)
            addRunIndexLvlAttr(element, &attr);
        else if (!runIndex)
            addDocIndexLvlAttr(element, &attr);
        else
            addDocRunIndexLvlAttr(element, &attr);
    }
    if (keep) {
        ElementAttr after(element, kPartIDKeys);
        if (!after.value() || keys != after.value()) setAttr(element, kPartIDKeys, keys.c_str());
    }
    sheaf_trace("<< leaving writeJDFAttr\n");
}

/*
 * addLPPRunIndexElement() - a new element named name in each page-range
 * partition runIndex of LayoutPreparationParams (below its page-cell
 * partitions when pageCells is set and there are any), or one directly
 * in it; the new elements as a new list, freed with freeElementList. 0.
 */
SHEAF_API int addLPPRunIndexElement(jdf_template_info_s *context, const char *name,
                                    const char *runIndex, int pageCells, element_info_s ***list) {
    if (list) *list = nullptr;
    if (!context || !name || !list) return SHEAF_OK;
    DOMElement *lpp = getLayoutPreparationParams(context);
    std::vector<DOMElement *> made;
    if (pageCells && anyPartitionFlag(context)) {
        for (DOMElement *target : pageCellTargets(context, lpp)) {
            DOMElement *partition = getRunIndexElement(target, runIndex);
            if (!partition) partition = appendElement(target, kLayoutPreparationParams);
            if (!partition) continue;
            traceParserError(setAttr(partition, kRunIndex, runIndex));
            if (DOMElement *e = appendElement(partition, name)) made.push_back(e);
        }
    } else {
        element_info_s info{nullptr, name, nullptr, runIndex};
        parser_result_s r = runIndex ? addRunIndexLvlElement(lpp, &info) : addElement(lpp, &info);
        traceParserError(r);
        if (r.code == SHEAF_OK) made.push_back(info.element);
    }
    *list = elementListOf(made);
    return SHEAF_OK;
}

/*
 * getRunIndexElement() - the first child element of parent (any name)
 * whose RunIndex equals runIndex, or NULL.
 */
SHEAF_API DOMElement *getRunIndexElement(DOMElement *parent, const char *runIndex) {
    if (!parent || !runIndex) return nullptr;
    ElementList children;
    getElements(parent, children.out());
    for (element_info_s *c : children) {
        ElementAttr ri(c->element, kRunIndex);
        if (ri.value() && std::strcmp(ri.value(), runIndex) == 0) return c->element;
    }
    return nullptr;
}

/*
 * addComment() - append a Comment with Name, the text as its content and
 * Language when given; the Comment, or NULL for a NULL text or a failing
 * DOM call (what was appended stays).
 */
SHEAF_API DOMElement *addComment(DOMElement *element, const char *text, const char *language,
                                 const char *name) {
    if (!text) return nullptr;
    DOMElement *comment = appendElement(element, "Comment");
    if (!comment) return nullptr;
    parser_result_s r = setAttr(comment, "Name", name);
    if (r.code == SHEAF_OK) r = addText(comment, text);
    if (r.code == SHEAF_OK && language) r = setAttr(comment, "Language", language);
    traceParserError(r);
    return r.code == SHEAF_OK ? comment : nullptr;
}

/*
 * addCommentWithAttribute() - a "Description" comment with Attribute naming
 * the attribute it explains (the units of a measurement); NULL as addComment.
 */
SHEAF_API DOMElement *addCommentWithAttribute(DOMElement *element, const char *text,
                                              const char *attribute) {
    DOMElement *comment = addComment(element, text, nullptr, "Description");
    if (!comment) return nullptr;
    parser_result_s r = setAttr(comment, "Attribute", attribute);
    traceParserError(r);
    return r.code == SHEAF_OK ? comment : nullptr;
}

/*
 * createValueString() - the attribute's values, each after the prefix,
 * joined by single blanks into buffer.
 *
 * A value that does not fit is left out with everything after it, so the
 * text ends with the last whole value that fits (never with a prefix alone).
 */
SHEAF_API char *createValueString(char *buffer, size_t size, sheaf_int_attr_s *attr,
                                  const char *prefix, sheaf_value_text_fn converter) {
    if (!buffer || size == 0) return buffer;
    buffer[0] = '\0';
    if (!attr || sheaf::isNumeric(sheaf::vtype(attr->value_type))) return buffer;
    size_t used = 0;   /* running length as if everything had fitted */
    size_t kept = 0;   /* bytes of whole values in the buffer */
    bool full = false; /* something did not fit: nothing later does */
    size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    char scratch[SHEAF_INDEX_TEXT_SIZE];
    for (int i = 0; i < attr->count; ++i) {
        void *value = sheaf::pointerAt(attr, i);
        if (!value) continue;
        const char *text = converter ? converter(scratch, static_cast<const sheaf_int_range_s *>(value))
                                     : static_cast<const char *>(value);
        if (!text) continue;
        size_t length = std::strlen(text);
        bool fits = !full;
        if (prefix) {
            if (!(used + prefixLength < size - 1)) {
                sheaf_trace("buffer not large enough. wrote %i \t\t\t\t\t\t\t\tto buffer size %i\n",
                            static_cast<int>(used), static_cast<int>(size - 1));
                fits = false;
            }
            used += prefixLength;
        }
        if (!(used + length + 1 < size - 1)) {
            sheaf_trace("buffer not large enough. wrote %i \t\t\t\t\t\t\tto buffer size %i\n",
                        static_cast<int>(used), static_cast<int>(size - 1));
            fits = false;
        }
        used += length + 1;
        if (!fits) {
            full = true;
            continue;
        }
        if (prefix) {
            std::memcpy(buffer + kept, prefix, prefixLength);
            kept += prefixLength;
        }
        std::memcpy(buffer + kept, text, length);
        kept += length;
        buffer[kept++] = ' ';
    }
    buffer[kept ? kept - 1 : 0] = '\0';
    return buffer;
}

/* isEmptyOrHasOnlySpaces() - 1 for "" or only white space; 0 otherwise and for NULL. */
SHEAF_API int isEmptyOrHasOnlySpaces(const char *text) { return sheaf::isBlank(text) ? 1 : 0; }

/*
 * isInterleave() - 1 when the insert sheet goes between pages: its content
 * says so (4; 3 says not), or it names sheets, or its first page range is
 * the whole document.
 */
SHEAF_API int isInterleave(sheaf_int_object_s *insertSheet) {
    int content = 0;
    if (intValue(insertSheet, "insert-sheet-content", &content)) {
        if (content == 3) return 0;
        if (content == 4) return 1;
    }
    if (hasValue(insertSheet, "insert-sheet-sheets")) return 1;
    auto *first = static_cast<sheaf_int_range_s *>(firstObject(insertSheet, "insert-sheet-pages"));
    return first && getLower(first) == 0 && getUpper(first) == -1 ? 1 : 0;
}

} // extern "C"
