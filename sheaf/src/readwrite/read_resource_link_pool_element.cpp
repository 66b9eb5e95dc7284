/*
 * read_resource_link_pool_element.cpp - the resource link pool, read after
 * the resource and audit pools: the links of the process parameter
 * resources tell which process stands at which CombinedProcessIndex, which
 * the component-link reader needs to know which finishing process a
 * ComponentLink belongs to.
 */
#include "read_internal.h"
#include "sheaf_read_env.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

/* The process links recorded, with their process. */
struct ProcessLink {
    const char *link;
    const char *process;
};
const ProcessLink kProcessLinks[] = {
    {"CoverApplicationParamsLink", "CoverApplication"},
    {"HoleMakingParamsLink", "HoleMaking"},
    {"SpineTapingParamsLink", "SpineTaping"},
    {"RingBindingParamsLink", "RingBinding"},
    {"StitchingParamsLink", "Stitching"},
    {"TrimmingParamsLink", "Trimming"},
    {"FoldingParamsLink", "Folding"},
    {"DigitalPrintingParamsLink", "DigitalPrinting"},
};

const char *processOfLink(const char *name) {
    for (const ProcessLink &p : kProcessLinks)
        if (name && std::strcmp(p.link, name) == 0) return p.process;
    return nullptr;
}

} // namespace

extern "C" {

/*
 * readResourceLinkPoolElement() - record the processes of the link pool in
 * the ticket's reader state, then read its component and run-list links.
 * The job's copies start at 0 here, so that they come from the component
 * links alone. 1 when the ticket has no reader state (nothing is read).
 */
SHEAF_API int readResourceLinkPoolElement(DOMElement *linkPool, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readResourceLinkPoolElement \n");
    ReadScope scope;
    ElementList children;
    getElements(linkPool, children.out());
    read_env_s *env = ticket ? getReadEnv(ticket) : nullptr;
    if (!env) return SHEAF_ERR_MEMORY;
    initializeResourceTypes(env);
    for (element_info_s *c : children)
        putJDFType(env, c);
    setIntegerAttribute(getJob(ticket), "job-copies", 0);
    for (element_info_s *c : children) {
        if (isNamed(c, "ComponentLink"))
            readComponentLinkElement(c->element, ticket);
        else if (isNamed(c, "RunListLink"))
            readRunListLinkElement(c->element, ticket);
    }
    sheaf_trace("<< Leaving readResourceLinkPoolElement \n");
    return SHEAF_OK;
}

/* initializeResourceTypes() - every entry {none, -1}, none in use. */
SHEAF_API void initializeResourceTypes(read_env_s *env) {
    if (!env) return;
    for (read_env_entry_s &e : env->entries)
        e = read_env_entry_s{nullptr, -1};
    env->count = 0;
}

/*
 * putJDFType() - record a process link with a whole-number
 * CombinedProcessIndex in the next free entry; a link without one leaves
 * the count, so the next link takes its place. At most kReadEnvEntries. 0.
 */
SHEAF_API int putJDFType(read_env_s *env, element_info_s *child) {
    const char *process = child ? processOfLink(child->name) : nullptr;
    if (!env || !process || env->count >= kReadEnvEntries) return SHEAF_OK;
    read_env_entry_s &entry = env->entries[env->count];
    entry.process_name = process;
    ElementAttr index(child->element, "CombinedProcessIndex");
    int value = 0;
    if (convertStringToInt(index.value(), &value)) {
        entry.combined_process_index = value;
        ++env->count;
    }
    return SHEAF_OK;
}

/*
 * getJDFType() - the process recorded for a CombinedProcessIndex: the
 * first entry with it, searched up to the first unused entry; NULL else.
 */
SHEAF_API const char *getJDFType(sheaf_int_object_s *ticket, int index) {
    read_env_s *env = ticket ? getReadEnv(ticket) : nullptr;
    if (!env) return nullptr;
    for (const read_env_entry_s &e : env->entries) {
        if (e.combined_process_index == -1) return nullptr;
        if (e.combined_process_index == index) return e.process_name;
    }
    return nullptr;
}

/* getIndexJDFTypes() - the process's 0-based position among the words of Types, or -1. */
SHEAF_API int getIndexJDFTypes(DOMElement *node, const char *process) {
    ElementAttr types(node, "Types");
    if (!types.value() || !process) return -1;
    std::vector<std::string> words = splitTokens(types.value(), " ");
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == process) return static_cast<int>(i);
    return -1;
}

} // extern "C"
