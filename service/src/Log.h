#pragma once
#include <string>

// Writes one line to the standard error, whole, even while other threads write theirs. The
// line starts with the UTC time to the millisecond, unless the standard error goes to the
// systemd journal, which stamps each line itself.
void LogLine(const std::string& line);
