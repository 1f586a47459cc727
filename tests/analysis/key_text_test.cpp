#include "analysis/key_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace tallyrise {
namespace {

constexpr KeySeed kSeeds[] = {
    {0, 0, 0},
    {0x0123'4567'89AB'CDEFu, 0xFEDC'BA98'7654'3210u, 0x9E37'79B9'7F4A'7C15u},
    {~0ull, 1, 0x8000'0000'0000'0000u},
};

TEST(KeyText, TextsThatDifferInOneByteAreNotTheSame) {
    // Every length around the word sizes, and a difference at every position.
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string base(length, 'k');
        EXPECT_TRUE(sameText(base, std::string(length, 'k'))) << length;
        EXPECT_FALSE(sameText(base, base + "k")) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = base;
            other[at] = 'q';
            EXPECT_FALSE(sameText(base, other)) << length << " at " << at;
            EXPECT_EQ(keyHash(other, kSeeds[1]), keyHash(std::string(other), kSeeds[1])) << length << " at " << at;
        }
    }
}

TEST(KeyText, NumberedKeysSpreadOverTheLowBits) {
    // Exports number their customers: the keys differ in their last digits
    // only. A table of 4,096 slots indexed by the hash's low bits must see
    // them spread about as well as random numbers would (about 2,590
    // distinct slots), not piled on a few.
    for (const KeySeed& seed : kSeeds)
        for (const char* pattern : {"cus_%08d", "CUSTOMER%08d", "%d", "c-%06d@example.com", "K%03d"}) {
            std::set<std::size_t> slots;
            char key[64];
            for (int n = 0; n < 4096; ++n) {
                std::snprintf(key, sizeof key, pattern, n);
                slots.insert(keyHash(key, seed) & 4095);
            }
            EXPECT_GT(slots.size(), 2400u) << pattern << " seed " << seed.start;
        }
}

TEST(KeyText, KeysThatShareAHashUnderOneSeedPartUnderAnother) {
    // Keys differing only in a word's top bit give products that differ by a
    // fixed amount whatever the state: a plain multiply-and-shift hash lets
    // such keys collide for every seed. Here they must not.
    std::string a(16, 'k'), b(16, 'k');
    b[7] = static_cast<char>(b[7] ^ 0x80);
    std::set<std::size_t> differences;
    for (const KeySeed& seed : kSeeds) differences.insert(keyHash(a, seed) ^ keyHash(b, seed));
    EXPECT_EQ(differences.size(), std::size(kSeeds));
    EXPECT_NE(randomKeySeed().word, randomKeySeed().word);
}

}  // namespace
}  // namespace tallyrise
