#pragma once
#include <optional>
#include <string>
#include <string_view>

// Readers and writers of the values the game sends. Each reader gives nothing for a value it
// does not accept.

// A level kind: one digit, "0" to "7".
std::optional<int> ParseLevel(std::string_view text);

// A score: a finite decimal number (an exponent is allowed, as a float's default text may have
// one) from -10,000,000 to 10,000,000, with no sign '+' and no spaces.
std::optional<double> ParseScore(std::string_view text);

// A device id: 1 to 128 characters of UTF-8, none of them a control character.
bool IsValidDeviceId(std::string_view text);

// The shortest plain decimal that reads back as the same number ("12345.67", "10000000").
std::string FormatScore(double score);
