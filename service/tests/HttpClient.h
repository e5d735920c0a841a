#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

struct HttpReply {
    int status = 0;
    std::string body;
    bool keepAlive = false;

    nlohmann::json Json() const { return nlohmann::json::parse(body); }
};

// A plain HTTP/1.1 client on one kept-alive connection to 127.0.0.1, for talking to a service
// under test, from 127.0.0.1 or another loopback address. Every step gives up after a few seconds,
// so a test cannot hang; a failure throws std::runtime_error.
class HttpClient {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit HttpClient(unsigned short port, const std::string& from = "127.0.0.1");

    static constexpr const char* kForm = "application/x-www-form-urlencoded";

    HttpReply Post(const std::string& target, const std::string& body,
                   const std::string& contentType = kForm, const Headers& headers = {});
    HttpReply Get(const std::string& target);

    // Bytes as they stand, for requests no well-behaved client would send.
    void SendRaw(const std::string& bytes);
    HttpReply ReadReply();
    // True when the service closes the connection within the time, sending nothing more.
    bool WaitForClose();

  private:
    HttpReply Exchange(boost::beast::http::request<boost::beast::http::string_body>& request);
    template <class Start> void Await(const char* what, Start start);

    boost::asio::io_context io;
    boost::beast::tcp_stream stream;
    boost::beast::flat_buffer buffer;
};
