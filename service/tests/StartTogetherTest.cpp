// Service processes started at the same moment on one new SQLite file all come up.
#include "Storage.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

TEST(StartTogetherTest, ManyProcessesOpenOneNewSqliteFile) {
    constexpr int kProcesses = 48;
    TempFolder folder;
    const std::string url = "sqlite:" + folder.File("new.sqlite");
    // The children wait on the pipe until it is closed, so that they start as one.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(gate[1]);
            char byte;
            [[maybe_unused]] const auto ignored = read(gate[0], &byte, 1);
            try {
                const auto storage = OpenStorage(url, 1);
                _exit(storage->Ping() ? 0 : 2);
            } catch (const StorageError& e) {
                const std::string line = std::string(e.what()) + "\n";
                [[maybe_unused]] const auto written = write(2, line.data(), line.size());
                _exit(1);
            }
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    int failed = 0;
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0) << "of " << kProcesses;
}

} // namespace
