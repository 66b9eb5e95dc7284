// The kinds of special pages, shared by the settings store, the import
// surveillance and the import converters.
#ifndef NIMBIC_SPECIAL_PAGES_TYPE_H
#define NIMBIC_SPECIAL_PAGES_TYPE_H

namespace nimbic_engine {

enum E_SPECIAL_PAGES_TYPE : int {
    E_SP_EXCEPTION = 0,
    E_SP_INSERTION = 1,
    E_SP_CHAPTER = 2,
    E_SP_FRONTCOVER = 3,
    E_SP_BACKCOVER = 4,
    E_SP_TABSTOCK = 5,
};

} // namespace nimbic_engine

#endif // NIMBIC_SPECIAL_PAGES_TYPE_H
