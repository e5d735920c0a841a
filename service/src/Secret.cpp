/*
 * Makes random ids as hex text and checks whether a text has that form, without looking up if the
 * id exists.
 */
#include "Secret.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr std::size_t kBytes = 16;
constexpr char kDigits[] = "0123456789abcdef";

} // namespace

std::string NewSecret() {
    std::array<unsigned char, kBytes> bytes;
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // after those already filled.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random source for user ids");
        }
        filled += static_cast<std::size_t>(got);
    }
    std::string text;
    text.reserve(2 * kBytes);
    for (unsigned char b : bytes) {
        // High half first: byte 0x3a becomes "3a".
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

bool IsWellFormedSecret(std::string_view text) {
    if (text.size() != 2 * kBytes) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
