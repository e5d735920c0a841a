#include "Server.h"

#include "Log.h"
#include "Session.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <algorithm>
#include <chrono>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kAcceptRetry{100};
// Connections taken at most in one turn of the accepting handler.
constexpr int kAcceptBurst = 1024;

} // namespace

Server::Server(asio::io_context& io, const tcp::endpoint& endpoint, RequestHandler& handler,
               SessionSettings settings, ConnectionLimit& limit)
    : io(io), acceptor(asio::make_strand(io)), retry(acceptor.get_executor()), handler(handler),
      settings(std::move(settings)), limit(limit) {
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    acceptor.non_blocking(true); // for taking waiting connections without waiting
    local = acceptor.local_endpoint();
}

void Server::Start() {
    asio::post(acceptor.get_executor(), [this] { Accept(); });
}

void Server::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    asio::post(acceptor.get_executor(), [this] {
        // Connections the system has already set up are taken before the acceptor closes:
        // closing it would reset them, though their clients may have sent a request.
        boost::system::error_code error;
        for (int i = 0; i < kAcceptBurst; ++i) {
            tcp::socket next = acceptor.accept(asio::make_strand(io), error);
            if (error) break;
            Admit(std::move(next));
        }
        boost::system::error_code ignored;
        acceptor.close(ignored);
        retry.cancel();
        // Only now are idle connections closed: a client that sees its connection end can
        // count on no new one being taken.
        std::lock_guard lock(mutex);
        for (const auto& weak : sessions)
            if (auto session = weak.lock()) session->Stop();
    });
}

bool Server::Drained() {
    std::lock_guard lock(mutex);
    std::erase_if(sessions, [](const auto& weak) { return weak.expired(); });
    return sessions.empty();
}

void Server::Accept() {
    if (!acceptor.is_open()) return;
    acceptor.async_accept(asio::make_strand(io), [this](auto error, tcp::socket socket) {
        OnAccept(error, std::move(socket));
    });
}

void Server::OnAccept(boost::system::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
        // Most often the process is out of file descriptors: wait for connections to end.
        if (!failing) LogLine("cannot accept a connection: " + error.message());
        failing = true;
        retry.expires_after(kAcceptRetry);
        retry.async_wait([this](boost::system::error_code waited) {
            if (!waited) Accept();
        });
        return;
    }
    failing = false;
    Admit(std::move(socket));
    // Take the other connections already waiting too. Under load this handler gets its turn
    // once per round of all the threads' queued work, and one connection per round would let
    // the system's queue of new connections overflow.
    for (int i = 0; i < kAcceptBurst; ++i) {
        tcp::socket next = acceptor.accept(asio::make_strand(io), error);
        if (error) break; // none waiting; a real fault shows at the next asynchronous accept
        Admit(std::move(next));
    }
    Accept();
}

void Server::Admit(tcp::socket socket) {
    boost::system::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return; // already gone
    const bool fromProxy = settings.trustedProxy && peer.address() == *settings.trustedProxy;
    auto place = limit.Take(peer.address(), fromProxy);
    if (const auto* refusal = std::get_if<ConnectionLimit::Refusal>(&place)) {
        handler.Counters().CountRefusedConnection(*refusal);
        return; // the socket closes here, before anything is read from it
    }
    handler.Counters().CountConnection();
    socket.set_option(tcp::no_delay(true), error);

    // Not make_shared: the list below holds its sessions weakly, and a weak reference would
    // keep a session's whole memory, made in one block with the count, until the list is
    // pruned; after a wave of connections that is most of the wave's memory.
    std::shared_ptr<Session> session(
        new Session(std::move(socket), peer.address(), handler, settings,
                    std::move(std::get<ConnectionLimit::Place>(place))));
    {
        std::lock_guard lock(mutex);
        if (sessions.size() >= pruneAt) {
            std::erase_if(sessions, [](const auto& weak) { return weak.expired(); });
            pruneAt = std::max<std::size_t>(1024, 2 * sessions.size());
        }
        sessions.push_back(session);
        if (stopping) session->Stop();
    }
    session->Start();
}
