#pragma once
#include "ConnectionLimit.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstddef>

// Gives the memory of closed connections back to the system. Each connection's buffers are
// freed into the allocator's heap of the thread that served it last, scattered between blocks
// still in use, and the allocator returns such memory only from the top of a heap: after a
// wave of thousands of connections the process would keep most of the wave's memory, and grow
// with each wave. Four times a second it looks at the connections, and when they have fallen to
// half of their peak since the last look, or fewer, it has the allocator release every free page.
class MemoryTrimmer {
  public:
    MemoryTrimmer(boost::asio::io_context& io, ConnectionLimit& limit);
    void Start();
    void Stop();

  private:
    void Wait();

    boost::asio::steady_timer timer;
    ConnectionLimit& limit;
    std::size_t peak = 0; // connections at most since the last release
};
