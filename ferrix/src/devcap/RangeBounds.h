// The bound rules that both range kinds share.
#ifndef FERRIX_RANGE_BOUNDS_H
#define FERRIX_RANGE_BOUNDS_H

#include "JtRuntimeException.h"

namespace range_bounds {

// An upper bound below 0 with a lower bound of 0 or more, above it: the lower
// bound and every value above.
template <typename T> bool isOpen(T lower, T upper) {
    return upper < 0 && lower >= 0 && lower > upper;
}

template <typename T> void check(T lower, T upper) {
    if (lower > upper && !isOpen(lower, upper)) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "The lower bound of a range is above its upper bound");
    }
}

template <typename T> bool contains(T lower, T upper, T value) {
    return (isOpen(lower, upper) && value >= lower) || (lower <= value && value <= upper);
}

} // namespace range_bounds

#endif // FERRIX_RANGE_BOUNDS_H
