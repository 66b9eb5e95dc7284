// The special-capability dispatch of DevCaps writing, generated from
// data/devcap_write_dispatch.tsv, and the calls of the DevCapWriter
// routines it names.
#ifndef FERRIX_DEV_CAP_WRITE_DISPATCH_H
#define FERRIX_DEV_CAP_WRITE_DISPATCH_H

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "XMLUtil.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DevCapWriter;

struct DevCapWriteLine {
    // For names whose first five characters are "media".
    bool media;
    // exact, prefix, contains, prefix-x, prefix-y, any or then.
    const char *match;
    // Comma-separated names, or the text matched.
    const char *names;
    // Only the first name of the line writes in one call.
    bool once;
    // Empty, or what must hold for the operation to run.
    const char *condition;
    // A DevCapWriter routine or one of the named operations.
    const char *operation;
    // Comma-separated argument tokens.
    const char *arguments;
};

extern const DevCapWriteLine DEVCAP_WRITE_DISPATCH[];
extern const std::size_t DEVCAP_WRITE_DISPATCH_COUNT;

// One argument of a writer call as the dispatch resolved it.
struct WriteArgument {
    // E element, C capability (borrowed), D double made for the call, T text,
    // B flag, M the capability map.
    char kind = 'T';
    XMLUtil::DOMElement *element = nullptr;
    CapAttribute *capability = nullptr;
    std::unique_ptr<CapDoubleType> made;
    std::string text;
    bool flag = false;
    std::map<std::string, CapAttribute *> *map = nullptr;
    // What a recording shows of it.
    std::string shown;
};

// The parameter kinds of the routine, one letter each (P for a capability
// pointer, else as WriteArgument::kind); empty when there is no such routine.
std::string writerRoutineKinds(const std::string &routine);

// Calls the routine. A capability parameter gets the argument only when it
// is of the parameter's class, else null; a made double given to a
// CapDoubleType parameter passes to the routine, which owns it from then on.
// False, with nothing called, when there is no such routine or the
// arguments do not fit its parameters.
bool callWriterRoutine(DevCapWriter &writer, const std::string &routine,
                       std::vector<WriteArgument> &arguments);

#endif // FERRIX_DEV_CAP_WRITE_DISPATCH_H
