/*
 * sheaf_attribute.cpp - attributes: named, typed value lists with a read
 * position and the not-set rule.
 */
#include "sheaf_internal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

/* Slots added the first time; later growth doubles the array so that long
 * lists are built in linear time. */
constexpr int kGrowthSlots = 5;

using sheaf::VType;

size_t slotSize(VType t) {
    return t == VType::Integer  ? sizeof(int32_t)
           : t == VType::Double ? sizeof(double)
                                : sizeof(void *);
}

/* Makes room for one more value; false when memory runs out (nothing lost). */
bool reserveOne(sheaf_int_attr_s *attr, VType t) {
    if (attr->count < attr->capacity) return true;
    int grow = attr->capacity < kGrowthSlots ? kGrowthSlots : attr->capacity;
    if (attr->capacity > INT32_MAX - grow) return false;
    int capacity = attr->capacity + grow;
    void *values = std::realloc(attr->values, static_cast<size_t>(capacity) * slotSize(t));
    if (!values) return false;
    attr->values = values;
    attr->capacity = capacity;
    return true;
}

void **slots(const sheaf_int_attr_s *attr) {
    return static_cast<void **>(attr->values);
}

/* The value at an index as a double, for the not-set rule. */
double numberAt(const sheaf_int_attr_s *attr, VType t, int i) {
    switch (t) {
    case VType::Integer:
        return static_cast<const int32_t *>(attr->values)[i];
    case VType::Double:
        return static_cast<const double *>(attr->values)[i];
    default: {
        const int32_t *cell = static_cast<const int32_t *>(slots(attr)[i]);
        return cell ? *cell : NAN;
    }
    }
}

/* True when two present values of a multiset type are equal. */
bool valuesEqual(VType t, void *a, void *b) {
    if (!a || !b) return a == b;
    switch (t) {
    case VType::String:
        return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b)) == 0;
    case VType::Object:
        return compareObject(static_cast<sheaf_int_object_s *>(a),
                             static_cast<sheaf_int_object_s *>(b)) == 0;
    case VType::Range:
        return compareRange(static_cast<sheaf_int_range_s *>(a),
                            static_cast<sheaf_int_range_s *>(b)) == 0;
    case VType::DateTime:
        return compareDateTime(static_cast<sheaf_int_date_time_s *>(a),
                               static_cast<sheaf_int_date_time_s *>(b)) == 0;
    case VType::RGB:
        return compareRGB(static_cast<sheaf_RGB_s *>(a), static_cast<sheaf_RGB_s *>(b)) == 0;
    case VType::TimePeriod:
        return compareTimePeriod(static_cast<sheaf_time_period_s *>(a),
                                 static_cast<sheaf_time_period_s *>(b)) == 0;
    case VType::Modified:
        return compareModified(static_cast<sheaf_int_modified_s *>(a),
                               static_cast<sheaf_int_modified_s *>(b)) == 0;
    case VType::StartPage:
        return compareStartPage(static_cast<sheaf_int_start_page_s *>(a),
                                static_cast<sheaf_int_start_page_s *>(b)) == 0;
    default:
        return false;
    }
}

/* Multiset equality of two pointer-typed attributes of equal count. */
int multisetEqual(sheaf_int_attr_s *a, sheaf_int_attr_s *b, VType t) {
    std::unique_ptr<bool[]> matched(new (std::nothrow) bool[b->count ? b->count : 1]());
    if (!matched) return 0;
    int first_open = 0; /* values before it are all matched: lists in the same order stay linear */
    for (int i = 0; i < a->count; ++i) {
        bool found = false;
        for (int j = first_open; j < b->count && !found; ++j) {
            if (!matched[j] && valuesEqual(t, slots(a)[i], slots(b)[j])) matched[j] = found = true;
        }
        if (!found) return 0;
        while (first_open < b->count && matched[first_open])
            ++first_open;
    }
    a->iterator = a->count;
    b->iterator = b->count;
    return 1;
}

