/*
 * Pins down how the text of a cell becomes a calendar date: the range check on year, month and
 * day, the vote of a column's cells on day first or month first, and the parser with its free-form
 * reader. The parser tries year-first, numeric and day-month-name shapes, and a text that fits
 * none of them goes on to the reader, which is also tested directly. The order handed in matters
 * where both numbers could be a month. Cases sit in tables of input and expected date, compared as
 * printed text so that a failure shows both readings.
 */
#include "analysis/date_parsing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise {
namespace {

using Date = std::optional<CalendarDate>;
constexpr Date none = std::nullopt;
// Fills the date directly, without makeDate, so an expected value does not depend on the code
// under test.
constexpr Date on(int year, int month, int day) { return CalendarDate{year, month, day}; }

// The parts are printed without padding, so 5 January 2024 shows as 2024-1-5. A date always starts
// with its year here and cannot be mistaken for "nothing".
std::string show(const Date& date) {
    return date ? std::to_string(date->year) + "-" + std::to_string(date->month) + "-" +
                      std::to_string(date->day)
                : "nothing";
}

struct DateCase {
    std::string input;
    DateOrder order;
    Date expected;
};

// A failure is reported at the line inside this helper, not at the case, so the printed input is
// what leads back to the table. EXPECT lets the remaining cases run.
void expectDates(const std::vector<DateCase>& cases) {
    for (const auto& [input, order, expected] : cases)
        EXPECT_EQ(show(parseDate(input, order)), show(expected)) << "input: " << input;
}

constexpr DateOrder automatic = DateOrder::automatic;
constexpr DateOrder dmy = DateOrder::dmy;
constexpr DateOrder mdy = DateOrder::mdy;

// Years run from 1000 to 9999, both included. The February rows cover the century rule: 2000
// divides by 400 and has a 29th, 2100 does not.
TEST(MakeDate, RangesAndCalendar) {
    struct Case {
        int year, month, day;
        bool valid;
    };
    const Case cases[] = {
        {1000, 1, 1, true},   {999, 12, 31, false},  {9999, 12, 31, true}, {10000, 1, 1, false},
        {2024, 2, 29, true},  {2023, 2, 29, false},  {2100, 2, 29, false}, {2000, 2, 29, true},
        {2024, 4, 30, true},  {2024, 4, 31, false},  {2024, 0, 1, false},  {2024, 13, 1, false},
        {2024, 1, 0, false},  {2024, 1, 32, false},  {2024, 12, 31, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(makeDate(c.year, c.month, c.day).has_value(), c.valid)
            << c.year << "-" << c.month << "-" << c.day;
}

// A cell votes when exactly one of its first two numbers is above 12: 25/04 can only be day first,
// 04/25 only month first. With no vote, or votes for both orders, the answer stays automatic and
// the choice is left to the caller.
TEST(DetectDateOrder, VotesOfTheColumn) {
    struct Case {
        std::vector<std::string_view> cells;
        DateOrder expected;
    };
    const Case cases[] = {
        {{"03/04/2024", "25/04/2024"}, dmy},
        {{"04/25/2024", "03/04/2024"}, mdy},
        {{"25/04/2024", "04/25/2024"}, automatic},  // conflicting votes
        {{"03/04/2024", "05/06/2024"}, automatic},  // no votes
        {{}, automatic},
        {{"25/04/2024 10:00"}, dmy},                // a prefix: a time may follow
        {{"  25.4.24  "}, dmy},
        {{"4-25-2024"}, mdy},
        {{"25/13/2024"}, automatic},                // both above 12
        {{"25/04/2"}, automatic},                   // the year needs two digits
        {{"2024-04-25", "Apr 25 2024"}, automatic},
        {{"125/04/2024"}, automatic},               // three digits are not a day
    };
    for (const auto& c : cases) EXPECT_EQ(detectDateOrder(c.cells), c.expected);
}

// For two numbers that could both be months, automatic reads day first: 05/01/2024 is 5 January,
// and 1 May only with mdy. A time may follow, but it needs its minutes: "10:00" passes and a bare
// "10" does not.
TEST(ParseDate, ExamplesOfTheRules) {
    expectDates({
        {"2024-01-05T10:00:00Z", automatic, on(2024, 1, 5)},
        {"2024/1/5", mdy, on(2024, 1, 5)},
        {"05/01/2024", mdy, on(2024, 5, 1)},
        {"05/01/2024", automatic, on(2024, 1, 5)},
        {"25/01/2024", mdy, on(2024, 1, 25)},
        {"01/05/24", dmy, on(2024, 5, 1)},
        {"01/05/70", dmy, on(1970, 5, 1)},
        {"05/01/2024 10:00", automatic, on(2024, 1, 5)},  // a time of day may follow the date
        {"05/01/2024 3:48 PM", mdy, on(2024, 5, 1)},
        {"05/01/2024 10", automatic, none},
        {"05/01/2024 10:00 UTC", mdy, on(2024, 1, 5)},
        {"5-Jan-24", automatic, on(2024, 1, 5)},
        {"5 Jan 50", automatic, on(1950, 1, 5)},
        {"05 Foo 2024", automatic, none},
        {"Jan 5th, 2024", automatic, on(2024, 1, 5)},
        {"Mon, 05 Jan 2024 10:00:00 +0000", automatic, on(2024, 1, 5)},
        {"Jan 05 24", automatic, none},
        {"2023-02-29", automatic, none},
        {"0999-01-01", automatic, none},
        {"20240105", automatic, none},
    });
}

TEST(ParseDate, YearFirst) {
    expectDates({
        {"2024.01.05", dmy, on(2024, 1, 5)},
        {"2024-01/05", dmy, on(2024, 1, 5)},     // separators may differ
        {"2024-01-051", dmy, on(2024, 1, 5)},    // anchored at the start only
        {"2024-12-31 23:59:59 +0500", dmy, on(2024, 12, 31)},
        {"  2024-01-05\t", dmy, on(2024, 1, 5)},
        {"2024-001-05", dmy, none},
        {"20245-01-01", dmy, none},
        {"2024-13-01", dmy, none},
        {"2024-02-30 (Feb)", dmy, none},          // the first matching rule decides
        {"9999-12-31", dmy, on(9999, 12, 31)},
        {"1000-01-01", dmy, on(1000, 1, 1)},
        // Two-digit months and days are read by a shorter path, to the same dates.
        {"2024-1-05", dmy, on(2024, 1, 5)},
        {"2024-01-5 10:00", dmy, on(2024, 1, 5)},
        {"2024-01-5x", dmy, on(2024, 1, 5)},
        {"2024-00-10", dmy, none},
        {"2024-01-00", dmy, none},
        {"2024-04-31", dmy, none},
        {"2024:01:05", dmy, none},
        {"2024-01-0", dmy, none},
    });
}

// The pass reads these texts without looking them up and without a vote on
// the order of day and month: they must be year first, and vote nothing.
TEST(StartsWithDigitDate, YearFirstShapesOnly) {
    // A false here does not reject the text. " 2024-01-05" and "2024-1-05" are no digit dates, yet
    // parseDate reads both; they merely miss the shortcut, which wants four, two and two digits
    // from the very first character.
    const struct {
        std::string_view text;
        bool digitDate;
    } cases[] = {
        {"2024-01-05", true},      {"2024/01/05 10:00", true}, {"2024.12.31T23:59", true},
        {"2024-01-051", true},     {"2024-1-05", false},       {"2024-01-5", false},
        {"05-01-2024", false},     {"12/11/2024", false},      {"2024-01-0", false},
        {" 2024-01-05", false},    {"2024:01:05", false},      {"", false},
    };
    for (const auto& [text, digitDate] : cases) {
        EXPECT_EQ(startsWithDigitDate(text), digitDate) << text;
        // Checked for accepted texts alone, because those are the ones that skip the vote. If one
        // of them carried evidence, skipping it could change the order found for the column.
        if (digitDate) EXPECT_EQ(dateOrderEvidence(text), DateEvidence::none) << text;
    }
}

// The column's order is used when both numbers are 12 or less; 13/01/2024 stays 13 January even
// under mdy. Two-digit years turn at 70: 69 gives 2069, 70 gives 1970. The year 0024 has the value
// 24 and becomes 2024, while 100 stays 100 and fails the lower limit of 1000.
TEST(ParseDate, NumbersOnlyTheValueBeatsTheColumn) {
    expectDates({
        {"13/01/2024", mdy, on(2024, 1, 13)},
        {"01/13/2024", dmy, on(2024, 1, 13)},
        {"13/13/2024", automatic, none},
        {"5.1.24", dmy, on(2024, 1, 5)},
        {"5-1-2024", mdy, on(2024, 5, 1)},
        {"05/01/0024", dmy, on(2024, 1, 5)},  // the pivot tests the value
        {"05/01/99", dmy, on(1999, 1, 5)},
        {"05/01/69", dmy, on(2069, 1, 5)},
        {"05/01/100", dmy, none},             // three-digit years are taken as they are
        {"05/01/2", dmy, none},
        {"05/01/20245", dmy, none},
        {"5/1/2024/", dmy, none},
        {"005/01/2024", dmy, none},
        {"31/04/2024", dmy, none},
        {"29/02/2024", dmy, on(2024, 2, 29)},
        {"29-02-1900", dmy, none},
    });
}

// The pivot differs from the numeric rule: with a month name, 49 gives 2049 but 50 already gives
// 1950. The free-form reader has no pivot, so the way a text takes through the rules decides its
// century.
TEST(ParseDate, DayMonthNameYear) {
    expectDates({
        {"5 January 2024", mdy, on(2024, 1, 5)},
        {"05 Sept. 2024", mdy, on(2024, 9, 5)},
        {"5 Jan, 2024", mdy, on(2024, 1, 5)},
        {"5-JAN--2024", mdy, on(2024, 1, 5)},
        {"5 Jan 49", mdy, on(2049, 1, 5)},
        {"5 Jan 050", mdy, none},  // three digits are taken as they are
        {"5\xC2\xA0Jan\xE2\x80\x83" "2024", mdy, on(2024, 1, 5)},  // Unicode spaces
        {"31 Feb 2024", mdy, none},
        {"05 Foo 2024", mdy, none},  // the shape matched: no other rule is tried
        // Shapes the rule does not take go to the free-form reader.
        {"5 Janxxxxxxx 2024", mdy, on(2024, 1, 5)},
        {"5  Jan 2024", mdy, on(2024, 1, 5)},
        {"5 Jan 2024 10:00", mdy, on(2024, 1, 5)},
        {"05/13/2024 10:00 UTC", dmy, on(2024, 5, 13)},
        {"05/01/24 10:00 UTC", dmy, on(2024, 1, 5)},
        {"05/01/70 10:00 UTC", dmy, on(2070, 1, 5)},  // the free-form reader adds 2000
    });
}

// The month needs a word of at least three letters, so these texts cannot name one. Empty and
// blank cells take the same way out and give no date.
TEST(ParseDate, TextsWithoutThreeLettersInARow) {
    expectDates({
        {"", automatic, none},
        {" \t ", automatic, none},
        {"5 Ja 2024", automatic, none},
        {"1st 2nd", automatic, none},
        {"-", automatic, none},
    });
}

// Calls the reader without the rules that come first in parseDate, and it is stricter about what
// follows: "2024-01-05X" is nothing here, though parseDate accepts trailing characters after a
// year-first date. A "T" may introduce the time after a year-first date, but not after 05/01/2024.
TEST(FreeFormDateReader, NumericFormsWithATime) {
    const FreeFormDateReader reader(DateOrder::automatic);
    struct Case {
        std::string input;
        Date expected;
    };
    const Case cases[] = {
        {"2024-01-05", on(2024, 1, 5)},
        {"2024-1-5T10:00", on(2024, 1, 5)},
        {"2024-01-05 10:00", on(2024, 1, 5)},
        {"2024-01-05\n10:00", on(2024, 1, 5)},     // a line break is white space
        {"2024-01-05X", none},
        {"2024-01-05 a\nb", none},                 // "." stops at a line break
        {"2024/01/05 10:00", on(2024, 1, 5)},
        {"2024.1.5", on(2024, 1, 5)},
        {"13/01/24", on(2024, 1, 13)},
        {"01/13/24", on(2024, 1, 13)},
        {"05/01/2024", on(2024, 1, 5)},
        {"05/01/2024 10:00", on(2024, 1, 5)},
        {"05/01/2024T10:00", none},
        {"05/01/2024 10:00\nUTC", none},
        {"", none},
    };
    for (const auto& c : cases) EXPECT_EQ(show(reader.read(c.input)), show(c.expected)) << c.input;
    // The reader's own order settles 05/01/2024 as 1 May, but cannot make 13 a month.
    EXPECT_EQ(show(FreeFormDateReader(DateOrder::mdy).read("05/01/2024")), show(on(2024, 5, 1)));
    EXPECT_EQ(show(FreeFormDateReader(DateOrder::mdy).read("13/01/2024")), show(on(2024, 1, 13)));
}

// The scan collects a month word, a day and a four-digit year in whatever order they come, and
// skips words it cannot use, such as a weekday. In "Jan 0005 2024" the year is taken by 0005, so
// 2024 is left over and no day is found. The calendar is checked at the end, which rejects 30
// February.
TEST(FreeFormDateReader, WordScan) {
    const FreeFormDateReader reader(DateOrder::automatic);
    struct Case {
        std::string input;
        Date expected;
    };
    const Case cases[] = {
        {"March 3rd 2024", on(2024, 3, 3)},
        {"MARCH 3RD 2024", on(2024, 3, 3)},
        {"3th Mar 2024", on(2024, 3, 3)},       // any ordinal suffix passes
        {"2024 december 31", on(2024, 12, 31)},
        {"Tuesday, 2 Jul 2024", on(2024, 7, 2)},
        {",Jul,,2,2024,", on(2024, 7, 2)},
        {"Jan 2024", none},                       // no day
        {"Jan 0005 2024", none},                  // the first four-digit number is the year
        {"Jan 0000 5 2024", none},                // even 0000 sets it
        {"Jan 5 32 2024", on(2024, 1, 5)},
        {"Jan Feb 5 2024", on(2024, 1, 5)},       // the first month word wins
        {"Ja 5 2024", none},
        {"Jan 5st1 2024", none},
        {"Jan 5 10000", none},
        {"Feb 30 2024", none},
    };
    for (const auto& c : cases) EXPECT_EQ(show(reader.read(c.input)), show(c.expected)) << c.input;
}

// No time limit is asserted. A scan that backtracks or recurses per character would show up as a
// hang or a crash on these sizes.
TEST(ParseDate, LongCellsAreReadInOnePass) {
    EXPECT_EQ(show(parseDate("2024-01-05" + std::string(1'000'000, 'x'), automatic)),
              show(on(2024, 1, 5)));
    EXPECT_EQ(show(parseDate(std::string(1'000'000, 'a'), automatic)), show(none));
    EXPECT_EQ(show(parseDate(std::string(1'000'000, '7'), automatic)), show(none));
    std::string words;
    for (int i = 0; i < 200'000; ++i) words += "jan ";
    EXPECT_EQ(show(parseDate(words + "5 2024", automatic)), show(on(2024, 1, 5)));
    // The 1000 views share one string of 800,000 characters, so the column is 800 million
    // characters long without the memory. The vote must give up on a cell at its first letters,
    // and the string has to outlive the views.
    const std::vector<std::string_view> cells(1000, std::string_view(words));
    EXPECT_EQ(detectDateOrder(cells), automatic);
}

}  // namespace
}  // namespace tallyrise
