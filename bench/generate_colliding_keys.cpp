// generate_colliding_keys ROWS colliding.csv control.csv: two payments
// exports of the same shape, one customer per row. In the first, every key
// has one and the same value under the unseeded multiply-and-shift hash the
// customer table once used, so a table indexed by it probes the whole pile
// on every row; in the second the keys are random. A report on both should
// take about as long.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr std::uint64_t kMultiplier = 0xBF58'476D'1CE4'E5B9u;
constexpr std::size_t kKeyLength = 24;  // three words, then the empty tail

// One step of the unseeded hash, and its inverse.
std::uint64_t step(std::uint64_t state, std::uint64_t word) {
    std::uint64_t hash = (state ^ word) * kMultiplier;
    return hash ^ (hash >> 31);
}
std::uint64_t stepInput(std::uint64_t after) {  // state ^ word before a step
    const std::uint64_t unshifted = after ^ (after >> 31) ^ (after >> 62);
    std::uint64_t inverse = kMultiplier;  // Newton's iteration for the inverse mod 2^64
    for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
    return unshifted * inverse;
}

// Bytes a key may hold: printable, and neither a delimiter nor a quote.
bool allowed(unsigned char byte) { return byte > 0x20 && byte < 0x7F && !std::strchr("\",;|'\\\t", byte); }

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// The word whose 8 bytes spell `number` in base 64 over kAlphabet.
std::uint64_t wordOf(std::uint64_t number) {
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i) word |= std::uint64_t(kAlphabet[(number >> (6 * i)) & 63]) << (8 * i);
    return word;
}

struct AllowedBytes {
    bool table[256];
    AllowedBytes() {
        for (int b = 0; b < 256; ++b) table[b] = allowed(static_cast<unsigned char>(b));
    }
    bool all(std::uint64_t word) const {
        for (int i = 0; i < 8; ++i)
            if (!table[(word >> (8 * i)) & 0xFF]) return false;
        return true;
    }
};

std::string keyOf(const std::array<std::uint64_t, 3>& words) {
    std::string key(kKeyLength, ' ');
    std::memcpy(key.data(), words.data(), kKeyLength);
    return key;
}

std::string row(const std::string& key, unsigned long long n) {
    char rest[64];
    std::snprintf(rest, sizeof rest, ",%d-%02d-%02d,%llu.00\n", 2024 + int(n % 24 / 12), int(n % 12 + 1),
                  int(n % 28 + 1), 10 + n % 90);
    return key + rest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate_colliding_keys ROWS colliding.csv control.csv\n");
        return 2;
    }
    const unsigned long long rows = std::strtoull(argv[1], nullptr, 10);
    std::FILE* colliding = std::fopen(argv[2], "wb");
    std::FILE* control = std::fopen(argv[3], "wb");
    if (!colliding || !control) return 1;
    std::fputs("customer,date,amount\n", colliding);
    std::fputs("customer,date,amount\n", control);

    std::mt19937_64 random(7);
    const AllowedBytes allowedBytes;
    const std::uint64_t start = 0x9E37'79B9'7F4A'7C15u ^ kKeyLength;
    // The state every key must reach before its empty tail.
    const std::uint64_t target = 0x0123'4567'89AB'CDEFu;
    const std::uint64_t beforeLast = stepInput(target);
    for (unsigned long long n = 0; n < rows; ++n) {
        // The first word names the row; the second is counted up until the
        // third, which the target then fixes, is made of allowed bytes.
        std::array<std::uint64_t, 3> words{wordOf(n), 0, 0};
        const std::uint64_t afterFirst = step(start, words[0]);
        for (std::uint64_t count = random();; ++count) {
            words[1] = wordOf(count);
            words[2] = beforeLast ^ step(afterFirst, words[1]);
            if (allowedBytes.all(words[2])) break;
        }
        const std::string line = row(keyOf(words), n);
        std::fwrite(line.data(), 1, line.size(), colliding);

        const std::array<std::uint64_t, 3> plain{wordOf(n), wordOf(random()), wordOf(random())};
        const std::string other = row(keyOf(plain), n);
        std::fwrite(other.data(), 1, other.size(), control);
    }
    return std::fclose(colliding) == 0 && std::fclose(control) == 0 ? 0 : 1;
}
