/*
 * sheaf_object.cpp - the object record and the attribute-info engine that
 * every object type is built from.
 */
#include "sheaf_internal.h"
#include "sheaf_utf8.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using sheaf::VType;

namespace {

/* Past this many kept values the old array is matched through a hash set,
 * so that replacing a long list stays linear. */
constexpr int kLinearKeepLimit = 8;

const char kNotUtf8Text[] = "Attempted to set %s to a text that is not UTF-8.\n";

/* Name lookup of the attribute-info tables: each table gets a hash index on
 * first use. Indexes live for the whole process. */
class TableIndex {
  public:
    explicit TableIndex(const sheaf_attr_info_s *table) {
        for (const sheaf_attr_info_s *row = table; row->name; ++row) {
            rows_.emplace(row->name, row);
            types_.push_back(sheaf::vtype(row->value_type));
        }
    }
    const sheaf_attr_info_s *find(const char *name) const {
        auto it = rows_.find(name);
        return it == rows_.end() ? nullptr : it->second;
    }
    /* The value kinds of the rows, in table order. */
    const VType *types() const { return types_.data(); }

  private:
    std::unordered_map<std::string_view, const sheaf_attr_info_s *> rows_;
    std::vector<VType> types_;
};

/* A table and its index, made once and kept for the process. */
struct CachedIndex {
    const sheaf_attr_info_s *table;
    const TableIndex *index;
};
/* Slots by table address, read without a lock: a table sharing its slot
 * with another takes the locked path when they alternate. */
constexpr size_t kIndexSlots = 256;
std::atomic<const CachedIndex *> indexSlots[kIndexSlots];

const TableIndex &indexOf(const sheaf_attr_info_s *table) {
    std::atomic<const CachedIndex *> &slot =
        indexSlots[(reinterpret_cast<uintptr_t>(table) >> 4) % kIndexSlots];
    const CachedIndex *cached = slot.load(std::memory_order_acquire);
    if (cached && cached->table == table) return *cached->index;

    static std::mutex *mutex = new std::mutex;
    static auto *indexes = new std::unordered_map<const sheaf_attr_info_s *, const CachedIndex *>;
    std::lock_guard<std::mutex> lock(*mutex);
    const CachedIndex *&entry = (*indexes)[table];
    if (!entry) entry = new CachedIndex{table, new TableIndex(table)};
    slot.store(entry, std::memory_order_release);
    return *entry->index;
}

/* The registered row readers: written under the lock, published by the
 * count, read without it. */
struct RowReader {
    sheaf_get_fn get;
    const sheaf_attr_info_s *table;
    sheaf::RowKeyFn key;
};
constexpr int kMaxRowReaders = 128;
RowReader rowReaders[kMaxRowReaders];
std::atomic<int> rowReaderCount{0};

const RowReader *readerOf(sheaf_get_fn get) {
    int n = rowReaderCount.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i)
        if (rowReaders[i].get == get) return &rowReaders[i];
    return nullptr;
}

void **&arrayField(const sheaf_attr_info_s *row, void *data) {
    return *static_cast<void ***>(getPtrToData(row->field, data));
}

/* The values an attribute holds, for the keep test of freeAttribute. */
class KeepSet {
  public:
    explicit KeepSet(sheaf_int_attr_s *attr) : attr_(attr) {
        if (!attr || sheaf::isNumeric(sheaf::vtype(attr->value_type))) {
            attr_ = nullptr;
            return;
        }
        if (attr->count > kLinearKeepLimit) {
            for (int i = 0; i < attr->count; ++i)
                set_.insert(sheaf::pointerAt(attr, i));
        }
    }
    bool holds(void *value) const {
        if (!attr_) return false;
        if (attr_->count > kLinearKeepLimit) return set_.count(value) != 0;
        return checkForReferences(value, attr_) != 0;
    }

  private:
    sheaf_int_attr_s *attr_;
    std::unordered_set<void *> set_;
};

