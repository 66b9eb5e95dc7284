// Helpers every writer of the job-ticket export shares: reading one item as
// a string, the value-error record, and the lengths of the ticket.
#ifndef NIMBIC_EXPORT_SUPPORT_H
#define NIMBIC_EXPORT_SUPPORT_H

#include "JobIF.h"

#include <string>
#include <vector>

namespace nimbic_engine {

// The item's value through the run's reader (empty when absent, and once
// the run has failed).
std::wstring readItem(JobIF &items, const std::wstring &item, const wchar_t *function, int line);

// One 2002 record naming the item and the value it held.
void logValueError(const wchar_t *function, int line, const std::wstring &item,
                   const std::wstring &value);

// libsheaf's sides of a job or a page range.
const int kOneSidedBackFlipX = 1, kOneSidedBackFlipY = 2, kOneSidedFront = 3, kTwoSidedFlipX = 4,
          kTwoSidedFlipY = 5;

// The sides of a two-sided "duplex" value: kTwoSidedFlipY for the long
// edge, kTwoSidedFlipX for the short one; 0 for any other value.
int twoSidedSides(const std::wstring &duplex);

// x rounded to the nearest thousandth, halves upward (the floor of
// x * 1000 + 0.5), in double arithmetic throughout: negative values round
// as positive ones do, so -10 stays -10.
double roundToThousandths(double x);

// Sets a list attribute of values (objects or value records of valueType)
// on parent; true when parent took them. The attribute record itself is
// released either way; values not taken stay the caller's.
bool setList(JobIF &items, sheaf_int_object_s *parent, const char *attribute,
             const char *valueType, const std::vector<void *> &values, const wchar_t *function);

// Points per unit of length.
const double kPointsPerInch = 72.0;
const double kPointsPerMillimetre = 2.834645669;

} // namespace nimbic_engine

#endif // NIMBIC_EXPORT_SUPPORT_H
