/*
 * Defines one wide string constant whose text matches its enclosing namespace's name.
 */
#include "WordingKeyword.h"

namespace nimbic_engine::wordkey::psp_tabstock_mediacatalog_name_warning_message {
const std::wstring itemname(L"psp_tabstock_mediacatalog_name_warning_message");
}
