/*
 * Counts answered requests by call and status, keeps a latency histogram for each call, and writes
 * the numbers out as Prometheus text. CountRequest turns a call, a status and a duration into
 * array indexes and adds to the counters there; Text walks the same arrays and turns the indexes
 * back into labels. The two agree through the order of the enums, the name tables, kStatuses and
 * kBuckets, so these must change together. No lock is held, so a text written while requests are
 * being counted may show one counter's change before another's.
 */
#include "Metrics.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace {

// Indexed by Metrics::Call, so the names stand in the order of that enum.
constexpr std::array<const char*, 6> kCallNames = {
    "user/login", "user/update-level", "user/leaderboard", "healthz", "metrics", "other"};
// Indexed by ConnectionLimit::Refusal, in the order of that enum.
constexpr std::array<const char*, 2> kRefusalNames = {"total", "address"};

// Statuses that say the request itself was unacceptable, as opposed to not allowed now.
bool IsRefusedInput(int status) {
    return status == 400 || status == 413 || status == 415 || status == 431;
}

void Header(std::string& text, const char* name, const char* type, const char* help) {
    text.append("# HELP ").append(name).append(" ").append(help).append("\n");
    text.append("# TYPE ").append(name).append(" ").append(type).append("\n");
}

// Prometheus gives durations in seconds. %g leaves out trailing zeros, so the bound 250 becomes
// "0.00025" and 1000000 becomes "1".
std::string Seconds(std::int64_t microseconds) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(microseconds) / 1e6);
    return number;
}

} // namespace

// Only an exact path has a call of its own. The rest share Other, so odd paths cannot add new
// label values to the metrics.
Metrics::Call Metrics::CallOf(std::string_view path) {
    if (path == "/user/login") return Call::Login;
    if (path == "/user/update-level") return Call::UpdateLevel;
    if (path == "/user/leaderboard") return Call::Leaderboard;
    if (path == "/healthz") return Call::Health;
    if (path == "/metrics") return Call::Metrics;
    return Call::Other;
}

void Metrics::CountRequest(Call call, int status, std::chrono::microseconds took) {
    const auto c = static_cast<std::size_t>(call);
    // The search ends before the last entry, so an unlisted status gives that entry's index, 14,
    // and is counted as "other"; 404 gives 5.
    const std::size_t s = static_cast<std::size_t>(
        std::find(kStatuses.begin(), kStatuses.end() - 1, status) - kStatuses.begin());
    requests[c][s].fetch_add(1, std::memory_order_relaxed);
    if (IsRefusedInput(status)) refusedInputs.fetch_add(1, std::memory_order_relaxed);

    Latency& l = latency[c];
    // Finds the first bound not below the time, as the label "le" means less than or equal: 250
    // falls in bucket 0, 251 in bucket 1, and anything over 1000000 in bucket 12, which has no
    // bound.
    const std::size_t b = static_cast<std::size_t>(
        std::lower_bound(kBuckets.begin(), kBuckets.end(), took.count()) - kBuckets.begin());
    l.buckets[b].fetch_add(1, std::memory_order_relaxed);
    l.count.fetch_add(1, std::memory_order_relaxed);
    l.microseconds.fetch_add(static_cast<std::uint64_t>(took.count()), std::memory_order_relaxed);
}

std::string Metrics::Text(std::size_t openConnections, std::optional<long long> walBytes) const {
    std::string text;
    // One line of a metric: NAME{LABELS} VALUE.
    const auto sample = [&text](std::string_view name, std::string_view labels, auto value) {
        text.append(name);
        if (!labels.empty()) text.append("{").append(labels).append("}");
        // Text such as the result of Seconds goes in as it is; std::to_string takes only numbers.
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
            text.append(" ").append(value).append("\n");
        else
            text.append(" ").append(std::to_string(value)).append("\n");
    };
    const auto load = [](const Counter& counter) {
        return counter.load(std::memory_order_relaxed);
    };

    Header(text, "leaderboard_requests_total", "counter", "Requests answered, by call and status.");
    // Pairs never counted are left out, which keeps the text short.
    for (std::size_t c = 0; c < kCalls; ++c)
        for (std::size_t s = 0; s < kStatuses.size(); ++s)
            if (const std::uint64_t n = load(requests[c][s]))
                sample("leaderboard_requests_total",
                       std::string("call=\"") + kCallNames[c] + "\",status=\"" +
                           (kStatuses[s] ? std::to_string(kStatuses[s]) : "other") + "\"",
                       n);

    Header(text, "leaderboard_request_duration_seconds", "histogram",
           "Time from a request's headers to its answer, by call.");
    for (std::size_t c = 0; c < kCalls; ++c) {
        const Latency& l = latency[c];
        const std::string call = std::string("call=\"") + kCallNames[c] + "\"";
        // Each time is stored in one bucket only, but the format wants running totals: stored
        // counts 3, 2, 1 are written as 3, 5, 6.
        std::uint64_t cumulative = 0;
        for (std::size_t b = 0; b <= kBuckets.size(); ++b) {
            cumulative += load(l.buckets[b]);
            const std::string le = b < kBuckets.size() ? Seconds(kBuckets[b]) : "+Inf";
            sample("leaderboard_request_duration_seconds_bucket", call + ",le=\"" + le + "\"",
                   cumulative);
        }
        sample("leaderboard_request_duration_seconds_sum", call,
               Seconds(static_cast<std::int64_t>(load(l.microseconds))));
        sample("leaderboard_request_duration_seconds_count", call, load(l.count));
    }

    Header(text, "leaderboard_refused_inputs_total", "counter",
           "Requests refused as malformed, too large or implausible.");
    sample("leaderboard_refused_inputs_total", "", load(refusedInputs));
    Header(text, "leaderboard_database_errors_total", "counter",
           "Calls answered 500 because the database failed.");
    sample("leaderboard_database_errors_total", "", load(databaseErrors));
    Header(text, "leaderboard_connections_accepted_total", "counter", "Connections accepted.");
    sample("leaderboard_connections_accepted_total", "", load(connections));
    Header(text, "leaderboard_connections_refused_total", "counter",
           "Connections closed at once because a cap was reached, by cap.");
    for (std::size_t r = 0; r < refusedConnections.size(); ++r)
        sample("leaderboard_connections_refused_total",
               std::string("cap=\"") + kRefusalNames[r] + "\"", load(refusedConnections[r]));
    Header(text, "leaderboard_connections_open", "gauge", "Connections open now.");
    sample("leaderboard_connections_open", "", openConnections);
    // Without a size the whole metric is left out, header included, rather than shown as zero.
    if (walBytes) {
        Header(text, "leaderboard_sqlite_wal_bytes", "gauge",
               "Size of the SQLite write-ahead log file.");
        sample("leaderboard_sqlite_wal_bytes", "", *walBytes);
    }
    return text;
}