/* Integer lists match as multisets up to the first cell the not-set rule hides. */
int integerListEqual(sheaf_int_attr_s *a, sheaf_int_attr_s *b) {
    std::unique_ptr<bool[]> matched(new (std::nothrow) bool[b->count ? b->count : 1]());
    if (!matched) return 0;
    resetIterator(a);
    while (hasNextValue(a)) {
        int v = *static_cast<int32_t *>(nextValue(a));
        resetIterator(b);
        bool found = false;
        for (int j = 0; !found; ++j) {
            if (!hasNextValue(b)) return 0;
            int w = *static_cast<int32_t *>(nextValue(b));
            if (!matched[j] && v == w) matched[j] = found = true;
        }
    }
    return 1;
}

void *cloneValue(VType t, void *value, int *status) {
    void *copy = nullptr;
    *status = 0;
    if (!value) return nullptr;
    switch (t) {
    case VType::Integer:
    case VType::Double:
    case VType::IntegerList:
    case VType::String:
        return value; /* addValue copies these */
    case VType::Object:
        return cloneObject(static_cast<sheaf_int_object_s *>(value));
    case VType::Range:
        *status = cloneRange(reinterpret_cast<sheaf_int_range_s **>(&copy),
                             static_cast<sheaf_int_range_s *>(value));
        break;
    case VType::StartPage:
        *status = cloneStartPage(reinterpret_cast<sheaf_int_start_page_s **>(&copy),
                                 static_cast<sheaf_int_start_page_s *>(value));
        break;
    case VType::DateTime:
        *status = cloneDateTime(reinterpret_cast<sheaf_int_date_time_s **>(&copy),
                                static_cast<sheaf_int_date_time_s *>(value));
        break;
    case VType::TimePeriod:
        *status = cloneTimePeriod(reinterpret_cast<sheaf_time_period_s **>(&copy),
                                  static_cast<sheaf_time_period_s *>(value));
        break;
    case VType::RGB:
        *status =
            cloneRGB(reinterpret_cast<sheaf_RGB_s **>(&copy), static_cast<sheaf_RGB_s *>(value));
        break;
    case VType::Modified:
        *status = cloneModified(reinterpret_cast<sheaf_int_modified_s **>(&copy),
                                static_cast<sheaf_int_modified_s *>(value));
        break;
    case VType::Unknown:
        *status = SHEAF_ERR_MEMORY;
        break;
    }
    return copy;
}

} // namespace

