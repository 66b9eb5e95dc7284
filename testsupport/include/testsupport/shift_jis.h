// Texts in Shift-JIS, as the maker of a Japanese PPD writes them.
#ifndef TESTSUPPORT_SHIFT_JIS_H
#define TESTSUPPORT_SHIFT_JIS_H

#include <iconv.h>

#include <string>

namespace testsupport {

// The UTF-8 text in Shift-JIS (JIS X 0213, the table of the PPDs that
// declare JIS83-RKSJ); empty when it has no such form.
inline std::string shiftJis(const std::string &utf8) {
    const iconv_t cd = iconv_open("shift_jisx0213", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    std::string out(utf8.size() * 2 + 8, '\0');
    char *in = const_cast<char *>(utf8.data()), *to = &out[0];
    size_t left = utf8.size(), room = out.size();
    const bool ok = iconv(cd, &in, &left, &to, &room) != static_cast<size_t>(-1) &&
                    iconv(cd, nullptr, nullptr, &to, &room) != static_cast<size_t>(-1);
    iconv_close(cd);
    out.resize(ok ? out.size() - room : 0);
    return out;
}

} // namespace testsupport

#endif // TESTSUPPORT_SHIFT_JIS_H
