// One text of each kind XML 1.0 cannot carry, for the tests of what the
// dialog stores or sends as a property list.
#ifndef DIALOGEXT_TESTS_UNWRITABLE_TEXTS_H
#define DIALOGEXT_TESTS_UNWRITABLE_TEXTS_H

namespace unwritable {

struct Text {
    const char *what, *text;
};

// ESC, BEL, a Latin-1 byte, U+FFFE, U+FFFF and a surrogate written as UTF-8.
inline const Text kTexts[] = {
    {"ESC", "Tab \x1B[5m one"},   {"BEL", "bell\x07"},          {"Latin-1 byte", "Qualit\xE9"},
    {"U+FFFE", "x\xEF\xBF\xBEy"}, {"U+FFFF", "x\xEF\xBF\xBFy"}, {"surrogate", "x\xED\xA0\x80y"},
};

} // namespace unwritable

#endif // DIALOGEXT_TESTS_UNWRITABLE_TEXTS_H
