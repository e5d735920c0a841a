/*
 * Take refills a client's bucket for the time since its last call, then spends a token or returns
 * the wait, under one mutex.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::chrono::seconds kSweepEvery{60};

} // namespace

RateLimiter::RateLimiter(int perMinute) : capacity(perMinute), perSecond(perMinute / 60.0) {}

int RateLimiter::Take(const std::string& client, Clock::time_point now) {
    // Also keeps a zero rate out of the division below.
    if (capacity <= 0) return 0;
    std::lock_guard lock(mutex);
    if (now >= nextSweep) {
        // A full bucket equals a new one, so erasing it loses nothing.
        std::erase_if(buckets, [&](const auto& entry) {
            const Bucket& bucket = entry.second;
            const double seconds = std::chrono::duration<double>(now - bucket.at).count();
            return bucket.tokens + seconds * perSecond >= capacity;
        });
        nextSweep = now + kSweepEvery;
    }
    auto [found, added] = buckets.try_emplace(client, Bucket{capacity, now});
    Bucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    bucket.tokens = std::min(capacity, bucket.tokens + seconds * perSecond);
    bucket.at = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // At 30 a minute with 0.25 tokens left, 0.75 / 0.5 = 1.5, so 2 seconds.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / perSecond)));
}
