#pragma once
#include <string>

// A whole number from 0 to 999 in English words, as an adult reads it:
// "seven", "forty-two", "three hundred and six".
std::string NumberWords(int n);
