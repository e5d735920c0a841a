/*
 * Writes log lines to the standard error, with a time stamp unless the journal adds its own.
 * LogLine builds the stamp first, then writes stamp, text and line end under one mutex.
 */
#include "Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

// systemd sets JOURNAL_STREAM for a service whose output it sends to the journal.
bool ToJournal() {
    // The environment is read once, at the first line logged; a later change has no effect.
    static const bool journal = std::getenv("JOURNAL_STREAM") != nullptr;
    return journal;
}

// "2027-01-04T05:33:49.123Z "
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // strftime has no field for milliseconds, so they are appended here, padded to three digits: 7
    // gives ".007Z ".
    std::snprintf(text + length, sizeof text - length, ".%03dZ ", static_cast<int>(millis));
    return text;
}

} // namespace

void LogLine(const std::string& line) {
    const std::string stamp = ToJournal() ? std::string() : Timestamp();
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fwrite(stamp.data(), 1, stamp.size(), stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
