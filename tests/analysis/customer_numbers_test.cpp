#include "analysis/customer_numbers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyrise {
namespace {

// Every key on one slot, or on one of a few: what a file crafted against the
// hash would do if it knew the seed.
template <std::size_t kDistinct>
struct PiledHash {
    std::size_t operator()(std::string_view key) const { return key.size() % kDistinct; }
};

template <typename Table>
void expectNumberedInFirstSeenOrder(Table& table, int keys) {
    std::vector<std::string> names;
    for (int n = 0; n < keys; ++n) names.push_back("cus_" + std::to_string(n * 7919 % 100003));
    // Each key first, then again: the same number, not new.
    for (int n = 0; n < keys; ++n) {
        const auto [number, isNew] = table.findOrAdd(names[n], table.hashOf(names[n]));
        ASSERT_EQ(number, std::uint32_t(n));
        ASSERT_TRUE(isNew) << names[n];
    }
    for (int n = keys; n-- > 0;) {
        const auto [number, isNew] = table.findOrAdd(names[n], table.hashOf(names[n]));
        ASSERT_EQ(number, std::uint32_t(n)) << names[n];
        ASSERT_FALSE(isNew) << names[n];
    }
    ASSERT_EQ(table.count(), std::size_t(keys));
    for (int n = 0; n < keys; ++n) ASSERT_EQ(table.keyOf(n), names[n]);
}

TEST(CustomerNumbers, NumbersKeysInTheOrderFirstSeenWithTheSeededHash) {
    CustomerNumbers table;
    expectNumberedInFirstSeenOrder(table, 20000);
    EXPECT_EQ(table.overflowCount(), 0u);
}

TEST(CustomerNumbers, KeysPiledOnOneSlotAreFoundThroughTheOverflow) {
    // Past the probe limit the keys go to the ordered map; across the
    // table's growth they are placed again and still found once each.
    CustomerTable<PiledHash<1>> oneSlot;
    expectNumberedInFirstSeenOrder(oneSlot, 5000);
    EXPECT_EQ(oneSlot.overflowCount(), 5000 - CustomerTable<PiledHash<1>>::kProbeLimit);

    CustomerTable<PiledHash<3>> fewSlots;
    expectNumberedInFirstSeenOrder(fewSlots, 5000);
    EXPECT_GT(fewSlots.overflowCount(), 0u);
}

TEST(CustomerNumbers, AnEmptyKeyIsACustomerLikeAnyOther) {
    CustomerTable<PiledHash<1>> table;
    EXPECT_EQ(table.findOrAdd("", 0), std::make_pair(std::uint32_t(0), true));
    EXPECT_EQ(table.findOrAdd("a", 0), std::make_pair(std::uint32_t(1), true));
    EXPECT_EQ(table.findOrAdd("", 0), std::make_pair(std::uint32_t(0), false));
    EXPECT_EQ(table.takeText(), "a");
}

}  // namespace
}  // namespace tallyrise
