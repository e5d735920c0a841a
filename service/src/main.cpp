// lettertrain-leaderboard: the leaderboard service the game posts its logins and scores to.
#include "Log.h"
#include "Options.h"
#include "RequestHandler.h"
#include "Server.h"
#include "Storage.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

namespace asio = boost::asio;

namespace {

constexpr const char* kName = "lettertrain-leaderboard";
// How long requests in flight may take to finish after SIGTERM.
constexpr std::chrono::seconds kGrace{10};
constexpr std::chrono::milliseconds kDrainPoll{20};

// Each connection is a file descriptor; the usual soft limit of 1024 is far too few.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// The database as the start line names it: a PostgreSQL URL may hold a password.
std::string Describe(const std::string& database) {
    return database.starts_with("sqlite:") ? database : "a PostgreSQL database";
}

std::string Describe(const asio::ip::tcp::endpoint& endpoint) {
    const std::string address = endpoint.address().to_string();
    return (endpoint.address().is_v6() ? "[" + address + "]" : address) + ":" +
           std::to_string(endpoint.port());
}

// Serves until SIGTERM; the exit status.
int Serve(const Options& options) {
    RaiseFileLimit();
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<Storage> storage;
    try {
        storage = OpenStorage(options.database, options.threads, options.replica);
    } catch (const std::exception& e) {
        LogLine(std::string(kName) + ": cannot use " + Describe(options.database) + ": " +
                e.what());
        return 1;
    }
    RequestHandler handler(*storage);

    asio::io_context io(options.threads);
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(options.host), options.port);
    std::optional<Server> server;
    try {
        server.emplace(io, endpoint, handler, options.accessLog);
    } catch (const boost::system::system_error& e) {
        LogLine(std::string(kName) + ": cannot listen on " + Describe(endpoint) + ": " +
                e.code().message());
        return 1;
    }

    // On SIGTERM: stop accepting, let the connections finish, and end when none is left or
    // when the grace time is over.
    asio::signal_set signals(io, SIGTERM, SIGINT);
    asio::steady_timer drainTimer(io);
    std::function<void(std::chrono::steady_clock::time_point)> waitForDrain =
        [&](std::chrono::steady_clock::time_point giveUp) {
            if (server->Drained()) return;
            if (std::chrono::steady_clock::now() >= giveUp) {
                LogLine(std::string(kName) + ": connections still open after " +
                        std::to_string(kGrace.count()) + " s; stopping anyway");
                io.stop();
                return;
            }
            drainTimer.expires_after(kDrainPoll);
            drainTimer.async_wait([&, giveUp](boost::system::error_code) { waitForDrain(giveUp); });
        };
    signals.async_wait([&](boost::system::error_code error, int) {
        if (error) return;
        server->Stop();
        waitForDrain(std::chrono::steady_clock::now() + kGrace);
    });

    server->Start();
    LogLine(std::string(kName) + " " + LEADERBOARD_VERSION + " listening on " +
            Describe(server->LocalEndpoint()) + ", storage " + Describe(options.database) + ", " +
            std::to_string(options.threads) + " threads");

    std::vector<std::thread> threads;
    for (int i = 1; i < options.threads; ++i)
        threads.emplace_back([&io] { io.run(); });
    io.run();
    for (std::thread& thread : threads)
        thread.join();

    LogLine(std::string(kName) + " stopped");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.error.empty()) {
            std::cerr << kName << ": " << options.error << "\nTry " << kName << " --help\n";
            return 2;
        }
        if (options.help) {
            std::cout << Options::HelpText();
            return 0;
        }
        if (options.version) {
            std::cout << kName << " " << LEADERBOARD_VERSION << "\n";
            return 0;
        }
        return Serve(options);
    } catch (const std::exception& e) {
        LogLine(std::string(kName) + ": " + e.what());
    } catch (...) {
        LogLine(std::string(kName) + ": stopped by an unknown error");
    }
    return 1;
}
