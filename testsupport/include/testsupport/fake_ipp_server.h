// A scripted IPP responder on 127.0.0.1 for the answers a real scheduler
// will not give on demand (a substituted-attributes status, a refused
// resume, a name that is always taken). Each operation gets the statuses
// of its script in turn, the last one from then on; operations without a
// script get client-error-not-found. It records every operation it was
// asked, and serves from its own thread until the object goes.
#ifndef TESTSUPPORT_FAKE_IPP_SERVER_H
#define TESTSUPPORT_FAKE_IPP_SERVER_H

#include <atomic>
#include <cups/cups.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class FakeIppServer {
  public:
    using Script = std::map<ipp_op_t, std::vector<ipp_status_t>>;

    // Requests of the silent operations are read and never answered.
    static std::unique_ptr<FakeIppServer> start(Script script, std::string *why,
                                                std::set<ipp_op_t> silent = {});
    ~FakeIppServer();
    FakeIppServer(const FakeIppServer &) = delete;
    FakeIppServer &operator=(const FakeIppServer &) = delete;

    int port() const { return port_; }
    // The operations asked, by name ("CUPS-Add-Modify-Printer"), in order.
    std::vector<std::string> requests() const;

  private:
    FakeIppServer(Script script, std::set<ipp_op_t> silent)
        : script_(std::move(script)), silent_(std::move(silent)) {}
    void serve();
    bool answer(http_t *http);
    ipp_status_t statusFor(ipp_op_t operation);

    Script script_;
    std::set<ipp_op_t> silent_;
    std::map<ipp_op_t, std::size_t> asked_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> clients_; // one per connection, joined by serve()
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

} // namespace testsupport

#endif // TESTSUPPORT_FAKE_IPP_SERVER_H
