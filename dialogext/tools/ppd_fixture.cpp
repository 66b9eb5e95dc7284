// Writes a test PPD to standard output: the base PPD, with each KEY=FILE
// argument's property list (XML file) stored under KEY in the chunked
// keyword format, or, with --apply COMMAND_FILE PPD, a PPD with a
// StoreUserPresets command applied as the queue's filter would.
#include "PpdFixture.h"

#include <platform/property_list.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool readFile(const std::string &path, std::string *out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *out = buffer.str();
    return true;
}

int usage() {
    std::cerr << "usage: dialogext_ppd_fixture [KEY=PLIST_FILE...]\n"
                 "       dialogext_ppd_fixture --apply COMMAND_FILE PPD_FILE\n";
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::string(argv[1]) == "--apply") {
        std::string command, ppd;
        if (argc != 4) return usage();
        if (!readFile(argv[2], &command) || !readFile(argv[3], &ppd)) {
            std::cerr << "dialogext_ppd_fixture: cannot read the command or the PPD\n";
            return 1;
        }
        auto out = fixture::applyStoreCommand(ppd, command);
        if (!out) {
            std::cerr << "dialogext_ppd_fixture: not a StoreUserPresets command\n";
            return 1;
        }
        std::cout << *out;
        return 0;
    }
    std::string extra;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0) return usage();
        auto plist = platform::readPropertyListFile(argument.substr(equals + 1));
        if (!plist) {
            std::cerr << "dialogext_ppd_fixture: " << argument.substr(equals + 1) << ": " << plist.error << "\n";
            return 1;
        }
        extra += fixture::chunkLines(argument.substr(0, equals), *plist.value);
    }
    std::cout << fixture::basePpd(extra);
    return 0;
}
