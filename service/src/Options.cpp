/*
 * Turns the command line, and a config file if one is named, into an Options value. Parse sets the
 * defaults, splits the arguments into names and values, applies the file and then the arguments,
 * so a single setting on the command line wins over the file. Both sources end in Apply, which
 * checks a value before storing it. Problems are not thrown: the first one ends the work and is
 * left as text in the error field, which the caller has to look at. A new option needs a branch in
 * Apply, a line in the help and, if it takes a value, an entry in kValued.
 */
#include "Options.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace {

constexpr int kMaxThreads = 256;
constexpr long kMaxConnections = 1'000'000;
// The same limit as ParseScore has in Fields.cpp, so a floor stays within the range of scores that
// can be read.
constexpr double kScoreLimit = 10'000'000;

// The options that take a value; the others are flags.
constexpr std::string_view kValued[] = {"--listen",
                                        "--db",
                                        "--replica",
                                        "--threads",
                                        "--max-connections",
                                        "--max-connections-per-address",
                                        "--wal-limit",
                                        "--logins-per-minute",
                                        "--updates-per-minute",
                                        "--score-floor",
                                        "--allow-origin",
                                        "--trusted-proxy",
                                        "--metrics-listen",
                                        "--config"};

// Reads a number that must fill the whole text and lie from low to high, both included. Empty
// text, "8x", "+8", a leading space and a number too large for the type all give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range tests are written as negated comparisons because from_chars accepts "nan" for a
    // double: each comparison with it is false, so this form refuses it where value < low would
    // let it through.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low) ||
        !(value <= high))
        return std::nullopt;
    return value;
}

// "ADDRESS:PORT" with an IPv4 address or an IPv6 one in brackets ("[::1]:8087").
std::optional<std::pair<std::string, unsigned short>> ParseListen(std::string_view text) {
    // The last colon is the one before the port, since an IPv6 address has colons of its own:
    // "[::1]:8087" splits into "[::1]" and "8087".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    // The brackets are taken off, as make_address wants the bare address. Colons without brackets
    // are refused, because the end of the address would be unclear.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string_view::npos)
        return std::nullopt;
    boost::system::error_code error;
    // Called only to check the host, which is kept as text; a host name such as "localhost" is
    // refused, as nothing is looked up here.
    boost::asio::ip::make_address(std::string(host), error);
    const auto port = ParseNumber<long>(text.substr(colon + 1), 0, 65535);
    if (error || !port) return std::nullopt;
    return std::pair(std::string(host), static_cast<unsigned short>(*port));
}

