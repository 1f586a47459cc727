// Reading back the report's number texts: only the exact forms the report
// writes count as numbers, so months and names are never taken for them.
#include <gtest/gtest.h>

#include "report/report_numbers.hpp"

using namespace tallyrise;

namespace {

// A refused text must come back as an empty optional rather than as zero: "0.00" yields 0.0 while
// "" yields nothing, so a blank cell is never mistaken for an amount.
TEST(ParseMoneyText, OnlyTheFormTheReportWrites) {
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"0.00", 0.0},
        {"830.00", 830.0},
        {"9,960.00", 9960.0},
        {"-1,234,567.89", -1234567.89},
        {"100,000.10", 100000.1},
        {"", std::nullopt},
        {"830", std::nullopt},        // no decimals
        {"830.0", std::nullopt},      // one decimal
        {"9960.00", std::nullopt},    // ungrouped thousands
        {"9,96.00", std::nullopt},    // short group
        {"1,0000.00", std::nullopt},  // long group
        {",960.00", std::nullopt},
        {"1,,960.00", std::nullopt},
        {"--5.00", std::nullopt},
        {"+5.00", std::nullopt},
        {"2026-06", std::nullopt},
        {"Infinity", std::nullopt},
        {"5.00%", std::nullopt},
    };
    // Both sides are optionals, so a value never equals an empty one, and two values must be
    // exactly the same double.
    for (const auto& [text, value] : cases) EXPECT_EQ(parseMoneyText(text), value) << text;
}

// The result is the percentage divided by 100, so "15.5%" gives 0.155. A decimal point needs a
// digit on both sides.
TEST(ParsePercentText, ShareOfOne) {
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"100%", 1.0},  {"15.5%", 0.155},       {"-7.9%", -0.079},      {"0%", 0.0},
        {"%", std::nullopt}, {"5", std::nullopt}, {"5.%", std::nullopt}, {".5%", std::nullopt},
        {"1e2%", std::nullopt}, {"5 %", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const std::optional<double> parsed = parsePercentText(text);
        // Stops before the dereference below, which is undefined on an empty optional. The values
        // are then compared within a few units in the last place, as dividing by 100 may round.
        ASSERT_EQ(parsed.has_value(), value.has_value()) << text;
        if (value) {
            EXPECT_DOUBLE_EQ(*parsed, *value) << text;
        }
    }
}

TEST(NumberForDisplay, TrueMinusOnNumbersOnly) {
    // The bytes E2 88 92 are U+2212 in UTF-8. The literals are split because a hex escape would
    // otherwise take in the digit after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"-7.9%", "\xE2\x88\x92" "7.9%"},
        {"-50.00", "\xE2\x88\x92" "50.00"},
        {"-3", "\xE2\x88\x92" "3"},
        {"43.1%", "43.1%"},
        {"-", "-"},  // the card's "no value" mark
        {"-acme", "-acme"},
        {"2026-06", "2026-06"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(numberForDisplay(text), shown) << text;
    // The whole text has to be a number; a leading one is not enough.
    EXPECT_TRUE(isNumberText("42"));
    EXPECT_FALSE(isNumberText("42 Ltd"));
}

}  // namespace
