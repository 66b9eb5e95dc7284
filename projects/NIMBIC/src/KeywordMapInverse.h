// The inverse of a one-way keyword map. Walking the forward map in key order
// and inserting uniquely keeps, for a target reached from several keys, the
// key that sorts first.
#ifndef NIMBIC_KEYWORD_MAP_INVERSE_H
#define NIMBIC_KEYWORD_MAP_INVERSE_H

#include "KeywordConverter.h"

namespace varnholt_driver {

inline void fillItemnameInverse(const KeywordConverter::ItemnameMap &forward,
                                KeywordConverter::ItemnameMap &inverse) {
    // The forward map's keys are the PSD copies; its nodes live as long as
    // the process, so the inverse refers to them.
    for (const auto &entry : forward)
        inverse.emplace(entry.second.get(), std::cref(entry.first));
}

inline void fillValueInverse(const KeywordConverter::ValueMap &forward,
                             KeywordConverter::ValueMap &inverse) {
    for (const auto &entry : forward)
        inverse.emplace(entry.second, entry.first);
}

} // namespace varnholt_driver

#endif // NIMBIC_KEYWORD_MAP_INVERSE_H
