// The rows of the DevCap writer's object-type table, generated from
// data/devcap_object_types.tsv.
#ifndef FERRIX_DEV_CAP_OBJECT_TYPES_H
#define FERRIX_DEV_CAP_OBJECT_TYPES_H

#include <cstddef>

struct DevCapObjectTypeRow {
    const char *name;
    int code;
    // The combined group whose code is DevCapUtil::Graphics.
    bool graphics;
};

extern const DevCapObjectTypeRow DEVCAP_OBJECT_TYPES[];
extern const std::size_t DEVCAP_OBJECT_TYPE_COUNT;

#endif // FERRIX_DEV_CAP_OBJECT_TYPES_H
