/*
 * Plays an HTTP device on a plain socket, without an HTTP library, so that it can also send
 * answers no proper server would. A single thread accepts a connection, reads one request, records
 * it, sends the reply and closes, so a second client waits until the first is done. The reply is
 * copied under the mutex that also guards the request log. Every wait is cut into short slices
 * that look at the stop flag, which lets the destructor join the thread even in the middle of an
 * endless answer.
 */
#include "testsupport/fake_jmf_device.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The longest single wait, and so about how late a stop is noticed.
const int kPollMs = 50;
const auto kRequestLimit = std::chrono::seconds(10);
// A gzip member header with FNAME set: the name that follows runs to a NUL.
const char kGzipWithName[] = {'\x1f', '\x8b', 8, 8, 0, 0, 0, 0, 0, 3};

std::string lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed.
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string &text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // The carriage return goes too, because getline splits at the line feed only: " 12\r" gives
    // "12".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

const char *reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

std::unique_ptr<FakeJmfDevice> FakeJmfDevice::start(Reply reply, std::string *why, int port) {
    std::unique_ptr<FakeJmfDevice> device(new FakeJmfDevice(std::move(reply)));
    device->listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Lets a fixed port be bound again while connections of an earlier device still linger in
    // TIME_WAIT.
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (device->listener_ < 0 ||
        setsockopt(device->listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(device->listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(device->listener_, 8) != 0) {
        if (why != nullptr)
            *why = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                   std::strerror(errno);
        return nullptr;
    }
    device->thread_ = std::thread(&FakeJmfDevice::serve, device.get());
    return device;
}

FakeJmfDevice::~FakeJmfDevice() {
    // The thread must have ended before the listener it polls is closed.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

// Takes effect from the next request that is read to its end; an answer already under way keeps
// the copy it started with.
void FakeJmfDevice::setReply(Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_ = std::move(reply);
}

std::vector<FakeJmfDevice::Request> FakeJmfDevice::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void FakeJmfDevice::serve() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (poll(&ready, 1, kPollMs) <= 0) continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Each byte of a trickle goes out when sent, not when the last is acknowledged.
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Counted before the request is read, so a client that connects and sends nothing counts
        // too.
        ++connections_;
        answer(fd);
        close(fd);
    }
}

// Waits span, or until the client hangs up or the device stops: true when
// the whole span passed. No wait runs past until, so that a flood can come
// faster than a byte a millisecond.
bool FakeJmfDevice::idle(int fd, std::chrono::microseconds span) {
    using namespace std::chrono;
    // A span of 0 skips the loop, and the socket is not looked at; a client that has left is then
    // noticed by sendAll().
    const auto until = steady_clock::now() + span;
    for (auto now = steady_clock::now(); !stopping_ && now < until; now = steady_clock::now()) {
        // A span of 120 ms is waited in slices of about 50, 50 and 20 ms, one of 200 microseconds
        // in a single slice of 200000 ns.
        const auto wait = duration_cast<nanoseconds>(
            std::min<steady_clock::duration>(until - now, milliseconds(kPollMs)));
        const timespec slice{static_cast<time_t>(wait.count() / 1000000000),
                             static_cast<long>(wait.count() % 1000000000)};
        pollfd peer{fd, POLLIN, 0};
        if (ppoll(&peer, 1, &slice, nullptr) > 0) {
            char byte;
            // Peeking leaves the byte in the socket; a result of 0 means the client has closed its
            // side.
            if (recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
        }
    }
    return !stopping_;
}

// A client that stops reading does not hold the device past its end.
bool FakeJmfDevice::sendAll(int fd, const std::string &bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size() && !stopping_) {
        pollfd peer{fd, POLLOUT, 0};
        if (poll(&peer, 1, kPollMs) == 0) continue;
        const ssize_t n =
            send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return sent == bytes.size();
}

void FakeJmfDevice::answer(int fd) {
    // The request: header lines, then Content-Length bytes of body.
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    const auto until = std::chrono::steady_clock::now() + kRequestLimit;
    char block[4096];
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        // The 4 is the blank line's "\r\n\r\n": with headers ending at 80 and a Content-Length of
        // 20, the request is whole at 104 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
        pollfd peer{fd, POLLIN, 0};
        if (poll(&peer, 1, kPollMs) <= 0) continue;
        const ssize_t n = recv(fd, block, sizeof block, 0);
        if (n <= 0) return;
        data.append(block, static_cast<std::size_t>(n));
        // Searches all the data so far, not just the new block, since the separator may be split
        // between two reads.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(data.substr(0, headerEnd));
            const std::size_t at = head.find("\r\ncontent-length:");
            // 17 is the length of the text searched for. Its leading line break keeps a longer
            // header name that ends in "content-length" from matching.
            if (at != std::string::npos) length = std::stoul(head.substr(at + 17));
        }
    }
    // If the time runs out after the headers, the request still counts, with as much of the body
    // as has come.
    if (headerEnd == std::string::npos) return;
    Request request;
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> request.method >> request.target;
    while (std::getline(head, line)) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    }
    request.body = data.substr(headerEnd + 4);
    Reply reply;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before a byte is sent, so a client that has its answer can rely on finding its
        // request in requests().
        requests_.push_back(request);
        reply = reply_;
    }

    // When several fields are set, flood wins over silent, silent over drip, and drip over
    // streamBytes.
    if (reply.flood != Flood::None) {
        flood(fd, reply);
        return;
    }
    if (reply.silent) {
        while (idle(fd, std::chrono::milliseconds(kPollMs))) {
        }
        return;
    }
    // Without a length the client knows the body's end only by the close, which serve() does as
    // soon as this method returns.
    const bool streamed = reply.drip.count() > 0 || reply.streamBytes > 0 || !reply.withLength;
    std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                         "\r\nContent-Type: application/vnd.cip4-jmf+xml\r\nConnection: close\r\n";
    if (!streamed) header += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!sendAll(fd, header + "\r\n")) return;
    if (reply.drip.count() > 0) {
        // The wait comes before each byte, the first included: 20 bytes at 100 ms take about 2 s.
        for (const char byte : reply.body)
            if (!idle(fd, reply.drip) || !sendAll(fd, std::string(1, byte))) return;
        return;
    }
    if (!sendAll(fd, reply.body)) return;
    const std::string filler(4096, ' ');
    // Filler goes out in whole blocks, so the amount is rounded up: 5000 bytes asked for are 8192
    // sent.
    for (std::size_t sent = 0; sent < reply.streamBytes; sent += filler.size())
        if (!sendAll(fd, filler)) return;
}

// Until the client hangs up or the device stops.
void FakeJmfDevice::flood(int fd, const Reply &reply) {
    // first is sent once, then line again and again; for Continue, first stays empty and sendAll()
    // accepts that as sent.
    std::string first, line;
    switch (reply.flood) {
    case Flood::Continue:
        line = "HTTP/1.1 100 Continue\r\n\r\n";
        break;
    case Flood::Headers:
        first = "HTTP/1.1 200 OK\r\n";
        // No blank line ever follows, so the client never sees the end of the headers.
        line = "X-Filler: more\r\n";
        break;
    case Flood::Line:
        first = "HTTP/1.1 200 OK ";
        line = "x";
        break;
    case Flood::GzipName:
        // The array's size is passed because the bytes include zeros, at which a plain C string
        // would end. The "x" repeated after it never supplies the NUL that would end the name.
        first = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" +
                std::string(kGzipWithName, sizeof kGzipWithName);
        line = "x";
        break;
    case Flood::None:
        return;
    }
    if (!sendAll(fd, first)) return;
    while (sendAll(fd, line) && idle(fd, reply.floodEvery)) {
    }
}

} // namespace testsupport
