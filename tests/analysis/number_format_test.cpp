#include "analysis/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace tallyrise {
namespace {

TEST(FormatMoney, GroupsAndTwoDecimals) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0.00"},
        {-0.0, "0.00"},  // negative zero shows no sign
        {830, "830.00"},
        {9960, "9,960.00"},
        {999.999, "1,000.00"},
        {1234567, "1,234,567.00"},
        {123456.7, "123,456.70"},
        {-1234.5, "-1,234.50"},
        {-0.001, "0.00"},  // rounds to zero: no sign for noise
        {-0.005, "-0.01"},
        {1e15, "1,000,000,000,000,000.00"},
        {1e21, "1,000,000,000,000,000,000,000.00"},  // never scientific notation
        {0.1 + 0.2, "0.30"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatMoney(c.value), c.expected) << c.value;
}

TEST(FormatMoney, TiesRoundAwayFromZeroOnTheStoredValue) {
    struct Case {
        double value;
        const char* expected;
    };
    // Rounding half to even would turn 0.125 into 0.12. Multiplying by 100 first would fail on
    // 2.675, because the product becomes exactly 267.5 in double arithmetic and would round up to
    // 2.68.
    const Case cases[] = {
        {0.125, "0.13"},   // exactly halfway: away from zero
        {0.375, "0.38"},
        {-0.125, "-0.13"},
        {1234.625, "1,234.63"},
        {1.005, "1.00"},   // stored slightly below 1.005
        {2.675, "2.67"},   // stored slightly below
        {0.005, "0.01"},   // stored slightly above
        {1.015, "1.01"},   // stored slightly below
        {999.995, "1,000.00"},  // stored slightly above; the carry reaches a new group
    };
    for (const auto& c : cases) EXPECT_EQ(formatMoney(c.value), c.expected) << c.value;
}

// The cents of an amount are the ones its text shows, ties and carries
// included, so that parts added in cents give the figure as written.
TEST(MoneyCents, AreTheCentsFormatMoneyShows) {
    const std::pair<double, std::int64_t> cases[] = {
        {0.125, 13}, {-0.125, -13}, {1.005, 100}, {999.995, 100000}, {0.1 + 0.2, 30}, {-0.004, 0}, {33.335, 3334},  // stored slightly above
    };
    for (const auto& [value, cents] : cases) {
        EXPECT_EQ(moneyCents(value), cents) << value;
        EXPECT_EQ(formatMoney(double(cents) / 100), formatMoney(value)) << value;
    }
    EXPECT_EQ(moneyCents(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(moneyCents(1e17), std::nullopt);  // beyond a 64-bit count of cents
}

TEST(FormatMoney, TheLargestValuesAreWrittenOutInFull) {
    const double largest = std::numeric_limits<double>::max();
    // The largest double has 309 digits before the point, so 400 bytes hold it with its decimals.
    // It is a whole number, so the rounding rule cannot make the two texts differ.
    char plain[400];
    std::snprintf(plain, sizeof plain, "%.2f", largest);
    std::string grouped = formatMoney(largest);
    std::erase(grouped, ',');
    EXPECT_EQ(grouped, plain);
    // The comparison above dropped the commas, so the grouping is checked here: 309 digits divide
    // evenly into threes, and the first group is full.
    EXPECT_EQ(formatMoney(largest).substr(0, 8), "179,769,");
}

TEST(NumberFormat, ValuesThatAreNotFiniteShowADash) {
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(formatMoney(value), "-") << value;
        EXPECT_EQ(formatFixed(value, 1), "-") << value;
        EXPECT_EQ(formatPercent(value, 1), "-") << value;
    }
    // Finite, but not once it is made a percentage.
    EXPECT_EQ(formatPercent(std::numeric_limits<double>::max(), 1), "-");
}

TEST(FormatFixed, DecimalsAndSigns) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 0, "3"},      {-2.5, 0, "-3"},    {0.5, 0, "1"},     {99.5, 0, "100"},
        {1.5, 0, "2"},      {0.25, 1, "0.3"},   {0.35, 1, "0.3"},  {9.75, 1, "9.8"},
        {-7.85, 1, "-7.8"},  // stored slightly nearer zero than -7.85
        {-0.04, 1, "0.0"},  {-0.0, 1, "0.0"},   {-1e-17, 1, "0.0"}, {-0.05, 1, "-0.1"},   {43.137, 1, "43.1"},
        {1e22, 1, "10000000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

// Away from ties, a figure shows the decimals of its stored value rounded
// to the nearest, as the C library writes them, at every size and count of
// decimals: most take a short way there, the rest the long one.
TEST(FormatFixed, NearestDecimalsOfTheStoredValue) {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 200'000; ++i) {
        const int decimals = int(next() % 7);
        const int exponent = int(next() % 70) - 25;
        const double value = std::ldexp(double(next() >> 11) / double(1ull << 53), exponent) * (i % 2 ? -1 : 1);
        const double scaled = std::ldexp(std::fabs(value), decimals + 1);
        if (scaled == std::floor(scaled)) continue;  // a tie, or one decimal short of one
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
        std::string shown = expected;
        if (shown.find_first_not_of("-0.") == std::string::npos && shown[0] == '-') shown.erase(0, 1);
        ASSERT_EQ(formatFixed(value, decimals), shown) << value << " at " << decimals;
    }
}

TEST(FormatCount, GroupsOfThree) {
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {199998, "199,998"}, {1234567, "1,234,567"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(formatCount(count), text);
}

TEST(FormatPercent, RatioTimesHundred) {
    EXPECT_EQ(formatPercent(350.0 / 2260.0), "15.5%");
    EXPECT_EQ(formatPercent(0.15486, 1), "15.5%");
    EXPECT_EQ(formatPercent(0, 1), "0.0%");
    EXPECT_EQ(formatPercent(1.0 / 8.0, 0), "13%");  // 12.5 exactly: away from zero
    EXPECT_EQ(formatPercent(1.0 / 3.0, 0), "33%");
    EXPECT_EQ(formatPercent(2.0 / 3.0, 0), "67%");
    EXPECT_EQ(formatPercent(1, 0), "100%");
    EXPECT_EQ(formatPercent(123.456, 1), "12345.6%");  // no grouping
    EXPECT_EQ(formatPercent(-1e-18, 1), "0.0%");  // floating-point noise in a growth of zero
}

}  // namespace
}  // namespace tallyrise
