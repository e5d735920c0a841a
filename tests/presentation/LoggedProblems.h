#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the lines logged at `from` or above (warnings and errors by
// default) while it lives; lower ones are dropped.
class LoggedProblems {
  public:
    explicit LoggedProblems(LogLevel from = LogLevel::Warn) {
        Log::SetSink([this, from](LogLevel level, std::string_view line) {
            if (level >= from) lines.emplace_back(line);
        });
    }
    ~LoggedProblems() { Log::SetSink({}); }
    LoggedProblems(const LoggedProblems&) = delete;
    LoggedProblems& operator=(const LoggedProblems&) = delete;

    std::vector<std::string> lines;
};
