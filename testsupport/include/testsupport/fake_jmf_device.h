// A fake JMF device: a small HTTP server on 127.0.0.1 (port 80 unless told
// otherwise, so it belongs in a private network) that records each request
// and answers it as told: a status and a body, silence, a slow drip, an
// endless stream, or lines without end. Serves from its own thread until
// the object goes.
#ifndef TESTSUPPORT_FAKE_JMF_DEVICE_H
#define TESTSUPPORT_FAKE_JMF_DEVICE_H

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class FakeJmfDevice {
  public:
    // Lines without end in place of an answer.
    enum class Flood {
        None,
        Continue, // one "HTTP/1.1 100 Continue" response after another
        Headers,  // "HTTP/1.1 200 OK", then one header line after another
        Line,     // a status line that never ends, a byte at a time
        GzipName, // "200 OK", gzip, a body whose gzip file name never ends, a byte at a time
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool withLength = true; // Content-Length, else the body ends with the connection
        bool silent = false;    // read the request, answer nothing
        // With a drip, the body goes out one byte per interval, without length.
        std::chrono::milliseconds drip{0};
        // Bytes of filler streamed after body, without length.
        std::size_t streamBytes = 0;
        Flood flood = Flood::None;
        // Between two lines (bytes) of a flood; none: as fast as they go.
        std::chrono::microseconds floodEvery{std::chrono::milliseconds(50)};
    };
    struct Request {
        std::string method, target;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };

    static std::unique_ptr<FakeJmfDevice> start(Reply reply, std::string *why, int port = 80);
    ~FakeJmfDevice();
    FakeJmfDevice(const FakeJmfDevice &) = delete;
    FakeJmfDevice &operator=(const FakeJmfDevice &) = delete;

    void setReply(Reply reply);
    std::vector<Request> requests() const;
    // Connections accepted, whether or not a request came.
    int connections() const { return connections_; }

  private:
    explicit FakeJmfDevice(Reply reply) : reply_(std::move(reply)) {}
    void serve();
    void answer(int fd);
    void flood(int fd, const Reply &reply);
    bool sendAll(int fd, const std::string &bytes);
    bool idle(int fd, std::chrono::microseconds span);

    Reply reply_;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

} // namespace testsupport

#endif // TESTSUPPORT_FAKE_JMF_DEVICE_H
