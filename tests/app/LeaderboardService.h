#pragma once
#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// The real leaderboard service, as a process of its own on a loopback port
// that the system chose, with a fresh SQLite database in `folder`. Starting
// waits until /healthz answers; the process is stopped at the end.
class LeaderboardService {
  public:
    // Throws std::runtime_error, with the service's log, when it does not come up.
    explicit LeaderboardService(const std::filesystem::path& folder);
    ~LeaderboardService();
    LeaderboardService(const LeaderboardService&) = delete;
    LeaderboardService& operator=(const LeaderboardService&) = delete;

    // The base address the game is given: "http://127.0.0.1:PORT/".
    std::string Address() const;
    // Posts `form` (already encoded) to `path` and reads the JSON reply;
    // null when there is no reply.
    nlohmann::json Post(const std::string& path, const std::string& form) const;
    std::string Log() const;

  private:
    void Stop();

    std::filesystem::path logPath;
    pid_t pid = -1;
    int port = 0;
};
