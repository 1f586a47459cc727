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

// The secret half of keyHash: drawn afresh for each table, so that whoever
// writes a file cannot know which keys will share a slot.
struct KeySeed {
    std::uint64_t start;  // the state before the first word
    std::uint64_t word;   // mixed into every word
    std::uint64_t state;  // mixed into the state at every word
};

// A seed from the system's random source.
KeySeed randomKeySeed();

// The two halves of a 64 x 64-bit product, folded together: every bit of
// the result depends on every bit of both factors.
__extension__ typedef unsigned __int128 WideProduct;  // GCC and Clang, on 64-bit targets
inline std::uint64_t foldedProduct(std::uint64_t a, std::uint64_t b) {
    const WideProduct product = static_cast<WideProduct>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A hash of a key for an open-addressing table indexed by its low bits.
// Both factors of every step carry the seed: a word or a state that would
// zero a product is unknown without it, and so is any pair of keys that
// share a hash.
inline std::size_t keyHash(std::string_view key, const KeySeed& seed) {
    // Dense odd constants keep a product wide whatever the seed is.
    constexpr std::uint64_t kWordBits = 0xA076'1D64'78BD'642Fu, kStateBits = 0xE703'7ED1'A0B4'28DBu;
    std::uint64_t hash = seed.start ^ key.size();
    const auto mix = [&](std::uint64_t word) {
        hash = foldedProduct(word ^ seed.word ^ kWordBits, hash ^ seed.state ^ kStateBits);
    };
    std::size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + at, 8);
        mix(word);
    }
    // The rest, in the low bytes of a word: cut from the key's last 8 bytes
    // when it has that many, else gathered byte by byte.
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
