/*
 * Starts child programs for the tests and waits for them. StartCommand forks and returns the
 * child's id at once; WaitForExit polls that id until a deadline; RunCommand joins the two with a
 * limit of 120 seconds.
 */
#include "Command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int StartCommand(const std::vector<std::string>& args, const std::string& logFile,
                 const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The environment is made before forking: the child may only make calls safe after fork.
    std::vector<std::string> settings = environment;
    // Inherited settings go after the given ones, so a lookup that takes the first match, as
    // glibc's getenv does, finds the given value.
    for (char** entry = environ; *entry; ++entry)
        settings.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
    }
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when execvpe failed. 127 is what shells report for a command not found, and
    // _exit skips the exit handlers copied from the parent.
    _exit(127);
}

int WaitForExit(int pid, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() >= giveUp) return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int RunCommand(const std::vector<std::string>& args, const std::string& logFile) {
    const int pid = StartCommand(args, logFile);
    return pid < 0 ? -1 : WaitForExit(pid, 120);
}
