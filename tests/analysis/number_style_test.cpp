/*
 * Checks that the style numberStyleFor picks for a language code gives the right decimal mark,
 * grouping, percent sign and minus once it is handed to formatMoney, formatPercent, formatCount,
 * formatFixed or cellText. Texts are compared character for character, invisible characters
 * included. One test sets the languages side by side and one covers Indian grouping. The other two
 * hold what a style must leave alone: the rules for signs and missing values, and, for English,
 * the writing of the overloads that take no style.
 */
#include "analysis/number_style.hpp"

#include <gtest/gtest.h>

#include "analysis/number_format.hpp"
#include "analysis/report_cell.hpp"

namespace tallyrise {
namespace {

// The texts a language's screens show for an amount, a share and a loss.
TEST(NumberStyleFor, WritesEachLanguagesFigures) {
    struct Case {
        const char* code;
        const char* money;         // 1234567.891
        const char* smallMoney;    // 9960
        const char* negativeMoney; // -1234.5
        const char* percent;       // 0.409
        const char* negativePercent;  // -0.0786
    };
    // The gaps in the German, French and Spanish texts are no-break spaces, U+00A0 or the narrow
    // U+202F, so a plain space would fail the comparison. The Arabic minus follows a left-to-right
    // mark, U+200E, which positive figures go without. Turkish puts the percent sign first and the
    // minus before it.
    const Case cases[] = {
        {"en", "1,234,567.89", "9,960.00", "-1,234.50", "40.9%", "-7.9%"},
        {"de", "1.234.567,89", "9.960,00", "-1.234,50", "40,9\u00A0%", "-7,9\u00A0%"},
        {"fr", "1\u202F234\u202F567,89", "9\u202F960,00", "-1\u202F234,50", "40,9\u202F%", "-7,9\u202F%"},
        {"tr", "1.234.567,89", "9.960,00", "-1.234,50", "%40,9", "-%7,9"},
        {"hi", "12,34,567.89", "9,960.00", "-1,234.50", "40.9%", "-7.9%"},
        {"ja", "1,234,567.89", "9,960.00", "-1,234.50", "40.9%", "-7.9%"},
        // Four integer digits stay whole in Spanish.
        {"es", "1.234.567,89", "9960,00", "-1234,50", "40,9\u00A0%", "-7,9\u00A0%"},
        {"ar", "1,234,567.89", "9,960.00", "\u200E-1,234.50", "40.9%", "\u200E-7.9%"},
        // A region or an unknown language falls back to the language, then to English.
        {"pt_BR", "1.234.567,89", "9.960,00", "-1.234,50", "40,9%", "-7,9%"},
        {"xx", "1,234,567.89", "9,960.00", "-1,234.50", "40.9%", "-7.9%"},
    };
    for (const Case& c : cases) {
        const NumberStyle style = numberStyleFor(c.code);
        EXPECT_EQ(formatMoney(1234567.891, style), c.money) << c.code;
        EXPECT_EQ(formatMoney(9960, style), c.smallMoney) << c.code;
        EXPECT_EQ(formatMoney(-1234.5, style), c.negativeMoney) << c.code;
        EXPECT_EQ(formatPercent(0.409, 1, style), c.percent) << c.code;
        EXPECT_EQ(formatPercent(-0.0786, 1, style), c.negativePercent) << c.code;
    }
}

TEST(NumberStyleFor, IndianGroupingGroupsByTwoAfterTheFirstThree) {
    const NumberStyle style = numberStyleFor("bn");
    // 123456789 splits off 789, then 56, 34 and 12. Up to 99,999 the text is the same as with
    // groups of three; 100000 is the first count here that tells the two apart.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {99999, "99,999"}, {100000, "1,00,000"}, {123456789, "12,34,56,789"},
    };
    for (const auto& [count, expected] : cases) EXPECT_EQ(formatCount(count, style), expected) << count;
}

// What cannot be given, rounds to zero or is not a number reads the same in every style.
TEST(NumberStyleFor, KeepsTheSignRulesOfTheDefault) {
    const NumberStyle german = numberStyleFor("de");
    EXPECT_EQ(formatMoney(-0.004, german), "0,00");
    EXPECT_EQ(formatMoney(kNotGiven, german), "-");
    EXPECT_EQ(formatPercent(kNotGiven, 1, german), "-");
    EXPECT_EQ(formatFixed(-7.86, 1, german), "-7,9");
    EXPECT_EQ(cellText(Cell::month("2026-06"), german), "2026-06");
    // A count cell stays ungrouped, unlike the text formatCount gives.
    EXPECT_EQ(cellText(Cell::count(1234), german), "1234");
    EXPECT_EQ(cellText(Cell::ratio(1.5), german), "1,50");
    EXPECT_EQ(cellText(Cell::share(1, 0), german), "-");
}

// The default style is the one the tool's outputs are written in.
TEST(NumberStyleFor, DefaultIsTheToolsOwnWriting) {
    const NumberStyle english = numberStyleFor("en");
    const Cell cells[] = {Cell::money(-1234.5), Cell::money(1e21), Cell::percent(0.15486), Cell::percent(-0.5, 0),
                          Cell::ratio(1.005), Cell::count(199998), Cell::share(3, 0)};
    for (const Cell& cell : cells) EXPECT_EQ(cellText(cell, english), cellText(cell)) << cellText(cell);
    // 0.125 is an exact tie and 999.995 carries into a new group as money, so both overloads must
    // agree on rounding as well as on separators.
    for (const double value : {0.125, -0.005, 999.995, 123456.7}) {
        EXPECT_EQ(formatMoney(value, english), formatMoney(value));
        EXPECT_EQ(formatPercent(value, 2, english), formatPercent(value, 2));
    }
    EXPECT_EQ(formatCount(199998, english), formatCount(199998));
}

}  // namespace
}  // namespace tallyrise
