#pragma once
#include <functional>
#include <string>
#include <string_view>

// One logger for the whole program: lines go to stderr, filtered by level.
// Tests may install a sink to see what was logged.
enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Whether a line of `level` would be written: lines that take work to
    // make are made only then.
    static bool Enabled(LogLevel level) { return level >= Level(); }
    // Parses "debug", "info", "warn", "error" or "off"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    // Replaces stderr output; an empty sink restores it.
    static void SetSink(Sink sink);

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warn(std::string_view line) { Write(LogLevel::Warn, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

  private:
    static void Write(LogLevel level, std::string_view line);
};
