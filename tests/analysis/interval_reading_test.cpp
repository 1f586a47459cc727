#include "analysis/interval_reading.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analysis/header_folding.hpp"
#include "analysis/interval_words.hpp"
#include "fixture_report.hpp"
#include "payments_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

constexpr std::optional<int> none = std::nullopt;
constexpr int kLessThanAMonth = 0;

struct IntervalCase {
    const char* text;
    std::optional<int> months;
};

void expectMonths(std::initializer_list<IntervalCase> cases) {
    for (const auto& [text, months] : cases) {
        const auto read = readPeriodMonths(text);
        EXPECT_EQ(read, months) << "text: \"" << text << "\" read as "
                                << (read ? std::to_string(*read) : std::string("nothing"));
    }
}

TEST(ReadPeriodMonths, BillingSystemsValues) {
    expectMonths({
        // Stripe's recurring intervals and Gumroad's recurrences.
        {"month", 1}, {"year", 12}, {"week", kLessThanAMonth}, {"day", kLessThanAMonth},
        {"monthly", 1}, {"quarterly", 3}, {"biannually", 6}, {"yearly", 12}, {"every_two_years", 24},
        // App Store subscription durations.
        {"1 Month", 1}, {"2 Months", 2}, {"3 Months", 3}, {"6 Months", 6}, {"1 Year", 12}, {"1 Week", kLessThanAMonth},
        // Google Play base plan ids.
        {"monthly-plan", 1}, {"annual", 12}, {"p1y", 12}, {"premium_p3m", 3}, {"yearly-autorenew", 12},
        // ISO 8601 durations.
        {"P1M", 1}, {"P3M", 3}, {"P6M", 6}, {"P1Y", 12}, {"P2Y", 24}, {"P1Y6M", 18}, {"P1W", kLessThanAMonth},
        {"P7D", kLessThanAMonth}, {"P30D", 1}, {"PT12H", kLessThanAMonth}, {"P0D", none}, {"P4Y", none},
    });
}

TEST(ReadPeriodMonths, WordsAndCounts) {
    expectMonths({
        {"Monthly", 1}, {"ANNUALLY", 12}, {"per annum", 12}, {"Quarter", 3},
        // Six months, however written; "biennial" is two years.
        {"semi-annual", 6}, {"Semi annually", 6}, {"half-year", 6}, {"half yearly", 6}, {"bi-annual", 6},
        {"biennial", 24}, {"bimonthly", 2},
        {"3 months", 3}, {"3-month", 3}, {"12mo", 12}, {"every 3 months", 3}, {"2 years", 24}, {"two years", 24},
        {"every other month", 2}, {"18 months", 18},
        // Days and weeks of four weeks or more round to whole months.
        {"7 Days", kLessThanAMonth}, {"2 weeks", kLessThanAMonth}, {"fortnightly", kLessThanAMonth},
        {"30 days", 1}, {"4 weeks", 1}, {"90 days", 3}, {"13 weeks", 3}, {"365 days", 12}, {"52 weeks", 12},
        // Plan names that carry the interval.
        {"pro annual", 12}, {"basic monthly", 1}, {"Pro Plan (Yearly)", 12}, {"proannual", 12},
        {"Team - billed annually", 12}, {"Starter $9.99/month", 1}, {"Gold 10/mo", 1},
        {"Yearly, renews 12/05/2025", 12},
    });
}

TEST(ReadPeriodMonths, InterfaceLanguages) {
    expectMonths({
        // de, with compounds
        {"monatlich", 1}, {"Jährlich", 12}, {"vierteljährlich", 3}, {"halbjährlich", 6}, {"Monat", 1}, {"Jahr", 12},
        {"Quartal", 3}, {"Jahresabo", 12}, {"Monatsplan", 1}, {"3 Monate", 3}, {"2 Jahre", 24}, {"zweijährlich", 24},
        // fr, es, it, pt, nl
        {"mensuel", 1}, {"Annuel", 12}, {"trimestriel", 3}, {"semestriel", 6}, {"6 mois", 6}, {"2 ans", 24},
        {"mensual", 1}, {"anual", 12}, {"trimestral", 3}, {"semestral", 6}, {"12 meses", 12}, {"1 año", 12},
        {"mensile", 1}, {"annuale", 12}, {"3 mesi", 3}, {"mensal", 1}, {"semanal", kLessThanAMonth},
        {"maandelijks", 1}, {"jaarlijks", 12}, {"per kwartaal", 3}, {"halfjaarlijks", 6}, {"6 maanden", 6},
        // tr, id, sw, vi
        {"Aylık", 1}, {"YILLIK", 12}, {"3 aylık", 3}, {"üç aylık", 3}, {"bulanan", 1}, {"tahunan", 12},
        {"kila mwezi", 1}, {"mwaka", 12}, {"miezi 3", 3}, {"hàng tháng", 1}, {"hàng năm", 12}, {"6 tháng", 6},
        // ja, zh, ko
        {"月額プラン", 1}, {"年払い", 12}, {"3ヶ月", 3}, {"１２ヶ月", 12}, {"半年", 6}, {"四半期", 3}, {"包年", 12},
        {"三个月", 3}, {"季度", 3}, {"월간", 1}, {"연간", 12}, {"3개월", 3}, {"1년", 12}, {"분기", 3},
        // ar, ur, hi, bn, ru
        {"شهري", 1}, {"سنوي", 12}, {"ربع سنوي", 3}, {"نصف سنوي", 6}, {"3 أشهر", 3}, {"ماہانہ", 1}, {"سالانہ", 12},
        {"سہ ماہی", 3}, {"मासिक", 1}, {"वार्षिक", 12}, {"त्रैमासिक", 3}, {"छमाही", 6}, {"মাসিক", 1},
        {"বার্ষিক", 12}, {"ত্রৈমাসিক", 3}, {"Ежемесячно", 1}, {"год", 12}, {"ежеквартальный", 3},
        {"полугодовой", 6}, {"3 месяца", 3}, {"еженедельно", kLessThanAMonth},
    });
}

