// What several example programs share: where their files go by default,
// the list of settings the export road hands over, and plain-text output
// of wide texts.
#ifndef EXAMPLES_EXAMPLE_SUPPORT_H
#define EXAMPLES_EXAMPLE_SUPPORT_H

#include <string>

namespace example_support {

/* build/examples/<program> -> build/example-settings.jdf */
inline std::string defaultSettingsTicket(const std::string &program) {
    const std::size_t slash = program.rfind('/');
    const std::string examples = slash == std::string::npos ? "." : program.substr(0, slash);
    const std::size_t up = examples.rfind('/');
    const std::string build = up == std::string::npos ? ".." : examples.substr(0, up);
    return build + "/example-settings.jdf";
}

// The list of what the settings example handed over, beside its ticket:
// example-settings.jdf -> example-settings.sent.
inline std::string sentListPath(const std::string &ticketPath) {
    const std::size_t dot = ticketPath.rfind('.');
    return (dot == std::string::npos ? ticketPath : ticketPath.substr(0, dot)) + ".sent";
}

// ASCII, with "?" for every other character.
inline std::string narrow(const std::wstring &text) {
    std::string out;
    for (wchar_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

} // namespace example_support

#endif // EXAMPLES_EXAMPLE_SUPPORT_H
