#include "Fields.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kScoreLimit = 10'000'000;
constexpr std::size_t kMaxDeviceIdCharacters = 128;

// Reads one UTF-8 character at `i`, moving `i` past it. Nothing for a malformed sequence: a
// stray continuation byte, a short or overlong sequence, a surrogate or a code point past
// U+10FFFF.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int more;
    char32_t code;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[i++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

std::optional<int> ParseLevel(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '7') return std::nullopt;
    return text[0] - '0';
}

std::optional<double> ParseScore(std::string_view text) {
    double score = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, score);
    if (error != std::errc() || stop != end || !std::isfinite(score)) return std::nullopt;
    if (score < -kScoreLimit || score > kScoreLimit) return std::nullopt;
    return score == 0 ? 0.0 : score; // -0 is stored as 0
}

bool IsValidDeviceId(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = NextCharacter(text, i);
        if (!c || IsControl(*c) || ++characters > kMaxDeviceIdCharacters) return false;
    }
    return characters > 0;
}

std::string FormatScore(double score) {
    // Plain notation needs room for the digits of the smallest fractions.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, score, std::chars_format::fixed);
    return std::string(text, result.ptr);
}
