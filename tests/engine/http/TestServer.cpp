/*
 * Gives a client's tests loopback ends to talk to: one that answers, and others that stay silent,
 * never finish connecting or refuse. Each takes a free port from the system and hands it out as a
 * URL. The answering server shares its list of requests between its own thread and the test, under
 * a mutex; the others run no thread and leave the behaviour to the kernel's handling of their
 * sockets.
 */
#include "engine/http/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

std::string LoopbackAddress(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// A socket bound to a free loopback port; `port` is set to it.
int BoundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback port");
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

TestServer::TestServer(Answer answer) {
    server.Get("/ready", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("yes", "text/plain");
    });
    server.Post(".*", [this, answer](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock ends before `answer` runs, so an answer may itself call Requests().
            // Recording first means that a client holding its reply finds the request listed.
            std::lock_guard lock(mutex);
            seen.push_back({req.path, req.get_header_value("Content-Type"), req.body});
        }
        answer(req, res);
    });
    // One request a connection: a connection kept open for another would
    // hold up stopping the server.
    server.set_keep_alive_max_count(1);
    // Binding here, not on the thread, makes the port known before anyone can ask for the address.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the test server found no port");
    thread = std::thread([this] { server.listen_after_bind(); });
    httplib::Client client("127.0.0.1", port);
    // Up to 500 tries with 10 ms between them, about 5 s of waiting. These GETs are not recorded
    // in `seen`.
    for (int i = 0; i < 500; ++i) {
        if (client.Get("/ready")) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the test server never answered");
}

TestServer::~TestServer() {
    // stop() makes listen_after_bind return; joining first would wait forever.
    server.stop();
    thread.join();
}

std::string TestServer::Address() const {
    return LoopbackAddress(port);
}

std::vector<SeenRequest> TestServer::Requests() const {
    std::lock_guard lock(mutex);
    return seen;
}

TestServer::Answer TestServer::Json(std::string body) {
    return [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    };
}

SilentServer::SilentServer() {
    socket = BoundSocket(port);
    if (::listen(socket, 16) != 0) throw std::runtime_error("the silent server cannot listen");
}

SilentServer::~SilentServer() {
    ::close(socket);
}

std::string SilentServer::Address() const {
    return LoopbackAddress(port);
}

UnreachableServer::UnreachableServer() {
    socket = BoundSocket(port);
    // Linux still queues one connection with a backlog of 0, so the four below are more than
    // enough to fill it.
    if (::listen(socket, 0) != 0) throw std::runtime_error("the full server cannot listen");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Never accepted, these fill the queue; the system drops later requests
    // to connect.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect that finds the queue full would otherwise hold up the
        // constructor.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        waiting.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

UnreachableServer::~UnreachableServer() {
    for (const int fd : waiting)
        ::close(fd);
    ::close(socket);
}

std::string UnreachableServer::Address() const {
    return LoopbackAddress(port);
}

std::string RefusingAddress() {
    // Bound and closed again without listening: nothing is there.
    int port = 0;
    ::close(BoundSocket(port));
    return LoopbackAddress(port);
}

int FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                double wallSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(wallSeconds);
    int frames = 0;
    // `done` is asked before the first frame, so a condition that already holds gives 0.
    while (!done() && Clock::now() < end) {
        frame();
        ++frames;
        // Headless frames take no real time; a short sleep keeps the loop
        // from spinning while the other side works.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}