/* Whether an attribute of one value type may be stored in a row of another. */
bool kindsMatch(VType row, VType attr) {
    if (row == VType::Unknown || attr == VType::Unknown) return false;
    if (row == attr) return true;
    if (row == VType::Double && attr == VType::Integer) return true;
    if (sheaf::isNumeric(row) || sheaf::isNumeric(attr)) return false;
    if (row == VType::String || attr == VType::String) return false;
    if (row == VType::IntegerList || attr == VType::IntegerList) return false;
    /* value records travel in VT_OBJECT attributes */
    return attr == VType::Object;
}

/* Copies the attribute's values into a new NULL-terminated array for a row
 * of value type row_type. Texts and cells are copied; everything else is
 * taken over. Values after a missing entry could never be read again, so
 * they are freed instead of leaked, as what the row holds: a value record
 * that came in a VT_OBJECT attribute is no object. */
void **buildArray(sheaf_int_attr_s *attr, const char *row_type, int *status) {
    *status = SHEAF_OK;
    VType row = sheaf::vtype(row_type);
    auto **array =
        static_cast<void **>(std::calloc(static_cast<size_t>(attr->count) + 1, sizeof(void *)));
    if (!array) {
        *status = SHEAF_ERR_MEMORY;
        return nullptr;
    }
    bool encode = row == VType::String && getControlCharacterEncodingFlag();
    int n = 0;
    resetIterator(attr);
    while (hasNextValue(attr)) {
        void *value = nextValue(attr);
        if (!value) break;
        void *stored = value;
        if (row == VType::String) {
            const char *text = static_cast<const char *>(value);
            int count = encode ? containsEncodableControlCharacters(text) : 0;
            if (count > 0) {
                char *encoded = const_cast<char *>(text);
                encodeControlCharacters(&encoded, count);
                stored = encoded != text ? sheaf::copyText(encoded) : nullptr;
                if (encoded != text) freeEncodedOrDecodedStrings(encoded);
            } else {
                stored = sheaf::copyText(text);
            }
        } else if (row == VType::IntegerList) {
            auto *cell = static_cast<int32_t *>(std::malloc(sizeof(int32_t)));
            if (cell) *cell = *static_cast<int32_t *>(value);
            stored = cell;
        }
        if (!stored) {
            for (int i = 0; i < n; ++i)
                std::free(array[i]);
            std::free(array);
            *status = SHEAF_ERR_MEMORY;
            return nullptr;
        }
        array[n++] = stored;
    }
    if (row != VType::String && row != VType::IntegerList) {
        /* taken-over values the array cannot reach */
        for (int i = n; i < attr->count; ++i) {
            void *value = sheaf::pointerAt(attr, i);
            bool stored = false;
            for (int j = 0; j < n && !stored; ++j)
                stored = array[j] == value;
            if (value && !stored) freeValue(value, row_type);
        }
    }
    resetIterator(attr);
    return array;
}

} // namespace

namespace sheaf {

void *pointerAt(const sheaf_int_attr_s *attr, int index) {
    if (!attr || index < 0 || index >= attr->count || isNumeric(vtype(attr->value_type)))
        return nullptr;
    return static_cast<void **>(attr->values)[index];
}

bool isBlank(const char *text) {
    if (!text) return false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (!std::isspace(*p)) return false;
    }
    return true;
}

bool hasBlankChar(const char *text) {
    if (!text) return false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (std::isspace(*p)) return true;
    }
    return false;
}

bool firstInt(const sheaf_int_attr_s *attr, int *out) {
    if (!attr || attr->count < 1 || vtype(attr->value_type) != VType::Integer) return false;
    *out = static_cast<const int32_t *>(attr->values)[0];
    return true;
}

bool firstDouble(const sheaf_int_attr_s *attr, double *out) {
    if (!attr || attr->count < 1 || vtype(attr->value_type) != VType::Double) return false;
    *out = static_cast<const double *>(attr->values)[0];
    return true;
}

