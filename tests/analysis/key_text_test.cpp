#include "analysis/key_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace tallyrise {
namespace {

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
            EXPECT_EQ(keyHash(other), keyHash(std::string(other))) << length << " at " << at;
        }
    }
}

TEST(KeyText, NumberedKeysSpreadOverTheLowBits) {
    // Exports number their customers: the keys differ in their last digits
    // only. A table of 4,096 slots indexed by the hash's low bits must see
    // them spread about as well as random numbers would (about 2,590
    // distinct slots), not piled on a few.
    for (const char* pattern : {"cus_%08d", "CUSTOMER%08d", "%d", "c-%06d@example.com", "K%03d"}) {
        std::set<std::size_t> slots;
        char key[64];
        for (int n = 0; n < 4096; ++n) {
            std::snprintf(key, sizeof key, pattern, n);
            slots.insert(keyHash(key) & 4095);
        }
        EXPECT_GT(slots.size(), 2400u) << pattern;
    }
}

}  // namespace
}  // namespace tallyrise
