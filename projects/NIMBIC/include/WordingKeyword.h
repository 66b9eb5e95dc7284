// Wording keys that the library hands the dialog in place of an item name,
// for messages the dialog words itself.
#ifndef NIMBIC_WORDING_KEYWORD_H
#define NIMBIC_WORDING_KEYWORD_H

#include "nimbic_export.h"

#include <string>

namespace nimbic_engine::wordkey::psp_tabstock_mediacatalog_name_warning_message {
NIMBIC_API extern const std::wstring itemname;
}

#endif // NIMBIC_WORDING_KEYWORD_H
