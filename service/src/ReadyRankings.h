#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// The answer to a ranking read, kept ready for each level kind: a ranking changes only with a
// score update, and is read far more often than one is sent. An update made through this
// process has its level's answer built again on the next read. Other service processes may
// share the database, so an answer is also built again once it is a second old: their updates
// show within that time. Safe to use from several threads at once.
class ReadyRankings {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kMaxAge{1};

    // The ready answer for `level`, or a new one made by build(level) when it is missing, old
    // or outdated by an update. What build throws is passed on and nothing is kept.
    template <class Build> std::shared_ptr<const std::string> Get(int level, const Build& build);
    // A score of `level` has been stored.
    void Changed(int level) { versions[level].fetch_add(1, std::memory_order_acq_rel); }

  private:
    struct Ready {
        std::shared_ptr<const std::string> body;
        std::uint64_t version = 0;
        Clock::time_point built;
    };

    std::array<std::atomic<std::uint64_t>, 8> versions{};
    std::array<std::mutex, 8> mutexes;
    std::array<Ready, 8> ready;
};

template <class Build>
std::shared_ptr<const std::string> ReadyRankings::Get(int level, const Build& build) {
    // The version is read before the database, so an update committed while the answer is
    // built leaves it outdated rather than hidden.
    const std::uint64_t version = versions[level].load(std::memory_order_acquire);
    const Clock::time_point now = Clock::now();
    {
        std::lock_guard lock(mutexes[level]);
        const Ready& kept = ready[level];
        if (kept.body && kept.version == version && now - kept.built < kMaxAge) return kept.body;
    }
    auto body = std::make_shared<const std::string>(build(level));
    std::lock_guard lock(mutexes[level]);
    Ready& kept = ready[level];
    if (!kept.body || version > kept.version || (version == kept.version && now > kept.built))
        kept = {body, version, now};
    return body;
}
