#include "analysis/amount_parsing.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
        {"1.234,56", 1234.56},  // both marks: the last one is the decimal mark
        {"4.626,81", 4626.81},
        {"18,680.38", 18680.38},
        {"1.234.567,89", 1234567.89},
        {"12,50", 12.5},  // a lone comma is the decimal mark unless three digits follow it
        {"1,250", 1250},
        {"12,5", 12.5},
        {"0,1234", 0.1234},
        {"12,", 12},
        {"1,234,567", 1234567},
        {"1.234.567", 1234567},  // repeated points before groups of three group
        {"1 234,56", 1234.56},
        {"1\u2009234,56", 1234.56},  // thin space
        {"1'234.50", 1234.5},
        {"12,5-", 12.5},
        {"1.2.3", 1.2},
        {"12.", 12},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+7", 7},
        {"-,5", -0.5},
        {"Rs. 500", 500},  // a point after a word is no decimal point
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
        {"(45\n)", 45},         // a line break inside: not a text wholly in parentheses
        {"\u2212" "45,00", -45},  // the minus sign U+2212
        {"\u2212" "$45", -45},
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
        {"\xE2\x82\xAC" "1.234,56", 1234.56},  // euro sign
        {"1,25 USD", 1.25},
        {"EUR 12", 12},
        {"5 EUR", 5},
        {"\xC2\xA0" "12,50" "\xE3\x80\x80", 12.5},  // no-break space and ideographic space trimmed
        {"\xD9\xA1\xD9\xA2", std::nullopt},  // Arabic-Indic digits are not digits here
    });
}

// Spreadsheets write large and small numbers with an exponent.
TEST(ParseAmount, Exponents) {
    expectAmounts({
        {"1E+05", 1e5},
        {"1e3", 1000},
        {"1e-9", 1e-9},
        {"1,5E+03", 1500},
        {"-2.5e2 USD", -250},
        {"1e\u2212" "2", 0.01},
        {"(1E3)", -1000},
        {"12.50e", 12.5},  // no digits after the "e": a letter like any other
        {"1e400", std::nullopt},  // beyond a double
        {"1e-400", 0},
        {"0.000001e308", 1e302},
        {"1e99999999999", std::nullopt},
    });
}

// Markup and digits apart are no amount, whatever digits they hold.
TEST(ParseAmount, PlainlyNotAmounts) {
    expectAmounts({
        {"0x10", std::nullopt},
        {"1/2", std::nullopt},
        {"<img src='http://127.0.0.1:9/a.png'>", std::nullopt},
        {"<b>12</b>", std::nullopt},
        {"12 > 10", std::nullopt},
        {"order 7 of 12", std::nullopt},
        {"2026-01-05", std::nullopt},
        {"5.-3", std::nullopt},
        {"(4\n5)", std::nullopt},
        {"12.50/mo", 12.5},  // one number with words and signs around it is still one
        {"USD 1 000.00 paid", 1000},
    });
}

// A lone "." or "," before three digits is read by the column's decimal
// mark; every other value reads the same in either column.
TEST(ParseAmount, TheColumnDecidesALoneMarkBeforeThreeDigits) {
    struct Case {
        std::string input;
        DecimalMark mark;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1,250", DecimalMark::point, 1250},   {"1,250", DecimalMark::comma, 1.25},
        {"1.250", DecimalMark::point, 1.25},   {"1.250", DecimalMark::comma, 1250},
        {"$1.250", DecimalMark::comma, 1250},  {"-1.250 EUR", DecimalMark::comma, -1250},
        {"1.000,00", DecimalMark::point, 1000}, {"1,000.00", DecimalMark::comma, 1000},
        {"12,5", DecimalMark::point, 12.5},    {"12.5", DecimalMark::comma, 12.5},
        {"1.234.567", DecimalMark::comma, 1234567}, {"1,234,567", DecimalMark::comma, 1234567},
        {"1.2345", DecimalMark::comma, 1.2345}, {"1250", DecimalMark::comma, 1250},
        {"0x10", DecimalMark::comma, std::nullopt},
    };
    for (const auto& [input, mark, expected] : cases) {
        const auto result = parseAmount(input, mark);
        ASSERT_EQ(result.has_value(), expected.has_value()) << "input: " << input;
        if (expected) {
            EXPECT_EQ(*result, *expected) << "input: " << input;
        }
    }
}

