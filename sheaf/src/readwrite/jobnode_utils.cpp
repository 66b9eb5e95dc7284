/*
 * jobnode_utils.cpp - the helpers the job node's writers and readers share.
 */
#include "jobnode_internal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace sheaf::rw::jobnode {

// A missing record and one that cannot be converted both give an empty text. The buffer is copied
// into the returned string, so nothing points at the local array afterwards.
std::string dateTimeText(const sheaf_int_date_time_s *dt) {
    char buffer[SHEAF_DATE_TIME_TEXT_SIZE * 2] = "";
    return dt && toStringDateTime(buffer, dt) ? buffer : "";
}

std::string timePeriodText(const sheaf_time_period_s *tp) {
    char buffer[SHEAF_TIME_PERIOD_TEXT_SIZE] = "";
    return tp && toStringTimePeriod(buffer, tp) ? buffer : "";
}

// Only a missing date-time gives the placeholder; one that is present but cannot be converted
// comes back as an empty text.
std::string timeStampText(sheaf_int_object_s *obj, const char *name) {
    auto *dt = static_cast<sheaf_int_date_time_s *>(firstObject(obj, name));
    return dt ? dateTimeText(dt) : SHEAF_NO_TIME_STAMP;
}

std::vector<int> intValues(sheaf_int_object_s *obj, const char *name) {
    std::vector<int> out;
    Attr a(obj, name);
    if (!a.get()) return out;
    resetIterator(a.get());
    while (hasNextValue(a.get()))
        if (auto *v = static_cast<int32_t *>(nextValue(a.get()))) out.push_back(*v);
    return out;
}

std::vector<std::string> stringValues(sheaf_int_object_s *obj, const char *name) {
    std::vector<std::string> out;
    Attr a(obj, name); /* owns the texts while they are copied */
    for (void *p : a.pointers())
        out.emplace_back(static_cast<const char *>(p));
    return out;
}

// The separator depends on the text so far, not on the position: {"a", "b"} gives "a b", and an
// empty value at the front adds no blank, so {"", "a"} gives "a".
std::string joined(const std::vector<std::string> &values) {
    std::string text;
    for (const std::string &v : values) {
        if (!text.empty()) text += ' ';
        text += v;
    }
    return text;
}

int put(DOMElement *element, const char *name, const char *value) {
    // A missing value counts as success, so callers can pass optional values without testing them
    // first.
    if (!element || !value) return SHEAF_OK;
    parser_result_s r = setAttr(element, name, value);
    traceParserError(r);
    return r.code;
}

DOMElement *lastChildElement(DOMElement *parent, const char *name) {
    std::vector<DOMElement *> found = childrenNamed(parent, name);
    return found.empty() ? nullptr : found.back();
}

DOMElement *inputLinkOf(jdf_template_info_s *context, DOMElement *resource) {
    ElementAttr id(resource, "ID");
    if (!context || !id.value()) return nullptr;
    // The link's element name is derived from the resource's: a resource element Media is looked
    // up as MediaLink.
    std::string linkName = elementName(resource) + "Link";
    for (DOMElement *link : childrenNamed(context->resourceLinkPool, linkName.c_str())) {
        // Both attributes must be present and match. Links to other resources or with another
        // usage are passed over, and the first match wins.
        ElementAttr ref(link, "rRef"), usage(link, "Usage");
        if (ref.value() && std::strcmp(ref.value(), id.value()) == 0 && usage.value() &&
            std::strcmp(usage.value(), "Input") == 0)
            return link;
    }
    return nullptr;
}

namespace {

/* A result of the control-character functions as a string, freed here. */
std::string takeConverted(const char *input, char *converted) {
    std::string out = converted ? converted : input;
    // The converter may leave the pointer at the input, which belongs to the caller; only a newly
    // allocated result is freed, and only after it has been copied.
    if (converted && converted != input) freeEncodedOrDecodedStrings(converted);
    return out;
}

} // namespace

std::string encodedText(const char *text) {
    if (!text) return std::string();
    if (!getControlCharacterEncodingFlag()) return text;
    int count = containsEncodableControlCharacters(text);
    if (count == 0) return text;
    // The converter takes the address of a pointer and may replace it, hence the cast;
    // takeConverted later compares it with text to see whether that happened.
    char *converted = const_cast<char *>(text);
    encodeControlCharacters(&converted, count);
    return takeConverted(text, converted);
}

std::string decodedText(const char *text) {
    if (!text) return std::string();
    if (!getControlCharacterDecodingFlag() || !containsDecodableControlCharacters(text)) return text;
    char *converted = const_cast<char *>(text);
    decodeControlCharacters(&converted);
    return takeConverted(text, converted);
}

// NULL text is accepted, so the value of an absent attribute can be passed straight in. The caller
// owns the result until a setter takes it over.
sheaf_int_date_time_s *parseDateTime(const char *text) {
    sheaf_int_date_time_s *dt = nullptr;
    if (!text || newDateTimeFromString(&dt, text) != SHEAF_OK) return nullptr;
    return dt;
}

bool decimalInt(const char *text, int *out) {
    if (!text || !*text) return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // Trailing characters fail the test, so "12" gives 12 while "12x" and "12 " are refused. The
    // int limits matter where long is wider: 2147483648 fits a 64-bit long but not an int. On
    // false, *out is left untouched.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}

int setBuiltList(sheaf_int_object_s *holder, sheaf_int_attr_s *list) {
    int status = set(holder, list);
    if (status != SHEAF_OK) {
        /* the holder did not take the values over */
        resetIterator(list);
        while (hasNextValue(list))
            freeValue(nextValue(list), getValueType(list));
    }
    // This runs on both paths, and after the loop above, which still needs the list to reach its
    // values and their type.
    destroyAttribute(list);
    return status;
}

// Each step runs only if the one before succeeded, and the fetched or new list is destroyed in
// either case. On failure the object is not freed here, so the caller must do it, as appendObjects
// does.
int appendObject(sheaf_int_object_s *holder, const char *name, sheaf_int_object_s *object) {
    sheaf_int_attr_s *list = get(holder, name);
    int status = SHEAF_OK;
    if (!list) status = newAttribute(&list, name, VT_OBJECT, nullptr);
    if (status == SHEAF_OK) status = addValue(list, object);
    if (status == SHEAF_OK) status = set(holder, list);
    destroyAttribute(list);
    return status;
}

void appendObjects(sheaf_int_object_s *holder, const char *name,
                   const std::vector<sheaf_int_object_s *> &objects) {
    // A failed appendAll has taken none of the objects, so the loop can offer each one again
    // without adding duplicates.
    if (appendAll(holder, name, VT_OBJECT, objects)) return;
    for (sheaf_int_object_s *object : objects)
        if (appendObject(holder, name, object) != SHEAF_OK) destroy(object);
}

} // namespace sheaf::rw::jobnode
