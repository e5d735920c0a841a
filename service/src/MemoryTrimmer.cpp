/*
 * Compares open connections with their peak on a repeating timer and trims the heap after a large
 * drop. Start begins the chain of waits, and each handler arms the next.
 */
#include "MemoryTrimmer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kEvery{250};
// Fewer connections than this hold too little to be worth a release.
constexpr std::size_t kWorthReleasing = 256;

} // namespace

MemoryTrimmer::MemoryTrimmer(boost::asio::io_context& io, ConnectionLimit& limit)
    : timer(io), limit(limit) {}

void MemoryTrimmer::Start() {
    Wait();
}

void MemoryTrimmer::Stop() {
    timer.cancel();
}

void MemoryTrimmer::Wait() {
    timer.expires_after(kEvery);
    timer.async_wait([this](boost::system::error_code error) {
        // A cancelled wait arrives with an error; returning here ends the chain.
        if (error) return;
        peak = std::max(peak, limit.TakePeak());
        const std::size_t open = limit.Open();
        if (peak >= kWorthReleasing && open <= peak / 2) {
            malloc_trim(0);
            // With a peak of 1000, 600 open keeps the peak; 500 releases and restarts from 500.
            peak = open;
        }
        Wait();
    });
}
