// Text conversions of the import road between narrow multibyte text (the
// process's current locale) and wide text.
#ifndef NIMBIC_OSDEPEND_IMPORT_H
#define NIMBIC_OSDEPEND_IMPORT_H

#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {

// Both convert up to the input's first NUL character. An empty input gives
// an empty output and true; a text the locale cannot convert empties the
// output and gives false; an allocation failure gives false and leaves the
// output as it was.
NIMBIC_API bool mbstr2wstr(const std::string &narrow, std::wstring &wide);
NIMBIC_API bool wstr2mbstr(const std::wstring &wide, std::string &narrow);

} // namespace nimbic_engine

#endif // NIMBIC_OSDEPEND_IMPORT_H