bool firstNumber(const sheaf_int_attr_s *attr, double *out) {
    int i = 0;
    if (firstInt(attr, &i)) {
        *out = i;
        return true;
    }
    return firstDouble(attr, out);
}

const char *firstString(const sheaf_int_attr_s *attr) {
    if (!attr || vtype(attr->value_type) != VType::String) return nullptr;
    return static_cast<const char *>(pointerAt(attr, 0));
}

void *firstPointer(const sheaf_int_attr_s *attr) {
    return pointerAt(attr, 0);
}

int checkText(const char *name, const char *text) {
    if (isUtf8(text)) return SHEAF_OK;
    /* the text itself stays out of the trace: it is no text a sink can show */
    sheaf_trace(kNotUtf8Text, name ? name : "");
    return SHEAF_ERR_INVALID;
}

int checkTexts(const sheaf_int_attr_s *attr) {
    if (!attr || vtype(attr->value_type) != VType::String) return SHEAF_OK;
    for (int i = 0; i < attr->count; ++i) {
        int status = checkText(attr->name, static_cast<const char *>(pointerAt(attr, i)));
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

void registerRowReader(sheaf_get_fn get, const sheaf_attr_info_s *table, RowKeyFn key) {
    if (!get || !table || readerOf(get)) return;
    static std::mutex *mutex = new std::mutex;
    std::lock_guard<std::mutex> lock(*mutex);
    int n = rowReaderCount.load(std::memory_order_relaxed);
    if (readerOf(get) || n == kMaxRowReaders) return;
    rowReaders[n] = RowReader{get, table, key};
    rowReaderCount.store(n + 1, std::memory_order_release);
}

bool findRow(sheaf_int_object_s *obj, const char *name, const sheaf_attr_info_s **row,
             void **data) {
    *row = nullptr;
    *data = nullptr;
    if (!obj || !name) return false;
    /* as get: the first object of the chain whose operation gives a value */
    for (sheaf_int_object_s *o = obj; o; o = o->parent) {
        if (!o->get) continue;
        const RowReader *reader = readerOf(o->get);
        if (!reader) return false;
        if (!o->data) continue;
        const char *key = reader->key ? reader->key(o->data, name) : name;
        if (const sheaf_attr_info_s *found = getAttrInfo(reader->table, key)) {
            *row = found;
            *data = o->data;
            return true;
        }
    }
    return true;
}

void cloneRow(sheaf_int_object_s *src, sheaf_int_object_s *target, const char *name) {
    sheaf_int_attr_s *value = get(src, name);
    if (hasNextValue(value)) {
        sheaf_int_attr_s *copy = nullptr;
        cloneAttribute(&copy, value);
        if (copy && set(target, copy) != SHEAF_OK) {
            /* the target did not take the copies over */
            resetIterator(copy);
            for (int i = 0; i < copy->count; ++i)
                freeValue(pointerAt(copy, i), copy->value_type);
        }
        destroyAttribute(copy);
    }
    destroyAttribute(value);
}

const VType *rowTypes(const sheaf_attr_info_s *table) {
    return table ? indexOf(table).types() : nullptr;
}

bool rowHoldsValue(const sheaf_attr_info_s *row, const void *data) {
    return rowHoldsValue(row, vtype(row->value_type), data);
}

bool rowHoldsValue(const sheaf_attr_info_s *row, VType t, const void *data) {
    const char *field = static_cast<const char *>(data) + row->field;
    bool notSetRule = row->has_not_set == 1;
    switch (t) {
    case VType::Integer:
        return !notSetRule || *reinterpret_cast<const int32_t *>(field) != row->not_set_default;
    case VType::Double:
        return !notSetRule || !(*reinterpret_cast<const double *>(field) == row->not_set_default);
    case VType::Unknown:
        return true;
    default: {
        void *const *array = *reinterpret_cast<void *const *const *>(field);
        if (!array || !array[0]) return false;
        return t != VType::IntegerList || !notSetRule ||
               *static_cast<const int32_t *>(array[0]) != row->not_set_default;
    }
    }
}

int cloneRows(const sheaf_attr_info_s *table, sheaf_get_fn getter, sheaf_int_object_s *src,
              sheaf_int_object_s *target) {
    bool plain = table && src && getter && src->get == getter && !src->parent && src->data;
    if (!plain) return genericClone(table, src, target);
    const VType *types = rowTypes(table);
    for (const sheaf_attr_info_s *row = table; row->name; ++row)
        if (rowHoldsValue(row, types[row - table], src->data)) cloneRow(src, target, row->name);
    return SHEAF_OK;
}

bool fieldIsSet(const sheaf_attr_info_s *row, const void *data) {
    const void *field = static_cast<const char *>(data) + row->field;
    switch (vtype(row->value_type)) {
    case VType::Integer:
        return !row->has_not_set || *static_cast<const int32_t *>(field) != row->not_set_default;
    case VType::Double:
        return !row->has_not_set || *static_cast<const double *>(field) != row->not_set_default;
    case VType::IntegerList: {
        void *const *array = *static_cast<void *const *const *>(field);
        if (!array || !array[0]) return false;
        return !row->has_not_set || *static_cast<const int32_t *>(array[0]) != row->not_set_default;
    }
    default: {
        void *const *array = *static_cast<void *const *const *>(field);
        return array && array[0];
    }
    }
}

} // namespace sheaf

extern "C" {

const sheaf_name_space_s vendor_name_spaces[] = {{"velacrest", "VelaCrest"}, {nullptr, nullptr}};

sheaf_extension_entry_s job_ticket_info_extension_functions[SHEAF_EXTENSION_ENTRIES];
sheaf_extension_entry_s job_extension_functions[SHEAF_EXTENSION_ENTRIES];
sheaf_extension_entry_s media_extension_functions[SHEAF_EXTENSION_ENTRIES];
sheaf_extension_entry_s notification_extension_functions[SHEAF_EXTENSION_ENTRIES];
const sheaf_string_pair_s *extensionMediaTypeStrings[SHEAF_EXTENSION_ENTRIES];

/* ---- record functions ---- */

/*
 * newObject() - allocate a record of a type over a data record.
 *
 * The record has no parent and no operations; the type text is not copied.
 */
SHEAF_API int newObject(sheaf_int_object_s **out, const char *type, void *data) {
    if (!out) return SHEAF_ERR_MEMORY;
    auto *obj = static_cast<sheaf_int_object_s *>(std::calloc(1, sizeof(sheaf_int_object_s)));
    if (!obj) return SHEAF_ERR_MEMORY;
    obj->type = type;
    obj->data = data;
    *out = obj;
    return SHEAF_OK;
}

SHEAF_API void setDestroyFunction(sheaf_int_object_s *obj, sheaf_destroy_fn fn) {
    if (obj) obj->destroy = fn;
}
SHEAF_API void setGetFunction(sheaf_int_object_s *obj, sheaf_get_fn fn) {
    if (obj) obj->get = fn;
}
SHEAF_API void setSetFunction(sheaf_int_object_s *obj, sheaf_set_fn fn) {
    if (obj) obj->set = fn;
}
SHEAF_API void setCloneFunction(sheaf_int_object_s *obj, sheaf_clone_fn fn) {
    if (obj) obj->clone = fn;
}
SHEAF_API void setCompareFunction(sheaf_int_object_s *obj, sheaf_compare_fn fn) {
    if (obj) obj->compare = fn;
}
SHEAF_API void setParent(sheaf_int_object_s *obj, sheaf_int_object_s *parent) {
    if (obj) obj->parent = parent;
}
SHEAF_API void setIsExtension(sheaf_int_object_s *obj, int32_t flag) {
    if (obj) obj->is_extension = flag;
}
SHEAF_API sheaf_int_object_s *getParent(const sheaf_int_object_s *obj) {
    return obj ? obj->parent : nullptr;
}
SHEAF_API int32_t getIsExtension(const sheaf_int_object_s *obj) {
    return obj ? obj->is_extension : 0;
}

SHEAF_API const char *getType(const sheaf_int_object_s *obj) {
    if (!obj) {
        sheaf_trace("getType() received NULL @parameter.\n");
        return nullptr;
    }
    return obj->type;
}

SHEAF_API void *getData(const sheaf_int_object_s *obj) {
    if (!obj) {
        sheaf_trace("getData() received NULL @parameter.\n");
        return nullptr;
    }
    return obj->data;
}

/* isValid() - 1 when the object exists and has the given type text. */
SHEAF_API int isValid(const sheaf_int_object_s *obj, const char *type) {
    return obj && type && obj->type && std::strcmp(obj->type, type) == 0;
}

SHEAF_API void callDestroyFunction(sheaf_int_object_s *obj) {
    if (obj && obj->destroy) {
        obj->destroy(obj);
        return;
    }
    sheaf_trace("No destroy function for the provided object.\n");
}

SHEAF_API sheaf_int_attr_s *callGetFunction(sheaf_int_object_s *obj, const char *name) {
    return obj && obj->get ? obj->get(obj->data, name) : nullptr;
}

SHEAF_API int callSetFunction(sheaf_int_object_s *obj, sheaf_int_attr_s *attr) {
    return obj && obj->set ? obj->set(obj->data, attr) : SHEAF_ERR_INVALID;
}

/* cloneObject() - a copy made by the object's clone operation, or none. */
SHEAF_API sheaf_int_object_s *cloneObject(sheaf_int_object_s *obj) {
    if (!obj || !obj->clone) return nullptr;
    sheaf_int_object_s *copy = nullptr;
    if (obj->clone(&copy, obj) != SHEAF_OK) return nullptr;
    return copy;
}

/* compareObject() - 0 when equal (two missing objects included). */
SHEAF_API int compareObject(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (!a && !b) return 0;
    if (!a || !b || !a->compare) return 1;
    return a->compare(a, b);
}

/* destroyObject() - free the record alone, not its data. */
SHEAF_API void destroyObject(sheaf_int_object_s *obj) {
    std::free(obj);
}

/* ---- table functions ---- */

SHEAF_API const sheaf_attr_info_s *getAttrInfo(const sheaf_attr_info_s *table, const char *name) {
    if (!table || !name) return nullptr;
    return indexOf(table).find(name);
}

SHEAF_API void *getPtrToData(size_t field, void *data) {
    return data ? static_cast<char *>(data) + field : nullptr;
}

/*
 * removePrefix() - the name without a leading prefix.
 *
 * Only a prefix at the start of the name is removed ("job-media" and
 * "media" both give "media" for "job-").
 */
SHEAF_API const char *removePrefix(const char *prefix, const char *name) {
    if (!prefix || !name || !*name) return name;
    size_t n = std::strlen(prefix);
    return std::strncmp(name, prefix, n) == 0 ? name + n : name;
}

/*
 * genericGet() - a new attribute holding a row's value, named result_name.
 *
 * Texts and cells are copied; objects and value records are lent. The
 * caller frees the attribute with destroyAttribute.
 */
SHEAF_API sheaf_int_attr_s *genericGet(const sheaf_attr_info_s *table, void *data,
                                       const char *lookup_name, const char *result_name) {
    const sheaf_attr_info_s *row = getAttrInfo(table, lookup_name);
    if (!row || !data || !result_name) return nullptr;
    sheaf_int_attr_s *attr = nullptr;
    VType t = sheaf::vtype(row->value_type);
    if (sheaf::isNumeric(t)) {
        if (newAttribute(&attr, result_name, row->value_type, getPtrToData(row->field, data)) !=
            SHEAF_OK)
            return nullptr;
    } else {
        void **array = arrayField(row, data);
        if (newAttribute(&attr, result_name, row->value_type, nullptr) != SHEAF_OK) return nullptr;
        for (int i = 0; array && array[i]; ++i) {
            if (addValue(attr, array[i]) != SHEAF_OK) {
                destroyAttribute(attr);
                return nullptr;
            }
        }
    }
    setHasNotSetValue(attr, row->has_not_set);
    if (row->has_not_set == 1) setDefaultNotSetValue(attr, row->not_set_default);
    return attr;
}

SHEAF_API int genericInitAttr(const sheaf_attr_info_s *table, const char *name,
                              sheaf_int_attr_s *attr) {
    const sheaf_attr_info_s *row = getAttrInfo(table, name);
    if (!row) {
        sheaf_trace("Failed to initialize the attribute %s. NULL attribute info!\n",
                    name ? name : "");
        return SHEAF_ERR_UNKNOWN_ATTR;
    }
    setHasNotSetValue(attr, row->has_not_set);
    if (row->has_not_set == 1) setDefaultNotSetValue(attr, row->not_set_default);
    return SHEAF_OK;
}

/*
 * genericSet() - store an attribute's values in a row's field.
 *
 * The new array is made before the old one is released, so a failure
 * leaves the field as it was. Old values the attribute holds again are
 * kept; the others are freed. On 0 the object owns the attribute's objects
 * and value records. 2 when the attribute's kind does not fit the row or
 * one of its texts is not UTF-8 (the field is then left as it was).
 */
SHEAF_API int genericSet(const sheaf_attr_info_s *table, void *data, const char *name,
                         sheaf_int_attr_s *attr) {
    const sheaf_attr_info_s *row = getAttrInfo(table, name);
    if (!row || !data) return SHEAF_ERR_UNKNOWN_ATTR;
    if (!attr) return SHEAF_ERR_INVALID;
    VType rt = sheaf::vtype(row->value_type);
    VType at = sheaf::vtype(attr->value_type);
    if (!kindsMatch(rt, at)) return SHEAF_ERR_INVALID;
    resetIterator(attr);

    void *field = getPtrToData(row->field, data);
    if (rt == VType::Integer || rt == VType::Double) {
        if (attr->count < 1) return SHEAF_ERR_INVALID;
        if (rt == VType::Integer) {
            *static_cast<int32_t *>(field) = static_cast<int32_t *>(attr->values)[0];
        } else if (at == VType::Integer) {
            *static_cast<double *>(field) = static_cast<int32_t *>(attr->values)[0];
        } else {
            *static_cast<double *>(field) = static_cast<double *>(attr->values)[0];
        }
        return SHEAF_OK;
    }

    int status = sheaf::checkTexts(attr);
    if (status != SHEAF_OK) return status;
    void **array = buildArray(attr, row->value_type, &status);
    if (!array) return status;
    void **&slot = arrayField(row, data);
    freeAttribute(slot, row->value_type, attr);
    slot = array;
    resetIterator(attr);
    return SHEAF_OK;
}

/*
 * genericClone() - copy every set row from source to target through get and
 * set, so that rows held by a parent are copied too. Always 0.
 */
SHEAF_API int genericClone(const sheaf_attr_info_s *table, sheaf_int_object_s *src,
                           sheaf_int_object_s *target) {
    if (!table) return SHEAF_OK;
    for (const sheaf_attr_info_s *row = table; row->name; ++row)
        sheaf::cloneRow(src, target, row->name);
    return SHEAF_OK;
}

/* genericCompare() - 0 when every row reads equal on both objects. */
SHEAF_API int genericCompare(const sheaf_attr_info_s *table, sheaf_int_object_s *a,
                             sheaf_int_object_s *b) {
    if (!table) return 0;
    for (const sheaf_attr_info_s *row = table; row->name; ++row) {
        sheaf_int_attr_s *va = get(a, row->name);
        sheaf_int_attr_s *vb = get(b, row->name);
        int equal = attributesEqual(va, vb);
        destroyAttribute(va);
        destroyAttribute(vb);
        if (!equal) return 1;
    }
    return 0;
}

/*
 * genericGetAttributes() - a new NULL-terminated array of the row names.
 *
 * size counts the terminator row. Freed with freeAttributeNames.
 */
SHEAF_API int genericGetAttributes(const sheaf_attr_info_s *table, int size, char ***names) {
    if (!names || size < 1) return SHEAF_ERR_MEMORY;
    auto **list = static_cast<char **>(std::calloc(static_cast<size_t>(size), sizeof(char *)));
    if (!list) return SHEAF_ERR_MEMORY;
    for (int i = 0; table && i < size - 1 && table[i].name; ++i) {
        list[i] = sheaf::copyText(table[i].name);
        if (!list[i]) {
            freeAttributeNames(list);
            return SHEAF_ERR_MEMORY;
        }
    }
    *names = list;
    return SHEAF_OK;
}

/*
 * genericGetAttributesExt() - the type's own names followed by the shared
 * names, each behind the prefix.
 */
SHEAF_API int genericGetAttributesExt(const sheaf_attr_info_s *table, int size, char ***names,
                                      sheaf_names_fn shared, const char *prefix) {
    if (!names || !shared) return SHEAF_ERR_MEMORY;
    char **own = nullptr;
    char **common = nullptr;
    if (genericGetAttributes(table, size, &own) != SHEAF_OK) return SHEAF_ERR_MEMORY;
    if (shared(&common) != SHEAF_OK || !common) {
        freeAttributeNames(own);
        return SHEAF_ERR_MEMORY;
    }
    int n_own = countAttributes(own);
    int n_common = countAttributes(common);
    size_t plen = prefix ? std::strlen(prefix) : 0;
    auto **list = static_cast<char **>(
        std::calloc(static_cast<size_t>(n_own + n_common) + 1, sizeof(char *)));
    int status = list ? SHEAF_OK : SHEAF_ERR_MEMORY;
    for (int i = 0; list && i < n_own; ++i) {
        list[i] = own[i];
        own[i] = nullptr;
    }
    for (int i = 0; list && status == SHEAF_OK && i < n_common; ++i) {
        size_t n = std::strlen(common[i]);
        char *name = static_cast<char *>(std::malloc(plen + n + 1));
        if (!name) {
            status = SHEAF_ERR_MEMORY;
            break;
        }
        if (plen) std::memcpy(name, prefix, plen);
        std::memcpy(name + plen, common[i], n + 1);
        list[n_own + i] = name;
    }
    freeAttributeNames(own);
    freeAttributeNames(common);
    if (status != SHEAF_OK) {
        freeAttributeNames(list);
        return status;
    }
    *names = list;
    return SHEAF_OK;
}

SHEAF_API int countAttributes(char **names) {
    int n = 0;
    while (names && names[n])
        ++n;
    return n;
}

/* freeAllAttributes() - release every owned array of a data record. */
SHEAF_API void freeAllAttributes(const sheaf_attr_info_s *table, void *data) {
    if (!table || !data) return;
    const VType *types = sheaf::rowTypes(table);
    for (const sheaf_attr_info_s *row = table; row->name; ++row) {
        VType t = types[row - table];
        if (t == VType::Integer || t == VType::Double || t == VType::Unknown) continue;
        void **&slot = arrayField(row, data);
        freeAttribute(slot, row->value_type, nullptr);
        slot = nullptr;
    }
}

/*
 * freeAttribute() - free a value array and every value in it that keep
 * does not hold.
 */
SHEAF_API void freeAttribute(void **values, const char *value_type, sheaf_int_attr_s *keep) {
    if (!values) return;
    KeepSet kept(keep);
    for (int i = 0; values[i]; ++i) {
        if (kept.holds(values[i])) continue;
        if (!freeValue(values[i], value_type)) std::free(values[i]);
    }
    std::free(values);
}

/*
 * freeValue() - free one value by its type; 0 when the caller must free it
 * plainly (texts and integer-list cells).
 */
SHEAF_API int freeValue(void *value, const char *value_type) {
    if (!value) return 1;
    switch (sheaf::vtype(value_type)) {
    case VType::Object:
        destroy(static_cast<sheaf_int_object_s *>(value));
        return 1;
    case VType::Range:
        destroyRange(static_cast<sheaf_int_range_s *>(value));
        return 1;
    case VType::StartPage:
        destroyStartPage(static_cast<sheaf_int_start_page_s *>(value));
        return 1;
    case VType::Modified:
        destroyModified(static_cast<sheaf_int_modified_s *>(value));
        return 1;
    case VType::DateTime:
        destroyDateTime(static_cast<sheaf_int_date_time_s *>(value));
        return 1;
    case VType::TimePeriod:
        destroyTimePeriod(static_cast<sheaf_time_period_s *>(value));
        return 1;
    case VType::RGB:
        destroyRGB(static_cast<sheaf_RGB_s *>(value));
        return 1;
    default:
        return 0;
    }
}

SHEAF_API int isTypeFreed(const char *value_type) {
    VType t = sheaf::vtype(value_type);
    return t != VType::Integer && t != VType::Double && t != VType::Unknown;
}

/* checkForReferences() - 1 when the attribute holds that very pointer. */
SHEAF_API int checkForReferences(void *value, sheaf_int_attr_s *attr) {
    if (!attr || sheaf::isNumeric(sheaf::vtype(attr->value_type))) return 0;
    for (int i = 0; i < attr->count; ++i) {
        if (sheaf::pointerAt(attr, i) == value) return 1;
    }
    return 0;
}

/* ---- extension hooks ---- */

/*
 * createExtensionObjects() - put one extension object per filled entry in
 * front of the base object; the last one made is handed out as the top.
 */
SHEAF_API int createExtensionObjects(const char *type, sheaf_int_object_s **top,
                                     const sheaf_extension_entry_s *table,
                                     sheaf_int_object_s *base) {
    sheaf_trace(">> Entering createExtensionObjects \n");
    if (!top || !table || !base) return SHEAF_ERR_MEMORY;
    sheaf_int_object_s *last = base;
    for (int i = 0; i < SHEAF_EXTENSION_ENTRIES && table[i].create; ++i) {
        void *data = table[i].create();
        sheaf_int_object_s *obj = nullptr;
        if (newObject(&obj, type, data) != SHEAF_OK) {
            while (last != base) {
                sheaf_int_object_s *parent = last->parent;
                if (last->destroy) last->destroy(last);
                destroyObject(last);
                last = parent;
            }
            std::free(data);
            return SHEAF_ERR_MEMORY;
        }
        obj->destroy = table[i].destroy;
        obj->get = table[i].get;
        obj->set = table[i].set;
        obj->compare = table[i].compare;
        obj->is_extension = 1;
        obj->parent = last;
        last = obj;
    }
    *top = last;
    sheaf_trace(">> Leaving createExtensionObjects \n");
    return SHEAF_OK;
}

SHEAF_API const char *getExtObjectStringFromParserString(const sheaf_string_pair_s *const *tables,
                                                         const char *parser_string) {
    if (!tables || !parser_string) return nullptr;
    for (int t = 0; tables[t]; ++t) {
        for (const sheaf_string_pair_s *p = tables[t]; p->object_string; ++p) {
            if (p->parser_string && std::strcmp(p->parser_string, parser_string) == 0)
                return p->object_string;
        }
    }
    return nullptr;
}

SHEAF_API const char *getExtParserStringFromObjectString(const sheaf_string_pair_s *const *tables,
                                                         const char *object_string) {
    if (!tables || !object_string) return nullptr;
    for (int t = 0; tables[t]; ++t) {
        for (const sheaf_string_pair_s *p = tables[t]; p->object_string; ++p) {
            if (std::strcmp(p->object_string, object_string) == 0) return p->parser_string;
        }
    }
    return nullptr;
}

} // extern "C"
