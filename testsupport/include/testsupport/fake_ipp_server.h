// A scripted IPP responder on 127.0.0.1 for the answers a real scheduler
// will not give on demand (a substituted-attributes status, a refused
// resume, a name that is always taken, a refused delete). Each operation
// gets the statuses of its script in turn, the last one from then on;
// operations without a script get client-error-not-found. A destination
// it finds is its own, a job it creates gets the next id, and a GET is
// answered with the test scheduler's fixture PPD. It records every
// operation it was asked, and serves from its own thread until the object
// goes.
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
    // The operations asked, by name ("CUPS-Add-Modify-Printer"), in order;
    // a GET as "GET " and its path.
    std::vector<std::string> requests() const;
    // The connections (numbered 1, 2, ... as clients opened them) that
    // carried each of these requests, in order.
    std::vector<std::size_t> connectionsOf(const std::string &request) const;

  private:
    FakeIppServer(Script script, std::set<ipp_op_t> silent)
        : script_(std::move(script)), silent_(std::move(silent)) {}
    void serve();
    bool answer(http_t *http, std::size_t connection);
    bool sendPpd(http_t *http);
    void record(std::string request, std::size_t connection);
    ipp_status_t statusFor(ipp_op_t operation);

    Script script_;
    std::set<ipp_op_t> silent_;
    std::map<ipp_op_t, std::size_t> asked_;
    std::atomic<int> jobs_{0}; // job ids handed out
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> clients_; // one per connection, joined by serve()
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::size_t> connectionOf_; // beside requests_
};

} // namespace testsupport

#endif // TESTSUPPORT_FAKE_IPP_SERVER_H
