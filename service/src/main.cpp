// lettertrain-leaderboard: the leaderboard service the game posts its logins and scores to.
#include "ConnectionLimit.h"
#include "Log.h"
#include "MemoryTrimmer.h"
#include "Options.h"
#include "RequestHandler.h"
#include "Server.h"
#include "Storage.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sys/resource.h>

#include <algorithm>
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

// Descriptors kept for what is not a client connection: the listening sockets, the standard
// streams, and per thread a database connection (a SQLite one holds three files) and a
// replica's.
constexpr std::size_t kSpareDescriptors = 64;
constexpr std::size_t kDescriptorsPerThread = 4;

// Each connection is a file descriptor; the usual soft limit of 1024 is far too few. Raises it
// to the hard limit and gives the descriptors there are then.
std::size_t RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? 1'000'000 : static_cast<std::size_t>(limit.rlim_cur);
}

// The total cap on connections: what was asked, but never more than the descriptors allow, so
// that the process never runs out of them.
std::size_t ConnectionCap(const Options& options, std::size_t descriptors) {
    const std::size_t reserved =
        kSpareDescriptors + kDescriptorsPerThread * static_cast<std::size_t>(options.threads);
    const std::size_t most = descriptors > reserved + 16 ? descriptors - reserved : 16;
    if (options.maxConnections == 0) return most;
    if (options.maxConnections > most)
        LogLine(std::string(kName) + ": --max-connections " +
                std::to_string(options.maxConnections) + " is more than the " +
                std::to_string(descriptors) + " file descriptors allow; " + std::to_string(most) +
                " it is");
    return std::min(options.maxConnections, most);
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
    const std::size_t descriptors = RaiseFileLimit();
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<Storage> storage;
    try {
        storage =
            OpenStorage(options.database, options.threads, options.replica, options.walLimitBytes);
    } catch (const std::exception& e) {
        LogLine(std::string(kName) + ": cannot use " + Describe(options.database) + ": " +
                e.what());
        return 1;
    }
    RequestHandler handler(*storage, options.rules);
    ConnectionLimit limit(ConnectionCap(options, descriptors), options.maxConnectionsPerAddress);
    handler.ReportConnections(limit);

    SessionSettings settings;
    settings.accessLog = options.accessLog;
    if (!options.trustedProxy.empty())
        settings.trustedProxy = asio::ip::make_address(options.trustedProxy);
    const bool metricsApart = !options.metricsHost.empty();
    settings.metrics =
        metricsApart ? SessionSettings::Metrics::Refused : SessionSettings::Metrics::Loopback;

    asio::io_context io(options.threads);
    std::optional<Server> server, metricsServer;
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(options.host), options.port);
    try {
        server.emplace(io, endpoint, handler, settings, limit);
        if (metricsApart) {
            SessionSettings metricsSettings = settings;
            metricsSettings.metrics = SessionSettings::Metrics::Only;
            endpoint = {asio::ip::make_address(options.metricsHost), options.metricsPort};
            metricsServer.emplace(io, endpoint, handler, metricsSettings, limit);
        }
    } catch (const boost::system::system_error& e) {
        LogLine(std::string(kName) + ": cannot listen on " + Describe(endpoint) + ": " +
                e.code().message());
        return 1;
    }

    // On SIGTERM: stop accepting, let the connections finish, and end when none is left or
    // when the grace time is over.
    MemoryTrimmer trimmer(io, limit);
    asio::signal_set signals(io, SIGTERM, SIGINT);
    asio::steady_timer drainTimer(io);
    std::function<void(std::chrono::steady_clock::time_point)> waitForDrain =
        [&](std::chrono::steady_clock::time_point giveUp) {
            if (server->Drained() && (!metricsServer || metricsServer->Drained())) return;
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
        if (metricsServer) metricsServer->Stop();
        trimmer.Stop();
        waitForDrain(std::chrono::steady_clock::now() + kGrace);
    });

    server->Start();
    if (metricsServer) metricsServer->Start();
    trimmer.Start();
    LogLine(std::string(kName) + " " + LEADERBOARD_VERSION + " listening on " +
            Describe(server->LocalEndpoint()) + ", storage " + Describe(options.database) + ", " +
            std::to_string(options.threads) + " threads, at most " + std::to_string(limit.Total()) +
            " connections (" + std::to_string(options.maxConnectionsPerAddress) + " per address)" +
            (metricsServer ? ", metrics on " + Describe(metricsServer->LocalEndpoint()) : ""));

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
