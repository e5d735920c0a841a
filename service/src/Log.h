#pragma once
#include <string>

// Writes one line to the standard error, whole, even while other threads write theirs.
void LogLine(const std::string& line);