bool IsPostgresUrl(std::string_view url) {
    return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

bool IsDatabaseUrl(std::string_view url) {
    // "sqlite:" is 7 characters long, so a longer text is one that has a path.
    return (url.starts_with("sqlite:") && url.size() > 7) || IsPostgresUrl(url);
}

// scheme://host[:port] as a browser sends it in Origin: no path, no spaces, no wildcard.
bool IsOrigin(std::string_view origin) {
    std::string_view rest;
    if (origin.starts_with("https://"))
        rest = origin.substr(8);
    else if (origin.starts_with("http://"))
        rest = origin.substr(7);
    else
        return false;
    // The rest may hold a host and a port. A slash is refused even at the very end, since a
    // browser's Origin header has none.
    return !rest.empty() && rest.find_first_of("/ \t*?#@") == std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    return quoted.append(text).append(1, '"');
}

// Applies one setting; what is wrong with it, empty when nothing is.
std::string Apply(const std::string& name, const std::string& value, Options& options) {
    // Both options share one format; the name picks which pair of fields is set. A bad value
    // returns before either field changes.
    if (name == "--listen" || name == "--metrics-listen") {
        const auto listen = ParseListen(value);
        if (!listen)
            return name + " wants ADDRESS:PORT such as 127.0.0.1:8087, got " + Quoted(value);
        (name == "--listen" ? options.host : options.metricsHost) = listen->first;
        (name == "--listen" ? options.port : options.metricsPort) = listen->second;
    } else if (name == "--db") {
        if (!IsDatabaseUrl(value))
            return "--db wants sqlite:PATH or postgresql://..., got " + Quoted(value);
        options.database = value;
    } else if (name == "--replica") {
        if (!IsPostgresUrl(value)) return "--replica wants postgresql://..., got " + Quoted(value);
        options.replica = value;
    } else if (name == "--threads") {
        const auto threads = ParseNumber(value, 1, kMaxThreads);
        if (!threads)
            return "--threads wants a whole number from 1 to " + std::to_string(kMaxThreads) +
                   ", got " + Quoted(value);
        options.threads = *threads;
    } else if (name == "--max-connections" || name == "--max-connections-per-address") {
        // Zero is allowed for the total only, where it stands for the default; a limit for each
        // address must be at least 1.
        const auto count =
            ParseNumber(value, name == "--max-connections" ? 0l : 1l, kMaxConnections);
        if (!count)
            return name + " wants a whole number up to " + std::to_string(kMaxConnections) +
                   ", got " + Quoted(value);
        (name == "--max-connections" ? options.maxConnections : options.maxConnectionsPerAddress) =
            static_cast<std::size_t>(*count);
    } else if (name == "--wal-limit") {
        // The upper limit of 1 << 20 MiB is 1 TiB. The shift below turns MiB into bytes: 64
        // becomes 67108864.
        const auto mebibytes = ParseNumber(value, 1l, 1l << 20);
        if (!mebibytes) return "--wal-limit wants a size in MiB from 1, got " + Quoted(value);
        options.walLimitBytes = *mebibytes << 20;
    } else if (name == "--logins-per-minute" || name == "--updates-per-minute") {
        const auto rate = ParseNumber(value, 0, 1'000'000);
        if (!rate) return name + " wants a whole number, 0 for no limit, got " + Quoted(value);
        (name == "--logins-per-minute" ? options.rules.loginsPerMinute
                                       : options.rules.updatesPerMinute) = *rate;
    } else if (name == "--score-floor") {
        const std::size_t colon = value.find(':');
        // The level must be a single digit, so the colon has to be at index 1: "0:-3000" gives
        // level 0 and floor -3000, while "10:5" is refused.
        const auto level =
            colon == 1 ? ParseNumber(std::string_view(value).substr(0, 1), 0, 7) : std::nullopt;
        const auto floor =
            colon == std::string::npos
                ? std::nullopt
                : ParseNumber(std::string_view(value).substr(colon + 1), -kScoreLimit, kScoreLimit);
        if (!level || !floor)
            return "--score-floor wants LEVEL:MILLISECONDS such as 0:-3000, got " + Quoted(value);
        // Only this level's floor changes; the others keep their defaults or what was set before.
        options.rules.scoreFloors[static_cast<std::size_t>(*level)] = *floor;
    } else if (name == "--allow-origin") {
        if (!IsOrigin(value))
            return "--allow-origin wants scheme://host[:port] such as https://games.example, got " +
                   Quoted(value);
        // Origins add up over repeated options, and those from the config file stay beside those
        // of the command line.
        options.rules.allowedOrigins.push_back(value);
    } else if (name == "--trusted-proxy") {
        boost::system::error_code error;
        boost::asio::ip::make_address(value, error);
        if (error) return "--trusted-proxy wants an IP address, got " + Quoted(value);
        options.trustedProxy = value;
    } else if (name == "--access-log") {
        // A flag has no value to read; the callers have already refused one given with it.
        options.accessLog = true;
    } else if (name == "--help") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name.starts_with("-")) {
        // --config also has no branch here: Parse takes it out beforehand and ApplyConfig refuses
        // it.
        return "unknown option " + Quoted(name);
    } else {
        return "unexpected argument " + Quoted(name);
    }
    return "";
}

// Reads a config file: a setting a line, "name = value" or a flag's name alone, the names those
// of the options without their "--"; blank lines and lines starting with '#' are skipped.
std::string ApplyConfig(const std::string& path, Options& options) {
    std::ifstream in(path);
    if (!in) return "cannot read the config file " + path;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Strips spaces, tabs and the carriage return that getline leaves on lines ending in CR
        // LF. Text of blanks alone becomes empty.
        const auto trim = [](std::string_view text) {
            const std::size_t first = text.find_first_not_of(" \t\r");
            if (first == std::string_view::npos) return std::string();
            return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
        };
        const std::string setting = trim(line);
        // A '#' starts a comment only at the head of a line; further on it belongs to the value.
        if (setting.empty() || setting.front() == '#') continue;
        // Only the first '=' separates, so a database URL may hold more of them in its value.
        const std::size_t equals = setting.find('=');
        // Adding the dashes lets the file share kValued and Apply with the command line. Without
        // an '=' the whole setting is the name.
        const std::string name = "--" + trim(setting.substr(0, equals));
        const bool valued =
            std::find(std::begin(kValued), std::end(kValued), name) != std::end(kValued);
        std::string error;
        // --access-log is the one flag a file may set; "help" and "version" are unknown settings
        // here.
        if (!valued && name != "--access-log")
            error = "unknown setting " + Quoted(name.substr(2));
        else if (valued != (equals != std::string::npos))
            error = name.substr(2) + (valued ? " needs a value" : " takes no value");
        else if (name == "--config")
            error = "a config file cannot name another";
        else
            error = Apply(name, valued ? trim(setting.substr(equals + 1)) : "", options);
        // Stops at the first bad line and names it, as in "FILE:3: threads needs a value".
        // Settings from the lines above it have already been applied.
        if (!error.empty()) return path + ":" + std::to_string(number) + ": " + error;
    }
    return "";
}

} // namespace

