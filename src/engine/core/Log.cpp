/*
 * Filters lines by a program-wide level, then hands each one to the installed sink or, without
 * one, to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
LogLevel currentLevel = LogLevel::Warn;
Log::Sink currentSink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    case LogLevel::Off:
        break;
    }
    return "off";
}
} // namespace

void Log::SetLevel(LogLevel level) {
    currentLevel = level;
}
LogLevel Log::Level() {
    return currentLevel;
}

// Compares with LevelName's exact spellings, so "Warn" fails; out keeps its old value on failure.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level :
         {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line) {
    // Off ranks above Error, so at that level 3 < 4 drops even errors.
    if (level < currentLevel) return;
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
}
