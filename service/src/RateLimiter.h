#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// A token bucket per client: each may make `perMinute` requests a minute, in bursts of up to
// as many, the bucket filling again steadily. Buckets that have filled up are forgotten from
// time to time, so memory follows the clients of the last minutes. Safe to use from several
// threads at once.
class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    // 0 for no limit.
    explicit RateLimiter(int perMinute);

    // 0 when a request from `client` may go ahead now, which takes a token; otherwise the whole
    // seconds until the next token, at least 1.
    int Take(const std::string& client, Clock::time_point now = Clock::now());

  private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };

    const double capacity;
    const double perSecond;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    Clock::time_point nextSweep;
};
