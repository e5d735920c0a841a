#pragma once
#include "ConnectionLimit.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the service has done since it started, written out for GET /metrics in the Prometheus
// text format. Counting is a few relaxed atomic additions, safe from any thread.
class Metrics {
  public:
    enum class Call { Login, UpdateLevel, Leaderboard, Health, Metrics, Other, Count };

    static Call CallOf(std::string_view path);

    // One answered request, refused or not, and how long it took from its headers to its answer.
    void CountRequest(Call call, int status, std::chrono::microseconds took);
    void CountDatabaseError() { databaseErrors.fetch_add(1, std::memory_order_relaxed); }
    void CountConnection() { connections.fetch_add(1, std::memory_order_relaxed); }
    void CountRefusedConnection(ConnectionLimit::Refusal why) {
        refusedConnections[static_cast<std::size_t>(why)].fetch_add(1, std::memory_order_relaxed);
    }

    // The whole text; the gauges are given as they stand now.
    std::string Text(std::size_t openConnections, std::optional<long long> walBytes) const;

  private:
    static constexpr std::size_t kCalls = static_cast<std::size_t>(Call::Count);
    // The statuses the service answers with; any other is counted as the last.
    static constexpr std::array<int, 15> kStatuses = {100, 200, 204, 400, 403, 404, 405, 408,
                                                      413, 415, 429, 431, 500, 503, 0};
    // Upper bounds of the latency buckets, in microseconds; the last bucket has none.
    static constexpr std::array<std::int64_t, 12> kBuckets = {
        250, 500, 1000, 2500, 5000, 10'000, 25'000, 50'000, 100'000, 250'000, 500'000, 1'000'000};

    using Counter = std::atomic<std::uint64_t>;
    struct Latency {
        std::array<Counter, kBuckets.size() + 1> buckets{};
        Counter count{0};
        Counter microseconds{0};
    };

    std::array<std::array<Counter, kStatuses.size()>, kCalls> requests{};
    std::array<Latency, kCalls> latency{};
    Counter refusedInputs{0};
    Counter databaseErrors{0};
    Counter connections{0};
    std::array<Counter, 2> refusedConnections{}; // by ConnectionLimit::Refusal
};