namespace sheaf {

VType vtype(const char *text) {
    static const struct {
        const char *text;
        VType type;
    } kTypes[] = {
        {VT_INTEGER, VType::Integer},        {VT_DOUBLE, VType::Double},
        {VT_STRING, VType::String},          {VT_INTEGER_LIST, VType::IntegerList},
        {VT_OBJECT, VType::Object},          {VT_RANGE, VType::Range},
        {VT_DATE_TIME, VType::DateTime},     {VT_RGB, VType::RGB},
        {VT_TIME_PERIOD, VType::TimePeriod}, {VT_MODIFIED, VType::Modified},
        {VT_START_PAGE, VType::StartPage},
    };
    if (!text) return VType::Unknown;
    /* the tables' own texts first: most callers pass them */
    for (const auto &row : kTypes)
        if (text == row.text) return row.type;
    for (const auto &row : kTypes)
        if (std::strcmp(text, row.text) == 0) return row.type;
    return VType::Unknown;
}

char *copyText(const char *text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

} // namespace sheaf

extern "C" {

/*
 * newAttribute() - create an attribute, optionally with its first value.
 *
 * The value type text is stored as given and must outlive the attribute.
 */
SHEAF_API int newAttribute(sheaf_int_attr_s **out, const char *name, const char *value_type,
                           void *first_value) {
    if (!out || !name || !value_type) return SHEAF_ERR_INVALID;
    auto *attr = static_cast<sheaf_int_attr_s *>(std::calloc(1, sizeof(sheaf_int_attr_s)));
    if (!attr) return SHEAF_ERR_MEMORY;
    attr->value_type = value_type;
    attr->name = sheaf::copyText(name);
    if (!attr->name) {
        std::free(attr);
        return SHEAF_ERR_MEMORY;
    }
    if (first_value) {
        int status = addValue(attr, first_value);
        if (status != SHEAF_OK) {
            destroyAttribute(attr);
            return status;
        }
    }
    *out = attr;
    return SHEAF_OK;
}

/*
 * addValue() - append one value.
 *
 * Numbers, texts and integer-list cells are copied; objects and value
 * records are lent. 3 for a second value of a single-value type.
 */
SHEAF_API int addValue(sheaf_int_attr_s *attr, void *value) {
    if (!attr) return SHEAF_ERR_INVALID;
    VType t = sheaf::vtype(attr->value_type);
    if (t == VType::Unknown) return SHEAF_ERR_INVALID;
    if (sheaf::isNumeric(t)) {
        if (attr->count > 0) return SHEAF_ERR_UNKNOWN_ATTR;
        if (!value) return SHEAF_ERR_INVALID;
    }
    if (t == VType::IntegerList && !value) return SHEAF_ERR_INVALID;
    if (!reserveOne(attr, t)) return SHEAF_ERR_MEMORY;

    switch (t) {
    case VType::Integer:
        static_cast<int32_t *>(attr->values)[attr->count] = *static_cast<const int32_t *>(value);
        break;
    case VType::Double:
        static_cast<double *>(attr->values)[attr->count] = *static_cast<const double *>(value);
        break;
    case VType::String: {
        char *copy = nullptr;
        const char *text = static_cast<const char *>(value);
        if (text && getControlCharacterDecodingFlag() && containsDecodableControlCharacters(text)) {
            char *decoded = const_cast<char *>(text);
            decodeControlCharacters(&decoded);
            if (!decoded || decoded == text) return SHEAF_ERR_MEMORY;
            copy = sheaf::copyText(decoded);
            freeEncodedOrDecodedStrings(decoded);
        } else {
            copy = sheaf::copyText(text);
        }
        if (text && !copy) return SHEAF_ERR_MEMORY;
        slots(attr)[attr->count] = copy;
        break;
    }
    case VType::IntegerList: {
        auto *cell = static_cast<int32_t *>(std::malloc(sizeof(int32_t)));
        if (!cell) return SHEAF_ERR_MEMORY;
        *cell = *static_cast<const int32_t *>(value);
        slots(attr)[attr->count] = cell;
        break;
    }
    default:
        slots(attr)[attr->count] = value;
        break;
    }
    ++attr->count;
    return SHEAF_OK;
}

/*
 * destroyAttribute() - free the attribute with its name, texts and cells.
 *
 * Objects and value records it holds are lent and stay alive.
 */
SHEAF_API void destroyAttribute(sheaf_int_attr_s *attr) {
    if (!attr) return;
    sheaf_trace(">> entering destroyAttribute %s\n", attr->name ? attr->name : "");
    VType t = sheaf::vtype(attr->value_type);
    if ((t == VType::String || t == VType::IntegerList) && attr->values) {
        for (int i = 0; i < attr->count; ++i)
            std::free(slots(attr)[i]);
    }
    sheaf_trace("\tfreeing attribute->name %s\n", attr->name ? attr->name : "");
    std::free(attr->name);
    sheaf_trace("\tfreeing attribute->values\n");
    std::free(attr->values);
    sheaf_trace("\tfreeing attribute");
    std::free(attr);
    sheaf_trace("<< leaving destroyAttribute\n");
}

SHEAF_API const char *getValueType(const sheaf_int_attr_s *attr) {
    return attr ? attr->value_type : nullptr;
}

SHEAF_API const char *getName(const sheaf_int_attr_s *attr) {
    return attr ? attr->name : nullptr;
}

SHEAF_API int getNumValues(const sheaf_int_attr_s *attr) {
    return attr ? attr->count : 0;
}

/*
 * hasNextValue() - 1 while a value is left to read.
 *
 * A number equal to the not-set default ends the walk (NaN never does).
 */
SHEAF_API int hasNextValue(sheaf_int_attr_s *attr) {
    if (!attr || attr->iterator >= attr->count) return 0;
    if (attr->has_not_set == 1) {
        VType t = sheaf::vtype(attr->value_type);
        if (sheaf::isNumeric(t) || t == VType::IntegerList) {
            if (numberAt(attr, t, attr->iterator) == attr->not_set_default) return 0;
        }
    }
    return 1;
}

/*
 * nextValue() - the next value; moves the read position on.
 *
 * Numbers and cells are returned as pointers into the attribute.
 */
SHEAF_API void *nextValue(sheaf_int_attr_s *attr) {
    if (!attr || attr->iterator >= attr->count) return nullptr;
    int i = attr->iterator++;
    switch (sheaf::vtype(attr->value_type)) {
    case VType::Integer:
        return static_cast<int32_t *>(attr->values) + i;
    case VType::Double:
        return static_cast<double *>(attr->values) + i;
    default:
        return slots(attr)[i];
    }
}

SHEAF_API void resetIterator(sheaf_int_attr_s *attr) {
    if (attr) attr->iterator = 0;
}

SHEAF_API void setHasNotSetValue(sheaf_int_attr_s *attr, int flag) {
    if (attr) attr->has_not_set = flag;
}

SHEAF_API void setDefaultNotSetValue(sheaf_int_attr_s *attr, double def) {
    if (attr) attr->not_set_default = def;
}

/*
 * cloneAttribute() - copy an attribute with copies of its values.
 *
 * Copied objects and value records are not owned by the clone: they belong
 * to whatever the clone is set in. The clone is handed out even when a value
 * could not be copied; the status says so.
 */
SHEAF_API int cloneAttribute(sheaf_int_attr_s **out, sheaf_int_attr_s *attr) {
    if (!out || !attr) return SHEAF_ERR_INVALID;
    auto *copy = static_cast<sheaf_int_attr_s *>(std::calloc(1, sizeof(sheaf_int_attr_s)));
    if (!copy) return SHEAF_ERR_MEMORY;
    copy->name = sheaf::copyText(attr->name);
    if (attr->name && !copy->name) {
        std::free(copy);
        return SHEAF_ERR_MEMORY;
    }
    copy->value_type = attr->value_type;
    copy->has_not_set = attr->has_not_set;
    copy->not_set_default = attr->not_set_default;

    VType t = sheaf::vtype(attr->value_type);
    int status = t == VType::Unknown ? SHEAF_ERR_MEMORY : SHEAF_OK;
    for (int i = 0; status == SHEAF_OK && i < attr->count; ++i) {
        void *value =
            t == VType::Integer  ? static_cast<void *>(static_cast<int32_t *>(attr->values) + i)
            : t == VType::Double ? static_cast<void *>(static_cast<double *>(attr->values) + i)
                                 : slots(attr)[i];
        void *made = cloneValue(t, value, &status);
        if (status != SHEAF_OK) break;
        status = addValue(copy, made);
        if (status != SHEAF_OK && made != value) freeValue(made, attr->value_type);
    }
    *out = copy;
    return status;
}

/*
 * attributesEqual() - 1 when names, types and values are equal.
 *
 * Lists compare as multisets. Moves both iterators.
 */
SHEAF_API int attributesEqual(sheaf_int_attr_s *a, sheaf_int_attr_s *b) {
    if (a == b) return 1;
    if (!a || !b) return 0;
    if (!a->name || !b->name || std::strcmp(a->name, b->name) != 0) return 0;
    if (!a->value_type || !b->value_type || std::strcmp(a->value_type, b->value_type) != 0)
        return 0;
    if (a->count != b->count) return 0;
    VType t = sheaf::vtype(a->value_type);
    switch (t) {
    case VType::Integer:
        return a->count == 0 ||
               static_cast<int32_t *>(a->values)[0] == static_cast<int32_t *>(b->values)[0];
    case VType::Double:
        return a->count == 0 ||
               static_cast<double *>(a->values)[0] == static_cast<double *>(b->values)[0];
    case VType::IntegerList:
        return integerListEqual(a, b);
    case VType::Unknown:
        sheaf_trace("attributesEqual does not currently support \t\t\t\ttypes of %s.\n",
                    a->value_type);
        return 0;
    default:
        return multisetEqual(a, b, t);
    }
}

} // extern "C"
