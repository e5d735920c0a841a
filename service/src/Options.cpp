#include "Options.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

namespace {

constexpr int kMaxThreads = 256;

std::optional<long> ParseWhole(std::string_view text, long low, long high) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "ADDRESS:PORT" with an IPv4 address or an IPv6 one in brackets ("[::1]:8087").
bool ParseListen(std::string_view text, Options& options) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return false;
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string_view::npos)
        return false;
    boost::system::error_code error;
    boost::asio::ip::make_address(std::string(host), error);
    const auto port = ParseWhole(text.substr(colon + 1), 0, 65535);
    if (error || !port) return false;
    options.host = std::string(host);
    options.port = static_cast<unsigned short>(*port);
    return true;
}

bool IsPostgresUrl(std::string_view url) {
    return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

bool IsDatabaseUrl(std::string_view url) {
    return (url.starts_with("sqlite:") && url.size() > 7) || IsPostgresUrl(url);
}

} // namespace

Options Options::Parse(const std::vector<std::string>& args) {
    Options options;
    options.database = DefaultDatabase();
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const bool takesValue =
            name == "--listen" || name == "--db" || name == "--replica" || name == "--threads";
        if (takesValue && !value) {
            if (i + 1 == args.size()) {
                options.error = name + " needs a value";
                break;
            }
            value = args[++i];
        }
        if (!takesValue && value) {
            options.error = name + " takes no value";
        } else if (name == "--listen") {
            if (!ParseListen(*value, options))
                options.error =
                    "--listen wants ADDRESS:PORT such as 127.0.0.1:8087, got \"" + *value + "\"";
        } else if (name == "--db") {
            if (IsDatabaseUrl(*value))
                options.database = *value;
            else
                options.error =
                    "--db wants sqlite:PATH or postgresql://..., got \"" + *value + "\"";
        } else if (name == "--replica") {
            if (IsPostgresUrl(*value))
                options.replica = *value;
            else
                options.error = "--replica wants postgresql://..., got \"" + *value + "\"";
        } else if (name == "--threads") {
            if (const auto threads = ParseWhole(*value, 1, kMaxThreads))
                options.threads = static_cast<int>(*threads);
            else
                options.error = "--threads wants a whole number from 1 to " +
                                std::to_string(kMaxThreads) + ", got \"" + *value + "\"";
        } else if (name == "--access-log") {
            options.accessLog = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name.starts_with("-")) {
            options.error = "unknown option \"" + name + "\"";
        } else {
            options.error = "unexpected argument \"" + name + "\"";
        }
    }
    if (options.error.empty() && !options.replica.empty() && !IsPostgresUrl(options.database))
        options.error = "--replica goes with a PostgreSQL --db";
    return options;
}

const char* Options::HelpText() {
    return R"(Usage: lettertrain-leaderboard [options]

The leaderboard service of Letter Train: answers the game's form posts user/login,
user/update-level and user/leaderboard, and GET /healthz.

  --listen ADDRESS:PORT  where to listen (default 127.0.0.1:8087; [::1]:8087 for IPv6;
                         port 0 lets the system choose, the start line says which)
  --db URL               sqlite:PATH (default sqlite:$XDG_DATA_HOME/lettertrain/leaderboard.sqlite)
                         or postgresql://USER@HOST:PORT/DATABASE
  --replica URL          a read-only replica of the PostgreSQL database to read the
                         rankings from (postgresql://...); the rest goes to --db
  --threads N            threads serving requests, 1 to 256 (default: one per processor)
  --access-log           log one line per request
  --help                 print this help and exit
  --version              print the version and exit

SIGTERM or SIGINT stops the service: requests in flight are answered first.
)";
}

std::string Options::DefaultDatabase() {
    std::string url = "sqlite:";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        url.append(data);
    else if (const char* home = std::getenv("HOME"); home && *home)
        url.append(home).append("/.local/share");
    else
        url.append(".");
    return url.append("/lettertrain/leaderboard.sqlite");
}
