#include "analysis/amount_parsing.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace tallyrise {
namespace {

struct AmountCase {
    std::string input;
    std::optional<double> expected;
};

void expectAmounts(const std::vector<AmountCase>& cases) {
    for (const auto& [input, expected] : cases) {
        const auto result = parseAmount(input);
        ASSERT_EQ(result.has_value(), expected.has_value()) << "input: " << input;
        if (expected) {
            EXPECT_EQ(*result, *expected) << "input: " << input;
        }
    }
}

TEST(ParseAmount, SeparatorsOfEveryCountry) {
    expectAmounts({
        {"1,234.56", 1234.56},
        {"1.234,56", 1.23456},  // both separators: the commas always go
        {"12,50", 12.5},        // a lone comma with two characters after it is the decimal point
        {"1,250", 1250},
        {"12,5", 125},
        {"1,2", 12},
        {"1,234,567", 1234567},
        {"1 234,56", 1234.56},
        {"12,5-", 12.5},  // the two characters after the comma need not be digits
        {"1.2.3", 1.2},
        {"12.", 12},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+7", 7},
        {"-,5", -5},  // one character after the comma: the comma goes
    });
}

TEST(ParseAmount, SignsAndParentheses) {
    expectAmounts({
        {"(45.00)", -45},
        {"-45", -45},
        {"(-5)", -5},
        {"-(5)", -5},
        {"( 1,234.56 )", -1234.56},
        {"  (45)\n", -45},      // trimmed before the parentheses are tested
        {"(4\n5)", 45},         // a line break inside: not a text wholly in parentheses
        {"(45) USD", 45},       // the parentheses must enclose the whole text
        {"5-", 5},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
    });
}

TEST(ParseAmount, CurrencyLettersAndSpacesDisappear) {
    expectAmounts({
        {"$ 99", 99},
        {"USD 1 000", 1000},
        {"\xE2\x82\xAC" "1.234,56", 1.23456},  // euro sign
        {"1,25 USD", 1.25},
        {"1e5", 15},  // letters go, the digits close up
        {"\xC2\xA0" "12,50" "\xE3\x80\x80", 12.5},  // no-break space and ideographic space trimmed
        {"\xD9\xA1\xD9\xA2", std::nullopt},  // Arabic-Indic digits are not digits here
    });
}

TEST(ParseAmount, NothingToRead) {
    expectAmounts({
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"()", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {",", std::nullopt},
    });
}

// Short amounts take a quicker conversion than long ones; both give the
// double nearest to the decimal, on either side of the 15-digit boundary.
TEST(ParseAmount, NearestDoubleWhateverTheDigitCount) {
    for (const std::string text : {"0.1", "0.3", "2.675", "1.005", "99.99", "123456789012345", "12345678901234.5",
                                   ".000000000000001", "1234567890123456", "0.1234567890123456", "9007199254740993",
                                   "999999999999999.9", "4.35", "0.07", "1000000.01"}) {
        EXPECT_EQ(parseAmount(text), std::strtod(text.c_str(), nullptr)) << "input: " << text;
    }
}

// Cells of digits, points and dropped characters are read in one pass; the
// value is the general steps' to the bit, also where a sign, a comma, a
// parenthesis or a 16th digit sends the cell down the general path.
TEST(ParseAmount, CellsReadInOnePassAsByTheGeneralSteps) {
    for (const std::string text :
         {"$99.00", "USD 1200.5", "  42 ", "5.", ".5", ".", "..5", "1.2.3", "1..2", "$.", "abc", "",
          "\u20AC0.07", "12 34.5", "999999999999999", "99999999999999.9", "0000000000000001", "1234567890123456",
          "0.1234567890123456", "$1,200.00", "-$49.00", "($49.00)", "(49.00", "49.00)", "+5", "12,50", "1.2,5",
          "5.-3", "0", "0.00", ".000000000000001"}) {
        const auto fast = parseAmount(text);
        const auto general = detail::parseAmountInGeneral(text);
        ASSERT_EQ(fast.has_value(), general.has_value()) << "input: " << text;
        if (fast) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*fast), std::bit_cast<std::uint64_t>(*general)) << "input: " << text;
        }
    }
}

TEST(ParseAmount, LongCells) {
    // Too large to be finite: nothing. Too small to be above zero: zero.
    EXPECT_EQ(parseAmount("1" + std::string(400, '0')), std::nullopt);
    EXPECT_EQ(parseAmount("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(parseAmount("1" + std::string(300, '0')), 1e300);
    EXPECT_EQ(parseAmount("0." + std::string(1'000'000, '3')), 1.0 / 3.0);
    EXPECT_EQ(parseAmount(std::string(1'000'000, 'x') + "42"), 42);
}

}  // namespace
}  // namespace tallyrise
