/*
 * Starts the service program as a child process and follows it through its log file. Port 0 lets
 * the system choose the port, so the constructor polls the log for the number and then asks
 * /healthz until it answers 200. Once the process has been seen to end, pid goes back to -1, which
 * marks that nothing is left to signal or wait for.
 */
#include "ServiceProcess.h"

#include "Command.h"
#include "HttpClient.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

ServiceProcess::ServiceProcess(const std::string& database,
                               const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args = {LEADERBOARD_EXE, "--listen", "127.0.0.1:0", "--db", database,
                                     "--threads",     "2"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid = StartCommand(args, folder.File("service.log"));

    const std::regex started("listening on 127\\.0\\.0\\.1:([0-9]+)");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::smatch match;
        const std::string log = Log();
        if (port == 0 && std::regex_search(log, match, started))
            port = static_cast<unsigned short>(std::stoi(match[1]));
        if (port != 0) {
            try {
                if (HttpClient(port).Get("/healthz").status == 200) return;
            } catch (const std::runtime_error&) {
                // not answering yet
            }
        }
        // A wait of 0 seconds only polls; a result other than -2 means the process has ended.
        if (::WaitForExit(pid, 0) != -2) {
            pid = -1;
            throw std::runtime_error("the service ended at start:\n" + log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The destructor does not run when a constructor throws, so the process has to be ended here.
    Kill();
    throw std::runtime_error("the service did not answer /healthz:\n" + Log());
}

ServiceProcess::~ServiceProcess() {
    // A pid of -1 would make kill address every process it may signal, hence the test.
    if (pid > 0) Kill();
}

void ServiceProcess::Signal(int signal) const {
    kill(pid, signal);
}

int ServiceProcess::WaitForExit(double seconds) {
    const int status = ::WaitForExit(pid, seconds);
    if (status != -2) pid = -1;
    return status;
}

void ServiceProcess::Kill() {
    kill(pid, SIGKILL);
    ::WaitForExit(pid, 30);
    pid = -1;
}

std::string ServiceProcess::Log() const {
    std::ifstream in(folder.File("service.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
