#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A bounded set of database connections shared by the server's threads. A connection is made
// when one is needed and none is idle, up to the limit; past it, callers wait for one to come
// back. A connection found broken is discarded and a new one made the next time.
template <class Connection> class Pool {
  public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    Pool(Factory factory, std::size_t limit) : make(std::move(factory)), limit(limit) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // A connection lent to one caller; it goes back to the pool when the lease ends.
    class Lease {
      public:
        Lease(Pool& pool, std::unique_ptr<Connection> connection)
            : pool(&pool), connection(std::move(connection)) {}
        Lease(Lease&& other) noexcept
            : pool(std::exchange(other.pool, nullptr)), connection(std::move(other.connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (pool) pool->Return(std::move(connection));
        }

        Connection& operator*() const { return *connection; }
        Connection* operator->() const { return connection.get(); }
        // Drops the connection instead of returning it, after an error that may have broken it.
        void Discard() { connection.reset(); }

      private:
        Pool* pool;
        std::unique_ptr<Connection> connection;
    };

    Lease Acquire() {
        std::unique_lock lock(mutex);
        returned.wait(lock, [this] { return !idle.empty() || made < limit; });
        if (!idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++made;
        lock.unlock();
        try {
            return Lease(*this, make());
        } catch (...) {
            Return(nullptr);
            throw;
        }
    }

  private:
    void Return(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex);
            if (connection)
                idle.push_back(std::move(connection));
            else
                --made;
        }
        returned.notify_one();
    }

    Factory make;
    const std::size_t limit;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<Connection>> idle;
    std::size_t made = 0;
};
