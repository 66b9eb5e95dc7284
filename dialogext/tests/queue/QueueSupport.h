// A private scheduler with one accepting queue of the fake backend, whose
// command jobs go through the scheduler's recording command filter.
#ifndef DIALOGEXT_TESTS_QUEUE_SUPPORT_H
#define DIALOGEXT_TESTS_QUEUE_SUPPORT_H

#include "testsupport/private_network.h"
#include "testsupport/process.h"
#include "testsupport/test_scheduler.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace queue_support {

inline bool addQueue(const std::string &name, std::string *why,
                     const std::string &ppdPath = testsupport::TestScheduler::fixturePpd()) {
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    std::string uri = "ipp://localhost/printers/" + name;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
                 testsupport::TestScheduler::deviceUri().c_str());
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ippDelete(cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/admin/", ppdPath.c_str()));
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        *why = cupsLastErrorString();
        return false;
    }
    return true;
}

// Starts the scheduler (in the process's private network) and adds the
// queue; none, with the reason, when either fails. *skip tells that the
// machine cannot run it at all.
inline std::unique_ptr<testsupport::TestScheduler> startWithQueue(const std::string &queue, std::string *why,
                                                                  bool *skip) {
    *skip = !testsupport::enterPrivateNetwork(why);
    if (*skip) return nullptr;
    auto scheduler = testsupport::TestScheduler::start(why);
    if (!scheduler) return nullptr;
    scheduler->exportClientEnvironment();
    cupsSetServer(nullptr);
    ippSetPort(scheduler->port());
    if (!addQueue(queue, why)) {
        *why += scheduler->errorLog();
        return nullptr;
    }
    return scheduler;
}

} // namespace queue_support

#endif // DIALOGEXT_TESTS_QUEUE_SUPPORT_H
