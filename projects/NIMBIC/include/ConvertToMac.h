// Bounded string and number functions with wide arguments, for code written
// against the secure-CRT interface. Each bounded function returns 0, 22
// (invalid argument, errno EINVAL) or 34 (result does not fit, errno
// ERANGE) and writes nothing to the destination on failure. Sizes include the
// terminating zero: wide characters for the wide functions, bytes for the
// narrow ones.
#ifndef NIMBIC_CONVERT_TO_MAC_H
#define NIMBIC_CONVERT_TO_MAC_H

#include "nimbic_export.h"

#include <stddef.h>
#include <stdio.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

NIMBIC_API int wcscpy_s(wchar_t *dest, size_t size, const wchar_t *src);
// An unterminated destination within size is an invalid argument.
NIMBIC_API int wcscat_s(wchar_t *dest, size_t size, const wchar_t *src);
NIMBIC_API int strcpy_s(char *dest, size_t size, const char *src);
NIMBIC_API int strcat_s(char *dest, size_t size, const char *src);

// Radix 8 and 16 write the value's 32-bit pattern as unsigned. 22 for a null
// buffer, size 0, another radix, or a text that does not fit.
NIMBIC_API int _itow_s(int value, wchar_t *buffer, size_t size, int radix);

// Number readers in the manner of wcstol/wcstod in the "C" locale, whatever
// locale the process has set ("0.5" is one half). They report only through
// errno (EINVAL when no number was read, ERANGE when clamped) and never clear
// it.
NIMBIC_API int _wtoi(const wchar_t *text);
NIMBIC_API long _wtol(const wchar_t *text);
NIMBIC_API double _wtof(const wchar_t *text);

// fopen with the path's bytes under the locale's character set (UTF-8 where
// that set is ASCII, the C locale); null on failure, with errno EILSEQ for
// a path that set cannot carry.
NIMBIC_API FILE *_wfopen(const wchar_t *path, const wchar_t *mode);

#ifdef __cplusplus
}
#endif

#endif // NIMBIC_CONVERT_TO_MAC_H
