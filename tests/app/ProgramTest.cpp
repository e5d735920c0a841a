/*
 * Each run is a child process made with fork and execv, whose stdout and stderr go to two files in
 * a temporary folder that SetUp makes and TearDown deletes. Run is Start followed directly by
 * Wait; a test that must act while the program runs calls the two itself. The output files have
 * fixed names and Start truncates them, so a run must be waited for before the next one starts.
 */
#include "app/ProgramTest.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProgramTest::SetUp() {
    char pattern[] = "/tmp/lettertrain-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
}

void ProgramTest::TearDown() {
    fs::remove_all(folder);
}

Outcome ProgramTest::Run(const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
    return Wait(Start(args, env));
}

pid_t ProgramTest::Start(std::vector<std::string> args, const std::vector<std::string>& env) {
    // The last --leaderboard counts, so a test's own address wins over "off".
    args.insert(args.begin(),
                {program, "--store", (folder / "store.sqlite").string(), "--leaderboard", "off"});
    const fs::path outPath = folder / "stdout", errPath = folder / "stderr";
    const pid_t child = fork();
    if (child == 0) {
        for (const std::string& e : env) {
            const size_t equals = e.find('=');
            if (equals == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
        }
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A failed preparation ends with 127, as a failed execv does below, so Wait reports it as
        // an exit code. _exit keeps the forked copy from running the test process's exit handlers.
        if (chdir(folder.c_str()) != 0 || out < 0 || err < 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

Outcome ProgramTest::Wait(pid_t child) {
    Outcome outcome;
    int status = 0;
    // A run that does not end is a failure, not a hung test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, so it is gone before TearDown removes the folder.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the program did not end within 60 s";
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A program ended by a signal has no exit status; it gets -1, outside the 0 to 255 that an
    // exit can give.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(folder / "stdout");
    outcome.err = ReadFile(folder / "stderr");
    return outcome;
}
