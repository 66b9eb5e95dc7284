/*
 * sheaf_control_chars.h - the control-character routines the attribute
 * engine calls while the encoding or decoding switch is on.
 */
#ifndef SHEAF_CONTROL_CHARS_H
#define SHEAF_CONTROL_CHARS_H

extern "C" {
int containsEncodableControlCharacters(const char *text) __attribute__((weak));
int containsDecodableControlCharacters(const char *text) __attribute__((weak));
void encodeControlCharacters(char **text, int count) __attribute__((weak));
void decodeControlCharacters(char **text) __attribute__((weak));
void freeEncodedOrDecodedStrings(char *text) __attribute__((weak));
}

#endif
