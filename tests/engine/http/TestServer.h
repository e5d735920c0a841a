#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What a test server saw of one request.
struct SeenRequest {
    std::string path;
    std::string contentType;
    std::string body;
};

// A small HTTP server on a free loopback port, on a thread of its own, for
// the client's tests: `answer` writes the reply to every POST. It is ready
// when made (it has answered a request) and stops when destroyed.
class TestServer {
  public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;
    explicit TestServer(Answer answer);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string Address() const;
    std::vector<SeenRequest> Requests() const;

    // Replies with `body` as JSON, status 200.
    static Answer Json(std::string body);

  private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<SeenRequest> seen;
};

// A loopback port that takes connections and never answers: it listens but
// never accepts, so the system completes each connection and then nothing
// comes.
class SilentServer {
  public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Address() const;

  private:
    int socket = -1;
    int port = 0;
};

// A loopback port whose queue of waiting connections is full, so that a new
// connection is never set up, as with a host that does not answer at all.
class UnreachableServer {
  public:
    UnreachableServer();
    ~UnreachableServer();
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;
    std::string Address() const;

  private:
    int socket = -1;
    int port = 0;
    std::vector<int> waiting; // the connections that fill the queue
};

// A loopback address where nothing listens: connections are refused.
std::string RefusingAddress();

// Runs frames of 1/60 s through `frame` until `done` holds or `wallSeconds`
// of real time have passed; returns how many frames ran. A client that held
// a frame up until its exchange ended would end the wait in one frame.
int FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                double wallSeconds);