TEST(DecimalMarkVote, TheColumnsValuesDecide) {
    const auto markOf = [](std::initializer_list<std::string_view> cells) {
        DecimalMarkVote vote;
        for (const std::string_view cell : cells) vote.see(cell);
        return vote.result();
    };
    // A decimal comma shown by any value, and no decimal point.
    EXPECT_EQ(markOf({"1.250", "12,50"}), DecimalMark::comma);
    EXPECT_EQ(markOf({"1.250", "1.234,56"}), DecimalMark::comma);
    EXPECT_EQ(markOf({"12,5 EUR"}), DecimalMark::comma);
    EXPECT_EQ(markOf({"1.234.567"}), DecimalMark::comma);
    // No evidence, or a decimal point anywhere: the point, as always.
    EXPECT_EQ(markOf({"1.250", "1,250", "100", "Rs. 12", ".5"}), DecimalMark::point);
    EXPECT_EQ(markOf({"12,50", "12.50"}), DecimalMark::point);
    EXPECT_EQ(markOf({"12,50", "1,234.56"}), DecimalMark::point);
    EXPECT_EQ(markOf({"12,50", "1,234,567"}), DecimalMark::point);
    EXPECT_EQ(markOf({}), DecimalMark::point);

    DecimalMarkVote vote;
    vote.see("12,50");
    EXPECT_FALSE(vote.settled());
    vote.see("9.99");
    EXPECT_TRUE(vote.settled());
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

// Cells of digits, one "." or "," and dropped characters are read in one
// pass; the value is the general steps' to the bit in either kind of column,
// also where a sign, a second mark, a parenthesis, an exponent, a second run
// of digits or a 16th digit sends the cell down the general path.
TEST(ParseAmount, CellsReadInOnePassAsByTheGeneralSteps) {
    for (const std::string text :
         {"$99.00", "USD 1200.5", "  42 ", "5.", ".5", ".", "..5", "1.2.3", "1..2", "$.", "abc", "",
          "\u20AC0.07", "12 34.5", "999999999999999", "99999999999999.9", "0000000000000001", "1234567890123456",
          "0.1234567890123456", "$1,200.00", "-$49.00", "($49.00)", "(49.00", "49.00)", "+5", "12,50", "1.2,5",
          "5.-3", "0", "0.00", ".000000000000001", "1.250", "1e5", "12E", "Rs. 5", "\u2212" "5", "0x10",
          "12 34", "\u00A3" "12.5", "\u20AC" "9.99", "12.50/mo", "<b>1</b>", "99,00 \u20AC", "1,250", ",500", ".500", "12,", "1,2345", "12,5e3"}) {
        for (const DecimalMark mark : {DecimalMark::point, DecimalMark::comma}) {
            const auto fast = parseAmount(text, mark);
            const auto general = detail::parseAmountInGeneral(text, mark);
            ASSERT_EQ(fast.has_value(), general.has_value()) << "input: " << text;
            if (fast) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*fast), std::bit_cast<std::uint64_t>(*general))
                    << "input: " << text;
            }
        }
    }
}

// A reader keeps answers by text: texts that share a length and their
// first or last bytes, and texts met again after others took their place,
// still read as parseAmount reads them, in either mark.
TEST(AmountReader, ReadsEveryTextAsParseAmount) {
    std::vector<std::string> texts = {"", "$99.00", "$49.00", "99.00", "1.250", "1,250", "$1,200.00",
                                      "USD 1200.50 (net)", "USD 1200.50 (tax)", "abc", "-$49.00"};
    for (int i = 0; i < 300; ++i) texts.push_back("$" + std::to_string(i * 37 % 101) + ".0" + std::to_string(i % 10));
    for (const DecimalMark mark : {DecimalMark::point, DecimalMark::comma}) {
        AmountReader reader(mark);
        for (int round = 0; round < 3; ++round)
            for (const std::string& text : texts) {
                const auto read = reader(text);
                const auto expected = parseAmount(text, mark);
                ASSERT_EQ(read.has_value(), expected.has_value()) << text;
                if (read) EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected)) << text;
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
