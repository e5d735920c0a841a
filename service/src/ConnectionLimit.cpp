/*
 * Changes the total, the per-client counts and the peak under one mutex, while Open reads the
 * atomic total without it. A successful Take is paired with one Release, made by the Place's
 * destructor.
 */
#include "ConnectionLimit.h"

#include "ClientAddress.h"

#include <algorithm>

std::variant<ConnectionLimit::Place, ConnectionLimit::Refusal>
ConnectionLimit::Take(const boost::asio::ip::address& address, bool exempt) {
    std::string key = exempt ? std::string() : ClientKey(address);
    std::lock_guard lock(mutex);
    // Checked before byClient is touched, so a refusal here adds no entry.
    if (open.load(std::memory_order_relaxed) >= total) return Refusal::Total;
    if (!exempt) {
        std::size_t& count = byClient[key];
        if (count >= perAddress) return Refusal::Address;
        ++count;
    }
    peak = std::max(peak, open.fetch_add(1, std::memory_order_relaxed) + 1);
    return Place(*this, std::move(key));
}

std::size_t ConnectionLimit::TakePeak() {
    std::lock_guard lock(mutex);
    return std::exchange(peak, open.load(std::memory_order_relaxed));
}

void ConnectionLimit::Release(const std::string& key) {
    std::lock_guard lock(mutex);
    open.fetch_sub(1, std::memory_order_relaxed);
    // An empty key marks an exempt connection, which has no entry in byClient.
    if (key.empty()) return;
    const auto found = byClient.find(key);
    // Dropping a count at zero keeps the map to clients with open connections.
    if (found != byClient.end() && --found->second == 0) byClient.erase(found);
}
