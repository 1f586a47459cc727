// The small scanners behind cell values, held to their rules by tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "intake/xlsx_cells.hpp"
#include "base/utf8.hpp"

namespace tallyrise {
namespace {

TEST(XlsxCells, ColumnIndexFromReference) {
    // Letters count in base 26 with A as 1, then one is taken off: XFD is 24*676 + 6*26 + 4 - 1 =
    // 16383. XFE still yields an index though it lies past a sheet's last column, so a result is
    // no proof of a valid column. A long run of letters stops at 1'048'576 instead of overflowing.
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"A1", 0},   {"z9", 25},       {"AA1", 26},          {"XFD1", 16'383}, {"XFE1", 16'384},
        {"C", 2},    {"1", std::nullopt}, {"", std::nullopt}, {"$A$1", std::nullopt},
        {"ZZZZZZZZ1", 1'048'576},
    };
    for (const auto& [reference, index] : cases) EXPECT_EQ(columnIndexFromReference(reference), index) << reference;
}

TEST(XlsxCells, ParseInteger) {
    // The whole text must be one integer, with at most one sign and no blanks. The smallest value
    // has a magnitude one above INT64_MAX, so reading the digits as a positive int64 and negating
    // afterwards would refuse it.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"0", 0},  {"14", 14}, {"+7", 7}, {"-3", -3}, {"", std::nullopt}, {"1.0", std::nullopt},
        {" 1", std::nullopt}, {"1a", std::nullopt}, {"+-1", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"0012", 12}, {"999999999999999999", 999'999'999'999'999'999}, {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseInteger(text), value) << text;
}

TEST(XlsxCells, DateFormats) {
    // These ids and the refused ones below meet at the edges of each run: 13 and 23 lie just
    // outside 14 to 22, and 44 and 48 just outside 45 to 47.
    for (const std::int64_t id : {14, 22, 27, 36, 45, 47, 50, 58}) EXPECT_TRUE(isBuiltinDateFormat(id)) << id;
    for (const std::int64_t id : {0, 1, 13, 23, 26, 37, 44, 48, 49, 59, 164}) EXPECT_FALSE(isBuiltinDateFormat(id)) << id;

    // Date letters count only outside quotes, brackets and backslash escapes, so the d in "[Red]"
    // or " days" makes no date. A quote or bracket that never closes hides nothing, and the d
    // after it counts.
    const std::pair<const char*, bool> codes[] = {
        {"dd/mm/yyyy", true},
        {"yyyy\\-mm\\-dd", true},
        {"[$-409]d\\-mmm\\-yyyy;@", true},
        {"h:mm AM/PM", true},
        {"[h]:mm:ss", true},
        {"0.00\" days\"", false},
        {"#,##0.00 \"USD\"", false},
        {"[Red][<0]0.00;0.00", false},
        {"\\d0.00", false},
        {"General", false},
        {"0.00E+00", false},
        {"\"unclosed d", true},
        {"[unclosed d", true},
        {"", false},
    };
    for (const auto& [code, isDate] : codes) EXPECT_EQ(isDateFormatCode(code), isDate) << code;
}

TEST(XlsxCells, AppendIsoDate) {
    struct Case {
        const char* text;
        bool uses1904;
        std::optional<std::string> date;
    };
    // Day 0 is 1899-12-30, or 1904-01-01 in the 1904 system, which puts the same serial 1462 days
    // later. Fractions round down to the day, so -0.5 falls on 1899-12-29, except within a hair of
    // midnight: nine nines are under 0.1 ms short and move to the next day, eight are about 0.9 ms
    // short and do not. The upper limit is inclusive: 2958466 passes, 2958466.1 does not.
    const Case cases[] = {
        {"45000", false, "2023-03-15"},
        {"45000", true, "2027-03-16"},
        {"45000.75", false, "2023-03-15"},
        {"45000.99999999", false, "2023-03-15"},
        {"45000.999999999", false, "2023-03-16"},  // rounds up to midnight
        {"61", false, "1900-03-01"},
        {"60", false, "1900-02-28"},
        {"0.5", false, "1899-12-30"},
        {"0", true, "1904-01-01"},
        {"-0.5", false, "1899-12-29"},
        {"-1", false, "1899-12-29"},
        {" 4.5E4 ", false, "2023-03-15"},
        {"+45000.", false, "2023-03-15"},
        {".5", false, "1899-12-30"},
        {"2958465", false, "9999-12-31"},
        {"2958466", false, "10000-01-01"},
        {"-2958466", false, "-6201-12-28"},
        {"2958467", false, std::nullopt},
        {"0045000", false, "2023-03-15"},
        {"00045000", false, "2023-03-15"},
        {"\t45000\n", false, "2023-03-15"},
        {"2958466.1", false, std::nullopt},
        {"1e400", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"12 apples", false, std::nullopt},
        {"0x10", false, std::nullopt},
        {"", false, std::nullopt},
        {"e5", false, std::nullopt},
        {"5e", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Appended after what the buffer holds, which stays as it was.
        std::string out = "kept";
        const bool appended = appendIsoDate(out, c.text, c.uses1904);
        // Skips the four characters of "kept"; a refusal becomes nullopt, so one comparison covers
        // both outcomes.
        EXPECT_EQ(appended ? std::optional(out.substr(4)) : std::nullopt, c.date) << c.text;
        EXPECT_EQ(out.substr(0, 4), "kept");
        // A refused serial must leave no partial date behind.
        EXPECT_TRUE(appended || out == "kept") << c.text;
    }
    // The serial may lie in the buffer it is appended to, which then grows.
    std::string buffer = "45000";
    buffer.shrink_to_fit();
    // Both arguments are the same string, so the serial must be read before anything is appended,
    // as growth may move the storage.
    EXPECT_TRUE(appendIsoDate(buffer, buffer, false));
    EXPECT_EQ(buffer, "450002023-03-15");
}

TEST(XlsxUtf8, RepairReplacesEachMalformedSubpart) {
    // A cut sequence that was valid so far gives one replacement, as E2 82 does. In ED A0 80 the
    // second byte is already illegal after ED, so each of the three bytes is replaced on its own.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"\xE2\x82", "\xEF\xBF\xBD"},                           // one cut sequence, one replacement
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},               // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [text, repaired] : cases) {
        EXPECT_EQ(repairUtf8(text), repaired);
        // Ties the two functions together: text is well-formed exactly when repair leaves it
        // unchanged.
        EXPECT_EQ(isWellFormedUtf8(text), text == repaired);
    }
}

}  // namespace
}  // namespace tallyrise
