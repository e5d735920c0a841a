/*
 * Spells a number from two word tables: BelowHundred does the last two digits and NumberWords puts
 * the hundreds before them.
 */
#include "parent/NumberWords.h"

namespace {

const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                            "five",    "six",     "seven",     "eight",    "nine",
                            "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                            "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two are placeholders, as numbers below 20 come from `ones`.
const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                            "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string BelowHundred(int n) {
    if (n < 20) return ones[n];
    std::string words = tens[n / 10];
    if (n % 10) words += std::string("-") + ones[n % 10];
    return words;
}

} // namespace

std::string NumberWords(int n) {
    if (n < 0 || n > 999) return std::to_string(n);
    if (n < 100) return BelowHundred(n);
    std::string words = std::string(ones[n / 100]) + " hundred";
    // 306 leaves 6 and gets " and six"; 300 leaves 0 and stays "three hundred".
    if (n % 100) words += " and " + BelowHundred(n % 100);
    return words;
}
