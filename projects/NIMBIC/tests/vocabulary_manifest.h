// vocabulary_manifest.h - every vocabulary constant with its item, member and
// expected text, in definition order, from the manifests the generator writes
// beside the library's sources. Constants of internal linkage have no address
// here; the tests count them and check their names.
#ifndef NIMBIC_TESTS_VOCABULARY_MANIFEST_H
#define NIMBIC_TESTS_VOCABULARY_MANIFEST_H

#include <string>

#include "NimbicItemDefinition.h"
#include "VarnholtPsd.h"

struct VocabularyConstant {
    const std::wstring *constant; // nullptr for a constant of internal linkage
    const char *item;
    const char *member;
    const wchar_t *text;
};

#define VOCABULARY_LOCAL(item, member, text) {nullptr, #item, #member, text},

#define VOCABULARY_CONSTANT(item, member, text)                                                    \
    {&varnholt_driver::nimbic::item::member, #item, #member, text},
inline const VocabularyConstant kNimbicVocabulary[] = {
#include "nimbic_vocabulary_manifest.inc"
};
#undef VOCABULARY_CONSTANT

#define VOCABULARY_CONSTANT(item, member, text)                                                    \
    {&varnholt_driver::psd::item::member, #item, #member, text},
inline const VocabularyConstant kPsdVocabulary[] = {
#include "psd_vocabulary_manifest.inc"
};
#undef VOCABULARY_CONSTANT
#undef VOCABULARY_LOCAL

#endif // NIMBIC_TESTS_VOCABULARY_MANIFEST_H
