/*
 * read_write_extensions.cpp - the hooks through which an extension of the
 * job-ticket objects reads and writes its own JDF content. No extension is
 * installed by the library; a hook pass walks only the entries a table has
 * room for and stops at the first empty one.
 */
#include "rw_internal.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

using xercesc::DOMElement;

namespace {

/* The object tables whose read and write hooks the reader and writer call,
 * in the order they are called. */
sheaf_extension_entry_s *const kHookTables[] = {job_ticket_info_extension_functions,
                                                job_extension_functions,
                                                notification_extension_functions};

/* Run fn over each filled entry of each table, up to the first empty slot. */
template <typename Slot, typename Call> void eachHook(Slot slot, Call call) {
    for (sheaf_extension_entry_s *table : kHookTables)
        for (int i = 0; i < SHEAF_EXTENSION_ENTRIES; ++i) {
            auto hook = table[i].*slot;
            if (!hook) break;
            call(hook);
        }
}

/* The functions of a NULL-terminated list of n slots, in order; the first
 * failing status, traced with its position counted from 1. */
template <typename Fn, size_t N, typename... Args>
int runList(Fn (&list)[N], const char *failText, Args... args) {
    for (size_t i = 0; i < N && list[i]; ++i) {
        int status = list[i](args...);
        if (status != SHEAF_OK) {
            sheaf_trace(failText, static_cast<int>(i + 1));
            return status;
        }
    }
    return SHEAF_OK;
}

} // namespace

extern "C" {

jdf_read_setup_extension_fn readExtensionSetupFunctions[1] = {nullptr};
jdf_media_extension_read_fn readMediaExtensionFunctions[1] = {nullptr};
jdf_media_extension_write_fn writeMediaExtensionFunctions[1] = {nullptr};

/* initExtensions() - nothing to set up; 0. */
SHEAF_API int initExtensions(void) { return SHEAF_OK; }

/*
 * writeExtensions() - the write hook of every filled entry of the ticket,
 * job and notification tables with (ticket, context); results ignored. 0.
 */
SHEAF_API int writeExtensions(jdf_template_info_s *context, sheaf_int_object_s *ticket) {
    sheaf_trace("<< Entering writeExtensions\n");
    eachHook(&sheaf_extension_entry_s::write, [&](auto hook) { hook(ticket, context); });
    sheaf_trace("<< Leaving writeExtensions\n");
    return SHEAF_OK;
}

/*
 * readExtensions() - the read hook of every filled entry with (ticket,
 * child record); results ignored. 0.
 */
SHEAF_API int readExtensions(element_info_s *child, sheaf_int_object_s *ticket) {
    sheaf_trace("<< Entering readExtensions\n");
    eachHook(&sheaf_extension_entry_s::read, [&](auto hook) { hook(ticket, child); });
    sheaf_trace("<< Leaving readExtensions\n");
    return SHEAF_OK;
}

/* readSetupExtensions() - the reader set-up extensions in order; the first failing status. */
SHEAF_API int readSetupExtensions(DOMElement *node, sheaf_int_object_s *ticket) {
    return runList(readExtensionSetupFunctions, "readExtensionSetupFunction[%i] failed", node,
                   ticket);
}

/* readMediaExtensions() - the media extension readers in order; the first failing status. */
SHEAF_API int readMediaExtensions(DOMElement *element, sheaf_int_object_s *media) {
    return runList(readMediaExtensionFunctions, "readMediaExtensionFunctions[%i] failed", element,
                   media);
}

/* writeMediaExtensions() - the media extension writers in order; the first failing status. */
SHEAF_API int writeMediaExtensions(DOMElement *element, sheaf_int_object_s *object) {
    return runList(writeMediaExtensionFunctions, "writeMediaExtensionFunctions[%i] failed", element,
                   object);
}

} // extern "C"
