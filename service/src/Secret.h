#pragma once
#include <string>
#include <string_view>

// A new user id: 128 bits from the kernel's random source, as 32 lower-case hex digits.
std::string NewSecret();

// True when `text` has the shape NewSecret gives; anything else cannot belong to a player.
bool IsWellFormedSecret(std::string_view text);