// A "12" of a date or a time never makes a payment yearly; texts that name
// no period, or two that differ, or one too long to spread, read as nothing.
TEST(ReadPeriodMonths, TextsThatNameNoPeriod) {
    expectMonths({
        {"12/05/2024", none}, {"2024-12-05", none}, {"12:00", none}, {"2024-05-12 12:00:00", none},
        {"2024年12月5日", none}, {"Dec 12, 2024", none}, {"Gold", none}, {"pro", none}, {"lifetime", none},
        {"one-time", none}, {"", none}, {"   ", none}, {"manual", none}, {"monthly, billed yearly", none},
        {"0 months", none}, {"5 years", none}, {"999999999 months", none}, {"12345678901 months", none}, {"Monday", none},
    });
}

// A whole number is a count of months only for the lengths plans come in.
TEST(ReadPeriodMonths, WholeNumbers) {
    expectMonths({{"1", 1}, {"3", 3}, {"6", 6}, {"12", 12}, {"24", 24}, {"36", 36}, {"7", none}, {"30", none},
                  {"365", none}, {"0", none}});
}

TEST(ReadPeriodMonths, LongTextsAreNotRead) {
    EXPECT_EQ(readPeriodMonths("annual " + std::string(300, 'x')), none);
    EXPECT_EQ(readPeriodMonths(std::string(150, ' ') + "annual"), 12);  // trimmed first
}

TEST(PeriodReader, AnswersRepeatedTextsAlike) {
    PeriodReader read;
    const std::string texts[] = {"monthly", "year", "Gold", "P3M", "monthly", "week", "quarterly", "year", "Gold"};
    for (const std::string& text : texts) EXPECT_EQ(read(text), readPeriodMonths(text)) << text;
}

// The word list is looked up in folded form: a word written with capitals
// or diacritics would never match.
TEST(IntervalWords, AreFoldedAndOrdered) {
    const auto words = interval::periodWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(foldHeaderText(words[i].text), words[i].text);
        if (i > 0) {
            EXPECT_LT(words[i - 1].text, words[i].text);
        }
        EXPECT_NE(words[i].uses, 0) << words[i].text;
    }
    for (const auto& word : interval::countWords()) EXPECT_EQ(foldHeaderText(word.text), word.text);
    for (const auto word : interval::joiningWords()) EXPECT_EQ(foldHeaderText(word), word);
}

// Plans of every length in one file, with the plan name as the interval.
TEST(IntervalSpread, QuarterlyAndYearlyPlansCountTheirMonthlyShare) {
    const AnalysisReport report = testing::fixtureReport("intervals/mixed-plans.csv");
    // March by hand: ann 300 a quarter from January (100) + ben 1,200 a year
    // from January (100) + hal P3M 60 from January (20) + cat monthly 50 +
    // dan semi-annual 600 from February (100) + eve weekly 10 + 10, each in
    // its month as paid (20) + fay every_two_years 240 (10) + gus "Gold",
    // no period, as monthly (99) = 499.00 from 8 customers.
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-03) = 499.00 (good)");
    EXPECT_EQ(report.cards.at(2).value, "8");
    // February: ann 100 + ben 100 + hal 20 + cat 50 + dan 100; January: ann, ben and hal.
    EXPECT_EQ(report.tables.at(0).rows.at(1).at(1), "370.00");
    EXPECT_EQ(report.tables.at(0).rows.at(2).at(1), "220.00");
    EXPECT_EQ(report.dataCheck.unknownIntervals, (UnknownIntervals{1, {{"Gold", 1, {10}}}, 0}));
}

// A column of dates chosen as the interval has a new text on every row: the
// check names the first ones and counts the rest, and no date's "12" makes
// a payment yearly.
TEST(IntervalSpread, UnknownIntervalsAreListedWithinBounds) {
    std::string csv = "customer,date,amount,interval";
    for (int day = 1; day <= 28; ++day)
        csv += "\nc" + std::to_string(day) + ",2026-12-" + (day < 10 ? "0" : "") + std::to_string(day) + ",120,12/" +
               std::to_string(day) + "/2026";
    const auto tables = testing::payTables(csv);
    const AnalysisReport report = tallyriseTool().analyze(tables, testing::standardOptions());
    EXPECT_EQ(report.cards.at(0).value, "3,360.00");  // 28 x 120, none spread
    ASSERT_TRUE(report.dataCheck.unknownIntervals);
    const UnknownIntervals& unknown = *report.dataCheck.unknownIntervals;
    EXPECT_EQ(unknown.rows, 28u);
    ASSERT_EQ(unknown.values.size(), kListedIntervals);
    EXPECT_EQ(unknown.values.front(), (UnknownInterval{"12/1/2026", 1, {2}}));
    EXPECT_EQ(unknown.otherRows, 28u - kListedIntervals);
}

}  // namespace
}  // namespace tallyrise
