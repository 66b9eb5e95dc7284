// vocabulary_reader_library.h - a client library of libnimbic that copies
// vocabulary constants in its own static initialiser, as the print dialog's
// plug-in may.
#ifndef NIMBIC_TESTS_VOCABULARY_READER_LIBRARY_H
#define NIMBIC_TESTS_VOCABULARY_READER_LIBRARY_H

#include <string>

#define VOCABULARY_READER_API __attribute__((visibility("default")))

// The copies made while the library was loaded.
VOCABULARY_READER_API const std::wstring &psdCopyAtLoad();
VOCABULARY_READER_API const std::wstring &nimbicCopyAtLoad();

// The addresses of two constants as this library sees them.
VOCABULARY_READER_API const std::wstring *psdAddressSeenByReader();
VOCABULARY_READER_API const std::wstring *nimbicAddressSeenByReader();

#endif // NIMBIC_TESTS_VOCABULARY_READER_LIBRARY_H
