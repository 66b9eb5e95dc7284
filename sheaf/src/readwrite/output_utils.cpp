/*
 * output_utils.cpp - small DOM and value helpers of the output, finishing,
 * marks and special-sheet writers and readers.
 */
#include "output_internal.h"
#include "read_internal.h"

#include <cstdlib>
#include <cstring>

namespace sheaf::rw {

std::string rangeListText(sheaf_int_attr_s *ranges) {
    std::string text;
    // Numeric attributes do not hold pointers, so they must be turned away before pointerAt
    // results are used as ranges.
    if (!ranges || isNumeric(vtype(ranges->value_type))) return text;
    char buffer[SHEAF_RANGE_TEXT_SIZE];
    for (int i = 0; i < ranges->count; ++i) {
        auto *range = static_cast<const sheaf_int_range_s *>(pointerAt(ranges, i));
        // An entry that is empty or cannot be converted is skipped before the separator is added,
        // so it leaves no double blank.
        if (!range || !toStringRange(buffer, range)) continue;
        if (!text.empty()) text += ' ';
        text += buffer;
    }
    return text;
}

// The returned pointers are borrowed: they must not be freed through this vector or used once the
// attribute's values are gone.
std::vector<void *> valuesOf(sheaf_int_attr_s *attr) {
    std::vector<void *> out;
    if (!attr || isNumeric(vtype(attr->value_type))) return out;
    for (int i = 0; i < attr->count; ++i)
        if (void *p = pointerAt(attr, i)) out.push_back(p);
    return out;
}

// After any failure the object is already freed by appendValues, so the caller must not touch it
// again. The function of the same name in the jobnode namespace differs: there a refused object
// stays with the caller.
int appendObject(sheaf_int_object_s *holder, const char *listName, sheaf_int_object_s *object) {
    if (!object) return SHEAF_ERR_INVALID;
    return appendValues(holder, listName, VT_OBJECT, {object});
}

int appendValues(sheaf_int_object_s *holder, const char *listName, const char *valueType,
                 const std::vector<void *> &added) {
    if (added.empty()) return SHEAF_OK;
    // The whole list is rebuilt, existing values first and the added ones behind them, then set
    // once.
    std::vector<void *> values = Attr(holder, listName).pointers();
    values.insert(values.end(), added.begin(), added.end());
    // setMany gets no count; the NULL entry marks the end of the values.
    values.push_back(nullptr);
    int status = sheaf::setMany(holder, listName, valueType, values.data());
    if (status != SHEAF_OK) {
        sheaf_trace("call to addValue failed for %s: internal error \n", listName);
        // Only the added values are freed. The existing ones were not handed in by the caller and
        // must not be released here.
        for (void *value : added)
            freeValue(value, valueType);
    }
    return status;
}

sheaf_int_object_s *cloneListedMedia(id_element_s **mediaList, const char *id) {
    id_element_s *listed = listedMediaEntry(mediaList, id, false);
    // The list keeps its own media, so the clone can be changed or destroyed independently.
    return listed && listed->media ? cloneObj(listed->media) : nullptr;
}

std::vector<std::string> pageTexts(const char *pageList) {
    std::vector<std::string> out;
    char **pages = nullptr;
    if (pageList) parsePages(pageList, &pages);
    // The array ends with a NULL entry. Each text is copied before it is freed, and the array
    // itself goes last; with no page list it stays NULL, which free accepts.
    for (char **p = pages; p && *p; ++p) {
        out.push_back(*p);
        std::free(*p);
    }
    std::free(pages);
    return out;
}

bool isTrue(const char *text) { return text && std::strcmp(text, "true") == 0; }

// Two missing texts do not count as the same, so an absent attribute never matches another absent
// one.
bool sameText(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

std::string objectType(sheaf_int_object_s *object) {
    const char *type = object ? getObjectType(object) : nullptr;
    // A std::string must not be built from NULL, so a missing object and a missing type both
    // become the empty text.
    return type ? type : "";
}

} // namespace sheaf::rw
