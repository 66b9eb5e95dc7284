/*
 * sheaf_read_env.h - the JDF reader's working state, kept in the ticket it
 * fills so that the link readers can look processes up after the resource
 * pool has been read. The ticket only allocates it (zeroed) and frees it;
 * the reader owns its contents.
 */
#ifndef SHEAF_READ_ENV_H
#define SHEAF_READ_ENV_H

#include "sheaf_internal.h"

/* Processes one ticket's link pool can name. */
constexpr int kReadEnvEntries = 50;

struct read_env_entry_s {
    const char *process_name;       /* static text, or none */
    int32_t combined_process_index; /* -1 when unused */
};

struct read_env_s {
    read_env_entry_s entries[kReadEnvEntries];
    int32_t count; /* entries in use */
    /* A cover media read before the binding that takes it; owned here
     * until the binding reader takes it, else freed with the ticket. */
    sheaf_int_object_s *pending_cover_media;
};

#endif /* SHEAF_READ_ENV_H */
