// The special-capability dispatch of a DevCaps walk, generated from
// data/devcap_dispatch.tsv, and the family readers it calls.
#ifndef FERRIX_DEV_CAP_DISPATCH_H
#define FERRIX_DEV_CAP_DISPATCH_H

#include "CapAttribute.h"
#include "ferrix_export.h"
#include "XMLUtil.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class DevCapReader;

struct DevCapDispatchLine {
    // For names whose first five characters are "media".
    bool media;
    // exact, prefix, contains, contains-y or any.
    const char *match;
    // Comma-separated names, or the text matched.
    const char *names;
    // A DevCapReader routine, or nothing, state, retain, unknown.
    const char *action;
    // once, each or -.
    const char *once;
    // The codec family of a routine; 0 otherwise.
    int family;
    // The fixed texts a routine is given besides the row's own,
    // comma-separated; empty when it takes none.
    const char *argument;
};

extern const DevCapDispatchLine DEVCAP_DISPATCH[];
extern const std::size_t DEVCAP_DISPATCH_COUNT;

// One call of a family reader as the dispatch makes it.
struct FamilyReaderCall {
    DevCapReader *reader;
    XMLUtil::DOMElement *element;
    std::string name;
    std::map<std::string, CapAttribute *> *map;
    std::string xpath;
    bool relative;
    // The line's fixed texts in the routine's order ("job-number-up-x",
    // "job-number-up-y"; "CreepValue"; "NameState", ""), empty when none.
    std::vector<std::string> arguments;
};

// Calls the named routine of the line's family. A routine its family has
// not built yet stores nothing and logs that the attribute is not handled.
void callFamilyReader(const DevCapDispatchLine &line, const FamilyReaderCall &call);

// Whether some family has built the named routine; exported for the walk's
// tests, which count the calls still unhandled.
FERRIX_API bool isFamilyReaderBuilt(const std::string &routine);

#endif // FERRIX_DEV_CAP_DISPATCH_H
