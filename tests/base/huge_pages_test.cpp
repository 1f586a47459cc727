#include "base/huge_pages.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace tallyrise {
namespace {

// Growing from a few elements to megabytes moves the elements from blocks
// of the usual allocator to huge-page blocks and between those; each large
// block starts on a huge-page boundary and every element arrives.
TEST(LargeVector, GrowsAcrossTheHugePageSizeKeepingItsElements) {
    LargeVector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < 1'500'000; ++i) {
        values.push_back(i);
        if (values.size() == values.capacity() && values.capacity() * sizeof(std::uint32_t) >= kHugePageBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % kHugePageBytes, 0u) << values.capacity();
        }
    }
    bool inOrder = true;
    for (std::uint32_t i = 0; i < values.size(); ++i) inOrder = inOrder && values[i] == i;
    EXPECT_TRUE(inOrder);

    LargeVector<std::uint32_t> copy = values;  // copied into a block of its own
    values.clear();
    values.shrink_to_fit();  // the large block back, a small one never taken
    EXPECT_EQ(copy.size(), 1'500'000u);
    EXPECT_EQ(copy.back(), 1'499'999u);
}

}  // namespace
}  // namespace tallyrise
