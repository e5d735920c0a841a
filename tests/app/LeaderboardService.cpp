/*
 * Runs the real leaderboard service as a child process for the length of a test. The constructor
 * starts it with its output going to a log file, reads the port from that log and returns only
 * once the health check answers, so Address and Post can be used straight away. If the start fails
 * it throws with the log as the explanation. The destructor ends the process through Stop.
 */
#include "app/LeaderboardService.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/ProgramTest.h"

namespace fs = std::filesystem;

namespace {

// Waits up to `seconds` for the process to end; false when it still runs.
bool Reap(pid_t pid, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    // The call gives 0 while the child runs. An error, such as no child of that number, gives -1
    // and so counts as ended too.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

LeaderboardService::LeaderboardService(const fs::path& folder) : logPath(folder / "service.log") {
    // Port 0 lets the system pick a free one, so services running side by side do not collide.
    std::vector<std::string> args = {LETTERTRAIN_LEADERBOARD_EXE,
                                     "--listen",
                                     "127.0.0.1:0",
                                     "--db",
                                     "sqlite:" + (folder / "leaderboard.sqlite").string(),
                                     "--threads",
                                     "2"};
    pid = fork();
    if (pid == 0) {
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log < 0) _exit(127);
        // Both outputs go to the file that Log reads, the start line with the port as well as any
        // error.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit ends the child without running the exit handlers it
        // inherited from the test program.
        _exit(127);
    }

    // The start line names the port; /healthz answers once the database does.
    const std::regex started("listening on 127\\.0\\.0\\.1:([0-9]+)");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::smatch match;
        const std::string log = Log();
        // Searched only until found: a start line ending in ":40123" sets port to 40123, and later
        // rounds go straight to the health check.
        if (port == 0 && std::regex_search(log, match, started)) port = std::stoi(match[1]);
        if (port != 0) {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(1);
            const httplib::Result health = client.Get("/healthz");
            if (health && health->status == 200) return;
        }
        if (Reap(pid, 0)) {
            pid = -1;
            throw std::runtime_error("the service ended at start:\n" + log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string log = Log();
    // A constructor that throws gets no destructor call, so the child has to be ended here.
    Stop();
    throw std::runtime_error("the service did not answer /healthz:\n" + log);
}

LeaderboardService::~LeaderboardService() {
    Stop();
}

void LeaderboardService::Stop() {
    // kill treats 0 and negative numbers as groups of processes, so they must not get that far.
    // Stop also sets -1 at its end, which makes a second call do nothing.
    if (pid <= 0) return;
    // SIGTERM lets it finish cleanly; one that does not is killed.
    kill(pid, SIGTERM);
    if (!Reap(pid, 10)) {
        kill(pid, SIGKILL);
        Reap(pid, 10);
    }
    pid = -1;
}

std::string LeaderboardService::Address() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

nlohmann::json LeaderboardService::Post(const std::string& path, const std::string& form) const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const httplib::Result reply = client.Post(path, form, "application/x-www-form-urlencoded");
    // No reply gives a JSON null, and a body that is not JSON gives a discarded value instead of
    // an exception; is_object() is false for both. The HTTP status is not looked at.
    if (!reply) return nullptr;
    return nlohmann::json::parse(reply->body, nullptr, false);
}

std::string LeaderboardService::Log() const {
    return ReadFile(logPath);
}
