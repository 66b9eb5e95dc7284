/*
 * Plays an IPP server over real sockets, with libcups doing the HTTP and IPP encoding. One thread
 * accepts connections and gives each a thread of its own, which answers request after request
 * until the client leaves, an exchange fails or the object is destroyed. The request log and the
 * script's turn counters are shared by those threads and by the test, so they are touched only
 * under the mutex. No wait for a connection or a next request blocks for longer than one poll
 * interval, so the stop flag is noticed soon.
 */
#include "testsupport/fake_ipp_server.h"

#include "testsupport/test_scheduler.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

const int kPollMs = 50;

// Every GET is answered with the test scheduler's fixture PPD.
std::string readPpd() {
    std::ifstream in(TestScheduler::fixturePpd(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::unique_ptr<FakeIppServer> FakeIppServer::start(Script script, std::string *why,
                                                    std::set<ipp_op_t> silent) {
    std::unique_ptr<FakeIppServer> server(new FakeIppServer(std::move(script), std::move(silent)));
    server->listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the kernel picks a free one at bind, and getsockname then writes it
    // back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (server->listener_ < 0 ||
        bind(server->listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(server->listener_, 8) != 0 ||
        getsockname(server->listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (why != nullptr) *why = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        return nullptr;
    }
    server->port_ = ntohs(address.sin_port);
    // Started last: the thread reads listener_ and port_ without a lock, so both must be set by
    // now.
    server->thread_ = std::thread(&FakeIppServer::serve, server.get());
    return server;
}

FakeIppServer::~FakeIppServer() {
    // The order matters: the flag ends the loops, the join waits for serve() and through it for
    // the client threads, and only then is the listener, which serve() polls, closed.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::vector<std::string> FakeIppServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// requests_ and connectionOf_ run in parallel, entry i of one belonging to entry i of the other;
// record() appends to both under one lock.
std::vector<std::size_t> FakeIppServer::connectionsOf(const std::string &request) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < requests_.size(); ++i)
        if (requests_[i] == request) numbers.push_back(connectionOf_[i]);
    return numbers;
}

void FakeIppServer::record(std::string request, std::size_t connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(request));
    connectionOf_.push_back(connection);
}

ipp_status_t FakeIppServer::statusFor(ipp_op_t operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = script_.find(operation);
    if (found == script_.end() || found->second.empty()) return IPP_STATUS_ERROR_NOT_FOUND;
    // With a script of two statuses the turns 0, 1, 2, 3 pick entries 0, 1, 1, 1. The check above
    // for an empty script keeps size() - 1 from wrapping round.
    const std::size_t turn = asked_[operation]++;
    return found->second[std::min(turn, found->second.size() - 1)];
}

bool FakeIppServer::sendPpd(http_t *http) {
    const std::string ppd = readPpd();
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "text/plain");
    httpSetLength(http, ppd.size());
    return httpWriteResponse(http, HTTP_STATUS_OK) == 0 &&
           httpWrite2(http, ppd.data(), ppd.size()) == static_cast<ssize_t>(ppd.size()) &&
           httpFlushWrite(http) >= 0;
}

void FakeIppServer::serve() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (poll(&ready, 1, kPollMs) <= 0) continue;
        http_t *http = httpAcceptConnection(listener_, 1);
        if (http == nullptr) continue;
        // The number is taken before the new thread is appended, so the first connection is 1.
        // Ended threads stay in clients_ until the final join, so no number is given twice. Only
        // the accepting thread touches this vector.
        clients_.emplace_back([this, http, connection = clients_.size() + 1] {
            // Each client for as long as it keeps its connection.
            while (!stopping_) {
                if (!httpWait(http, kPollMs)) continue;
                if (!answer(http, connection)) break;
            }
            httpClose(http);
        });
    }
    for (auto &client : clients_) client.join();
}

// Handles one request and returns true when the connection may carry another; on false the caller
// closes it.
bool FakeIppServer::answer(http_t *http, std::size_t connection) {
    char uri[1024];
    const http_state_t state = httpReadRequest(http, uri, sizeof uri);
    if (state != HTTP_STATE_POST && state != HTTP_STATE_GET) return false;
    http_status_t status;
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (status != HTTP_STATUS_OK) return false;
    if (state == HTTP_STATE_GET) {
        record(std::string("GET ") + uri, connection);
        return sendPpd(http);
    }
    // A client with a request body waits for leave to send it.
    if (httpGetExpect(http) == HTTP_STATUS_CONTINUE &&
        httpWriteResponse(http, HTTP_STATUS_CONTINUE) != 0)
        return false;
    ipp_t *request = ippNew();
    ipp_state_t read;
    while ((read = ippRead(http, request)) != IPP_STATE_DATA && read != IPP_STATE_ERROR) {
    }
    // A request body (a PPD) follows the attributes; take it all first.
    char block[4096];
    // Bytes left unread here would be taken for the start of the next request on this connection.
    while (read == IPP_STATE_DATA && httpRead2(http, block, sizeof block) > 0) {
    }
    ipp_t *response = ippNewResponse(request);
    const ipp_op_t operation = ippGetOperation(request);
    record(ippOpString(operation), connection);
    const ipp_status_t answer = statusFor(operation);
    // By now the request has been recorded and has used up a turn of its script, if it has one.
    // The connection is then held open without an answer until the client sends more or hangs up,
    // or the server stops.
    if (silent_.count(operation) != 0) {
        ippDelete(request);
        ippDelete(response);
        while (!stopping_ && !httpWait(http, kPollMs)) {
        }
        return false;
    }
    ippSetStatusCode(response, answer);
    if (operation == IPP_OP_GET_PRINTER_ATTRIBUTES && answer == IPP_STATUS_OK) {
        const std::string self = "ipp://127.0.0.1:" + std::to_string(port_) + "/printers/taken";
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "taken");
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                     self.c_str());
    }
    // Ids start at 1 and are shared by all connections, hence the atomic counter.
    if (operation == IPP_OP_CREATE_JOB && answer == IPP_STATUS_OK)
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", ++jobs_);
    ippDelete(request);
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    // The length is computed from the finished response, so attributes must be added before this
    // point.
    httpSetLength(http, ippLength(response));
    ipp_state_t written = IPP_STATE_ERROR;
    if (httpWriteResponse(http, HTTP_STATUS_OK) == 0) {
        while ((written = ippWrite(http, response)) != IPP_STATE_DATA &&
               written != IPP_STATE_ERROR) {
        }
    }
    ippDelete(response);
    return written == IPP_STATE_DATA;
}

} // namespace testsupport
