#pragma once
#include <string>
#include <vector>

// Runs a program (found on PATH when the name has no '/') with its output going to `logFile`,
// waits for it and gives its exit status; -1 when it could not be started or was killed.
int RunCommand(const std::vector<std::string>& args, const std::string& logFile);

// Starts a program in the background with its standard error (and output) going to `logFile`
// and extra environment settings ("NAME=value"). Gives its process id.
int StartCommand(const std::vector<std::string>& args, const std::string& logFile,
                 const std::vector<std::string>& environment = {});

// Waits for the process to end, up to `seconds`; its exit status, or -1 when it was killed by a
// signal, or -2 when it is still running after the time.
int WaitForExit(int pid, double seconds);
