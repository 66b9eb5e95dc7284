// The copies of numeric capabilities under new names that the DevCap
// reader and writer share.
#ifndef FERRIX_NUMERIC_COPIES_H
#define FERRIX_NUMERIC_COPIES_H

#include "CapDoubleType.h"
#include "CapIntegerType.h"

#include <string>

namespace numeric_copies {

CapIntegerType *validateBooleanState(CapIntegerType *source, const std::string &name);
CapDoubleType *copy(CapDoubleType *source, const std::string &name);

} // namespace numeric_copies

#endif // FERRIX_NUMERIC_COPIES_H
