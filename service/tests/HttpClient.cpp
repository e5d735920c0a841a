/*
 * A blocking HTTP/1.1 client built on Beast's asynchronous calls. Connecting, sending and reading
 * each go through Await, which runs the io context until the step ends and throws on an error or
 * time-out. Post and Get build a request for Exchange, which sends it and reads the reply; SendRaw
 * and ReadReply do the halves separately, for half-sent requests. The connection is kept between
 * calls, so replies must be read in order.
 */
#include "HttpClient.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <array>
#include <chrono>
#include <stdexcept>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::chrono::seconds kTimeout{10};

} // namespace

// Runs one asynchronous step to its end or to the time-out.
template <class Start> void HttpClient::Await(const char* what, Start start) {
    beast::error_code result;
    // The stream's timer acts only on asynchronous operations, which is why no step uses a plain
    // blocking call.
    stream.expires_after(kTimeout);
    start([&result](beast::error_code error, auto&&...) { result = error; });
    // run() leaves the context stopped once its work is done; without restart() the next run()
    // would return at once.
    io.restart();
    io.run();
    if (result) throw std::runtime_error(std::string(what) + ": " + result.message());
}

HttpClient::HttpClient(unsigned short port, const std::string& from) : stream(io) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    stream.socket().open(asio::ip::tcp::v4());
    // Binding before connecting fixes the address the service sees; port 0 takes any free one.
    stream.socket().bind({asio::ip::make_address(from), 0});
    Await("connect", [&](auto done) { stream.async_connect(endpoint, done); });
}

HttpReply HttpClient::Post(const std::string& target, const std::string& body,
                           const std::string& contentType, const Headers& headers) {
    http::request<http::string_body> request{http::verb::post, target, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, contentType);
    for (const auto& [name, value] : headers)
        request.set(name, value);
    request.body() = body;
    // Sets Content-Length from the body, so it must follow the body's assignment.
    request.prepare_payload();
    return Exchange(request);
}

HttpReply HttpClient::Get(const std::string& target) {
    http::request<http::string_body> request{http::verb::get, target, 11};
    request.set(http::field::host, "127.0.0.1");
    return Exchange(request);
}

HttpReply HttpClient::Exchange(http::request<http::string_body>& request) {
    Await("send", [&](auto done) { http::async_write(stream, request, done); });
    return ReadReply();
}

void HttpClient::SendRaw(const std::string& bytes) {
    Await("send", [&](auto done) { asio::async_write(stream, asio::buffer(bytes), done); });
}

HttpReply HttpClient::ReadReply() {
    http::response<http::string_body> response;
    Await("read a reply", [&](auto done) { http::async_read(stream, buffer, response, done); });
    return {static_cast<int>(response.result_int()), response.body(), response.keep_alive()};
}

bool HttpClient::WaitForClose() {
    std::array<char, 256> bytes;
    beast::error_code result;
    std::size_t got = 0;
    stream.expires_after(kTimeout);
    stream.async_read_some(asio::buffer(bytes), [&](beast::error_code error, std::size_t n) {
        result = error;
        got = n;
    });
    io.restart();
    io.run();
    // A reply, a reset or a time-out all give false; only an orderly close without a single byte
    // counts.
    return got == 0 && result == asio::error::eof;
}