// Expects the arguments without the program's name, since each element is read as an option or its
// value.
Options Options::Parse(const std::vector<std::string>& args) {
    Options options;
    options.database = DefaultDatabase();
    // hardware_concurrency may return 0 when the number is unknown; at least one thread is needed.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // Split into (name, value) first, so that the config file can be read before the rest.
    std::vector<std::pair<std::string, std::string>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Accepts "--threads=4" beside "--threads 4". The split is at the first '=', so a value
        // may contain more, and an argument without leading dashes is left whole.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const bool valued =
            std::find(std::begin(kValued), std::end(kValued), name) != std::end(kValued);
        if (valued && !value) {
            if (i + 1 == args.size()) {
                options.error = name + " needs a value";
                return options;
            }
            // The next argument is taken as the value whatever it looks like, and the index moves
            // past it: "--threads --help" gives --threads the value "--help", which Apply then
            // refuses.
            value = args[++i];
        }
        // At this point a name outside kValued can have a value only from an '=', as in
        // "--access-log=yes".
        if (!valued && value) {
            options.error = name + " takes no value";
            return options;
        }
        // Held apart because the file must be read before the other options, wherever it stands
        // among them. If it is given twice, the last one counts.
        if (name == "--config")
            options.config = *value;
        else
            given.emplace_back(name, value.value_or(""));
    }
    if (!options.config.empty()) options.error = ApplyConfig(options.config, options);
    // Applied in the order given, so of two values for one single setting the later stays. An
    // error from the file or from an earlier option keeps the rest from being applied.
    for (const auto& [name, value] : given) {
        if (!options.error.empty()) break;
        options.error = Apply(name, value, options);
    }
    // Checked last because the two settings may come in either order and from either source. An
    // earlier error is kept, as it is the first thing to put right.
    if (options.error.empty() && !options.replica.empty() && !IsPostgresUrl(options.database))
        options.error = "--replica goes with a PostgreSQL --db";
    return options;
}

// Printed as it stands, so the defaults and ranges in the text are copies: a change to CallRules
// or to a limit in Apply has to be repeated here.
const char* Options::HelpText() {
    return R"(Usage: lettertrain-leaderboard [options]

The leaderboard service of Letter Train: answers the game's form posts user/login,
user/update-level and user/leaderboard, GET /healthz and GET /metrics.

  --config FILE          read settings from FILE first, one "name = value" a line
  --listen ADDRESS:PORT  where to listen (default 127.0.0.1:8087; [::1]:8087 for IPv6;
                         port 0 lets the system choose, the start line says which)
  --db URL               sqlite:PATH or postgresql://USER@HOST:PORT/DATABASE (default:
                         sqlite:$XDG_DATA_HOME/lettertrain-leaderboard/leaderboard.sqlite,
                         or leaderboard.sqlite in systemd's StateDirectory)
  --replica URL          a read-only replica of the PostgreSQL database to read the
                         rankings from (postgresql://...); the rest goes to --db
  --threads N            threads serving requests, 1 to 256 (default: one per processor)
  --max-connections N    connections open at once (default 0: as many as the file
                         descriptor limit allows)
  --max-connections-per-address N
                         connections open at once from one address or IPv6 /64 (256)
  --logins-per-minute N  logins one address may make a minute, in bursts of as many (120;
                         0 for no limit); more are answered 429 with Retry-After
  --updates-per-minute N score updates one address may send a minute (600; 0 for no limit)
  --score-floor LEVEL:MS the lowest score accepted for level kind LEVEL (0 to 7); repeatable
  --wal-limit MIB        empty SQLite's write-ahead log once it passes this size (64)
  --allow-origin ORIGIN  let scripts of the web page at ORIGIN (https://host[:port]) call
                         the service; repeatable; none by default
  --trusted-proxy ADDR   take the client's address from X-Forwarded-For when the
                         connection comes from this proxy
  --metrics-listen ADDRESS:PORT
                         serve /metrics there only (default: on --listen, to loopback peers)
  --access-log           log one line per request
  --help                 print this help and exit
  --version              print the version and exit

SIGTERM or SIGINT stops the service: requests in flight are answered first.
)";
}

// Chooses the SQLite file used when no --db is given. The service's state folder comes first, then
// the user's data folder; a variable that is set but empty counts as not set.
std::string Options::DefaultDatabase() {
    if (const char* state = std::getenv("STATE_DIRECTORY"); state && *state) {
        const std::string_view folders = state; // systemd may list several, split by ':'
        // The first folder is used: "/a:/b" gives "sqlite:/a/leaderboard.sqlite". Without a ':'
        // find returns npos and substr keeps the whole text.
        return "sqlite:" + std::string(folders.substr(0, folders.find(':'))) +
               "/leaderboard.sqlite";
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // With neither variable set, the path is relative to the working directory.
    const std::string data = xdg && *xdg     ? std::string(xdg)
                             : home && *home ? std::string(home) + "/.local/share"
                                             : std::string(".");
    const std::string current = data + "/lettertrain-leaderboard/leaderboard.sqlite";
    const std::string old = data + "/lettertrain/leaderboard.sqlite";
    std::error_code ignored;
    // The file in the "lettertrain" folder is used only while the other one does not exist, so
    // existing scores stay in use. With an error code, exists returns false instead of throwing,
    // and a folder that cannot be read counts as having no file.
    if (!std::filesystem::exists(current, ignored) && std::filesystem::exists(old, ignored))
        return "sqlite:" + old;
    return "sqlite:" + current;
}
