// What several example programs share: their command lines, where their
// files go by default, the text of a libsheaf status, the locale their file
// names are converted under, the list of settings the export road hands
// over, and plain-text output of wide texts.
#ifndef EXAMPLES_EXAMPLE_SUPPORT_H
#define EXAMPLES_EXAMPLE_SUPPORT_H

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace example_support {

// Exit status of a command line the program does not take.
constexpr int kUsageStatus = 2;

struct CommandLine {
    std::set<std::string> options; // the known options given
    std::vector<std::string> operands;

    bool has(const char *option) const { return options.count(option) != 0; }
    // The operand at index, or fallback when there are fewer.
    std::string operand(std::size_t index, const std::string &fallback) const {
        return index < operands.size() ? operands[index] : fallback;
    }
};

// The program's name without its folder, as its messages begin.
inline const char *programName(const char *argv0) {
    const char *slash = std::strrchr(argv0, '/');
    return slash != nullptr ? slash + 1 : argv0;
}

// Splits argv into known options and at most maxOperands operands. Returns
// -1 to go on, or the status to exit with: 0 after --help or -h (the usage
// on standard output), kUsageStatus for an unknown option or too many
// operands (what was wrong and the usage on standard error). Any word that
// starts with '-' is an option: name a file "./-x".
inline int parseCommandLine(int argc, char **argv, const char *usage,
                            std::initializer_list<const char *> known, std::size_t maxOperands,
                            CommandLine &line) {
    const char *program = argc > 0 ? programName(argv[0]) : "example";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (word.empty() || word[0] != '-') {
            line.operands.push_back(word);
            continue;
        }
        bool found = false;
        for (const char *option : known)
            found = found || word == option;
        if (!found) {
            std::fprintf(stderr, "%s: unknown option %s\n%s", program, word.c_str(), usage);
            return kUsageStatus;
        }
        line.options.insert(word);
    }
    if (line.operands.size() > maxOperands) {
        std::fprintf(stderr, "%s: too many arguments\n%s", program, usage);
        return kUsageStatus;
    }
    return -1;
}

// The folder that holds the running program, found from where it lies (not
// from the current folder): the program's own file, or argv0 where that
// cannot be read.
inline std::string programFolder(const char *argv0) {
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", &program[0], program.size());
    program = length > 0 ? program.substr(0, static_cast<std::size_t>(length)) : argv0;
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

// The build's run folder, <build>/run beside <build>/examples/<program>:
// every program's default files go there.
inline std::string runFolder(const char *argv0) {
    const std::string folder = programFolder(argv0);
    const std::size_t up = folder.rfind('/');
    return (up == std::string::npos ? folder + "/.." : folder.substr(0, up)) + "/run";
}

// Makes the folder with its missing parents. False, with errno set, when
// one cannot be made; one that exists already is no failure, whatever it
// is (the caller looks at what it got).
inline bool makeFolders(const std::string &path, mode_t mode) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) return true;
    }
}

// A file in the run folder, which is made when missing.
inline std::string runFile(const char *argv0, const std::string &name) {
    const std::string run = runFolder(argv0);
    makeFolders(run, 0777);
    return run + "/" + name;
}

// The operand at index, or the file name in the run folder when there is
// none (the folder is made only then).
inline std::string fileOperand(const CommandLine &line, std::size_t index, const char *argv0,
                               const std::string &name) {
    return index < line.operands.size() ? line.operands[index] : runFile(argv0, name);
}

// The list of what the settings example handed over, beside its ticket:
// example-settings.jdf -> example-settings.sent. Empty for a ticket whose
// extension is .sent: its list would take its place.
inline std::string sentListPath(const std::string &ticketPath) {
    const std::size_t dot = ticketPath.rfind('.');
    const std::size_t slash = ticketPath.rfind('/');
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string list = (hasDot ? ticketPath.substr(0, dot) : ticketPath) + ".sent";
    return list != ticketPath ? list : std::string();
}

// What a libsheaf status means, in the words of the table beside the status
// constants (sheaf_defs.h).
inline const char *statusText(int status) {
    static const char *const kTexts[] = {
        "success",
        "out of memory or an internal step failed",
        "invalid argument or value",
        "unknown or read-only attribute, or a second value for a one-value attribute",
        "opening, closing or writing the file failed",
        "the disk is full",
        "no data (an empty job-ticket stream)",
        "the XML parser reported a warning or an error",
        "the XML parser or a reader step failed",
        "the XML system is not initialised",
        "a required element is missing or not the expected one (no JDF root)",
        "a required name or value is missing",
        "a required argument is missing",
        "the JDF node has no child elements",
        "the document has no JDF node",
        "not returned by any call",
        "not returned by any call",
        "unsupported XML version (only 1.0 is read)",
        "unsupported encoding (only UTF-8 is read)",
    };
    return status >= 0 && status < static_cast<int>(sizeof kTexts / sizeof kTexts[0])
               ? kTexts[status]
               : "unknown status";
}

// "status N (what it means)".
inline std::string statusWords(int status) {
    return "status " + std::to_string(status) + " (" + statusText(status) + ")";
}

// Why a libsheaf call failed: for a file status the system's error text the
// call left in errno (cleared before it), then the status and its meaning.
inline std::string sheafReason(int status) {
    const bool file = status == 4 || status == 5; // file error, disk full
    return (file && errno != 0 ? std::string(std::strerror(errno)) + ", " : std::string()) +
           statusWords(status);
}

// The system's error text of the call that failed (errno cleared before it).
inline const char *systemError() {
    return errno != 0 ? std::strerror(errno) : "the read or write failed";
}

// File names are converted to wide text under the environment's character
// set; where the environment names none (the C locale) they are taken as
// UTF-8, the file names of this system. Numbers keep the C locale's form.
inline void useLocaleForNames() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

// ASCII, with "?" for every other character.
inline std::string narrow(const std::wstring &text) {
    std::string out;
    for (wchar_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// The command line of the export and import roads: [--summary] [file].
struct TicketArguments {
    bool summary = false;
    std::string path;      // as given, for the messages and libsheaf
    std::wstring widePath; // for libnimbic
};

// Parses that command line; convert is libnimbic's conversion of a name
// under the locale. Returns -1 to go on, or the status to exit with (1 for
// a file name convert cannot take).
template <class Convert>
int ticketArguments(int argc, char **argv, const char *usage, Convert convert,
                    TicketArguments &arguments) {
    CommandLine line;
    const int status = parseCommandLine(argc, argv, usage, {"--summary"}, 1, line);
    if (status >= 0) return status;
    arguments.summary = line.has("--summary");
    useLocaleForNames();
    // The export road's ticket, which the import reads by default.
    arguments.path = fileOperand(line, 0, argv[0], "example-settings.jdf");
    if (!arguments.path.empty()) arguments.widePath = convert(arguments.path);
    if (!arguments.widePath.empty()) return -1;
    if (arguments.path.empty())
        std::fprintf(stderr, "%s: the file name is empty\n", programName(argv[0]));
    else
        std::fprintf(stderr, "%s: the file name %s is no text of the locale's character set\n",
                     programName(argv[0]), arguments.path.c_str());
    return 1;
}

} // namespace example_support

#endif // EXAMPLES_EXAMPLE_SUPPORT_H
