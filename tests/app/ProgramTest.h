#pragma once
#include <sys/types.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// What a run of the program left: its exit status and what it wrote.
struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string ReadFile(const std::filesystem::path& path);

// Runs the built program as a player or a script would, always with a store
// in a fresh temporary folder, never the user's, and with the leaderboard
// off unless a test gives an address of its own: no run talks to whatever
// service listens at the default address.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program in the temporary folder with `args` and the store
    // there; `env` entries "NAME=value" are set and "NAME" alone unset.
    Outcome Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
    // Starts the program as Run does, without waiting for it.
    pid_t Start(std::vector<std::string> args, const std::vector<std::string>& env = {});
    // Waits for a started program to end, and collects what it wrote.
    Outcome Wait(pid_t child);

    std::filesystem::path folder;
    std::string program = LETTERTRAIN_EXE;
};
