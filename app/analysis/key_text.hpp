#pragma once
// Comparing and hashing the short texts the payment pass meets on every row
// (a customer key, a status, an interval): a few bytes long, shorter than a
// library call, so they are read a word at a time here and inlined.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tallyrise {

// Whether two texts hold the same bytes.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const auto sameAt = [&](std::size_t at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    };
    if (size < 4) {
        for (std::size_t at = 0; at < size; ++at)
            if (a[at] != b[at]) return false;
        return true;
    }
    // The last word may overlap the one before it.
    if (size < 8) return sameAt(0, std::uint32_t{}) && sameAt(size - 4, std::uint32_t{});
    for (std::size_t at = 0; at + 8 < size; at += 8)
        if (!sameAt(at, std::uint64_t{})) return false;
    return sameAt(size - 8, std::uint64_t{});
}

// A hash of a key for an open-addressing table indexed by its low bits.
inline std::size_t keyHash(std::string_view key) {
    std::uint64_t hash = 0x9E37'79B9'7F4A'7C15u ^ key.size();
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58'476D'1CE4'E5B9u;
        hash ^= hash >> 31;
    };
    std::size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + at, 8);
        mix(word);
    }
    // The rest, in the low bytes of a word (a multiply carries only
    // upwards, so the bytes that tell keys apart must sit low): cut from
    // the key's last 8 bytes when it has that many, else gathered byte by byte.
    std::uint64_t tail = 0;
    const std::size_t rest = key.size() - at;
    if (rest > 0 && key.size() >= 8) {
        std::memcpy(&tail, key.data() + key.size() - 8, 8);
        tail >>= 8 * (8 - rest);
    } else {
        for (std::size_t shift = 0; at < key.size(); ++at, shift += 8)
            tail |= std::uint64_t{static_cast<unsigned char>(key[at])} << shift;
    }
    mix(tail);
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace tallyrise
