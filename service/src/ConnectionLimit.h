#pragma once
#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

// Counts the open connections, in total and per client (see ClientKey), so that no one client
// can take every connection the process can hold. Safe to use from several threads at once.
class ConnectionLimit {
  public:
    enum class Refusal { Total, Address };

    ConnectionLimit(std::size_t total, std::size_t perAddress)
        : total(total), perAddress(perAddress) {}

    // One open connection; its place is given back when the place is destroyed.
    class Place {
      public:
        Place(ConnectionLimit& limit, std::string key) : limit(&limit), key(std::move(key)) {}
        Place(Place&& other) noexcept
            : limit(std::exchange(other.limit, nullptr)), key(std::move(other.key)) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (limit) limit->Release(key);
        }

      private:
        ConnectionLimit* limit;
        std::string key;
    };

    // A place for a new connection from `address`, or why there is none. A connection from an
    // `exempt` address (the trusted proxy, which speaks for many clients) counts only towards
    // the total.
    std::variant<Place, Refusal> Take(const boost::asio::ip::address& address, bool exempt);

    std::size_t Open() const { return open.load(std::memory_order_relaxed); }
    // The most connections open at once since the last call.
    std::size_t TakePeak();
    std::size_t Total() const { return total; }

  private:
    void Release(const std::string& key);

    const std::size_t total;
    const std::size_t perAddress;
    std::atomic<std::size_t> open{0};
    std::size_t peak = 0;
    std::mutex mutex;
    std::unordered_map<std::string, std::size_t> byClient;
};
