/*
 * Keeps a colour range as two owned holders, each a heap cell with a libsheaf handle. Colours are
 * ordered by red, then green, then blue, and both the validity test and the printed text build on
 * that order.
 */
#include "RangeRGB.h"

#include "HolderRanges.h"
#include "JtRuntimeException.h"

#include <algorithm>
#include <string>

namespace {

// The cell alone, when its handle is released through another.
void freeCell(sheaf_RGB_s **holder) { delete holder; }

const char kBadBounds[] = "Upper must be greater or equal to lower";

int order(int a, int b) { return a > b ? 1 : (a < b ? -1 : 0); }

} // namespace

RangeRGB::RangeRGB(sheaf_RGB_s **lower, sheaf_RGB_s **upper) : lower(lower), upper(upper) {
    // A throw here skips the destructor, so the holders stay with the caller.
    if (lower == nullptr || upper == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, kBadBounds);
    }
}

RangeRGB::~RangeRGB() { holder_ranges::releaseBounds(lower, upper, releaseRGB, freeCell); }

sheaf_RGB_s *RangeRGB::getLower() const { return *lower; }
sheaf_RGB_s *RangeRGB::getUpper() const { return *upper; }

bool RangeRGB::isValid(sheaf_RGB_s **value) const {
    // The first differing component decides: between 10 0 0 and 20 0 0, the colour 15 255 255 is
    // valid.
    return holder_ranges::between(compare, value, lower, upper);
}

std::string RangeRGB::toString() const {
    int (*const components[])(const sheaf_RGB_s *) = {getRed, getGreen, getBlue};
    std::string text;
    const bool single = compare(lower, upper) == 0;
    for (auto component : components) {
        const int low = component(*lower);
        const int high = component(*upper);
        if (!text.empty()) text += ' ';
        if (single || low == high) {
            text += std::to_string(low);
        } else {
            // Green or blue may fall while red rises, so the smaller number is put first: 10 200 0
            // to 20 50 0 prints "10~20 50~200 0".
            text += std::to_string(std::min(low, high)) + "~" + std::to_string(std::max(low, high));
        }
    }
    return text;
}

int RangeRGB::compare(sheaf_RGB_s **a, sheaf_RGB_s **b) {
    // 999 is none of the three order results, so between() rejects the value.
    if (a == nullptr || b == nullptr || *a == nullptr || *b == nullptr) return 999;
    if (a == b || *a == *b) return 0;
    int (*const components[])(const sheaf_RGB_s *) = {getRed, getGreen, getBlue};
    for (auto component : components) {
        const int result = order(component(*a), component(*b));
        if (result != 0) return result;
    }
    return 0;
}

void RangeRGB::releaseRGB(sheaf_RGB_s **holder) {
    if (holder == nullptr) return;
    destroyRGB(*holder);
    delete holder;
}
