#pragma once
#include "ConnectionLimit.h"
#include "RequestHandler.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

// How a listening address treats the connections it takes.
struct SessionSettings {
    enum class Metrics {
        Refused,  // /metrics is served on an address of its own
        Loopback, // /metrics is answered to peers on the loopback interface only
        Only,     // this is that address of its own: /metrics and nothing else
    };
    bool accessLog = false;
    // The proxy whose X-Forwarded-For names the client of its requests.
    std::optional<boost::asio::ip::address> trustedProxy;
    Metrics metrics = Metrics::Loopback;
};

// One client connection. It reads requests one after another on the same connection, answers
// each through the handler and writes the answer back. It lives while one of its operations is
// pending; all of them run on the connection's own strand.
class Session : public std::enable_shared_from_this<Session> {
  public:
    // `place` is the connection's place under the connection caps, held while it lives.
    Session(boost::asio::ip::tcp::socket socket, const boost::asio::ip::address& peer,
            RequestHandler& handler, const SessionSettings& settings, ConnectionLimit::Place place);

    void Start();
    // Ends the session after the request in flight, if any, has been answered; a connection
    // waiting for its next request is closed at once. May be called from any thread.
    void Stop();

  private:
    using error_code = boost::beast::error_code;

    // True when no byte past the requests answered has come, not even to the socket unread:
    // when the service stops, no request of this connection is in flight.
    bool NothingArrived();
    void ReadHeader();
    void OnHeader(error_code error);
    void ReadBody();
    void OnBody(error_code error);
    void OnReadError(error_code error);
    // The address of the client the request is from: the peer, or for requests through the
    // trusted proxy the last address of X-Forwarded-For, which that proxy added.
    boost::asio::ip::address Client() const;
    void Answer();
    void Write(HttpResponse answer, bool keepAlive);
    void OnWrite(bool keepAlive, error_code error);
    // Sends a refusal for a request that cannot be read to its end, then closes.
    void RefuseAndClose(int status, const std::string& message);
    // Closes after letting the client read what was sent: what it still sends is read and
    // dropped for a moment, since closing with unread data would reset the connection and
    // could destroy the answer before the client has read it.
    void Close();
    void Drain();

    boost::beast::tcp_stream stream;
    boost::beast::flat_buffer buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    boost::beast::http::response<boost::beast::http::string_body> response;
    boost::beast::http::response<boost::beast::http::empty_body> goAhead;
    std::array<char, 4096> drained;
    RequestHandler& handler;
    const SessionSettings& settings;
    ConnectionLimit::Place place;
    const boost::asio::ip::address peer;
    const bool fromProxy;
    std::chrono::steady_clock::time_point started;
    bool waiting = false; // for the first byte of the next request
    bool stopping = false;
    bool closing = false;
};
