#pragma once
#include "ConnectionLimit.h"
#include "RequestHandler.h"
#include "Session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Accepts connections on one address and gives each to a Session. Any number of threads may
// run the io_context; connections are shared out among them. A connection past the caps of
// `limit` is closed at once, and counted.
class Server {
  public:
    // Binds and listens at once; throws boost::system::system_error when it cannot.
    Server(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint,
           RequestHandler& handler, SessionSettings settings, ConnectionLimit& limit);

    // The address really listened on (the port chosen by the system when 0 was asked for).
    boost::asio::ip::tcp::endpoint LocalEndpoint() const { return local; }

    void Start();
    // Stops accepting and asks every connection to end once its request in flight is answered.
    void Stop();
    // True when no connection is left.
    bool Drained();

  private:
    void Accept();
    void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket);
    // Gives a new connection its session.
    void Admit(boost::asio::ip::tcp::socket socket);

    boost::asio::io_context& io;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::ip::tcp::endpoint local;
    boost::asio::steady_timer retry; // accepting again after running out of file descriptors
    RequestHandler& handler;
    const SessionSettings settings;
    ConnectionLimit& limit;
    bool failing = false; // the last accept failed; the next failure is not logged again

    std::mutex mutex;
    std::vector<std::weak_ptr<Session>> sessions;
    std::size_t pruneAt = 1024;
    bool stopping = false;
};
