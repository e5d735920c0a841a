/*
 * Produces an identifier of 32 hex digits. With a readable machine id it is the first 16 bytes of
 * an HMAC-SHA256 keyed by that id over the application key, so it comes out the same on each call
 * and the store is not touched. Otherwise a random one is made and kept in the store.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>
#include <random>

#include "engine/store/Store.h"

namespace {

constexpr size_t idBytes = 16;

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// The machine id's 16 bytes, or nothing when the file does not hold one
// (missing, empty, "uninitialized", all zeros).
bool ReadMachineId(const std::string& path, std::array<unsigned char, idBytes>& id) {
    std::ifstream in(path);
    std::string text;
    // Reading a word drops the newline at the end of the file, so the length must be exactly 32
    // digits.
    if (!(in >> text) || text.size() != 2 * idBytes) return false;
    bool allZero = true;
    for (size_t i = 0; i < idBytes; ++i) {
        unsigned value = 0;
        for (const char c : text.substr(2 * i, 2)) {
            // Two digits make a byte, high half first: "a7" gives 10, then 10 * 16 + 7 = 167.
            // Upper-case digits are rejected.
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else
                return false;
        }
        id[i] = static_cast<unsigned char>(value);
        allZero = allZero && value == 0;
    }
    // On false `id` may be partly filled, so use it only on true.
    return !allZero;
}

} // namespace

std::string DeviceIdentifier::ForApplication(const std::string& applicationKey, Store& store,
                                             const std::string& storeKey,
                                             const std::string& machineIdPath) {
    std::array<unsigned char, idBytes> machine{};
    if (ReadMachineId(machineIdPath, machine)) {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        if (HMAC(EVP_sha256(), machine.data(), static_cast<int>(machine.size()),
                 reinterpret_cast<const unsigned char*>(applicationKey.data()),
                 applicationKey.size(), digest.data(), &length) &&
            length >= idBytes)
            return Hex(digest.data(), idBytes);
    }
    // Also reached when the HMAC fails.
    std::string kept = store.GetString(storeKey, "");
    if (kept.empty()) {
        std::random_device source;
        std::array<unsigned char, idBytes> bytes{};
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(source());
        kept = Hex(bytes.data(), bytes.size());
        // Stored before it is returned, so that later calls find the same identifier.
        store.SetString(storeKey, kept);
    }
    return kept;
}
