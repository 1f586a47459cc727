// The CSV export held to its bytes: the sample's two tables, the formula
// guard and quoting rules, file names, and a table too long for any screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "cell_text.hpp"
#include "report/csv_export.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

// Calls the CSV functions and compares the strings they return with expected text spelled out in
// full. Whole tables go through tableToCsv: the sample report, small tables from textTable and a
// long one that is split back into records. Single fields and titles then go through
// csvEscapeCell, fileSlug and csvFileName, so a changed rule shows up both in a whole document and
// in the smallest case that uses it.
TEST(TableToCsv, WritesTheSampleTablesExactly) {
    const AnalysisReport report = test::sampleReport();
    EXPECT_EQ(tableToCsv(report.tables[0]),
              "Month,MRR,Customers,New,Expansion,Contraction,Churned,Growth\r\n"
              "2026-06,830.00,4,500.00,0.00,0.00,250.00,43.1%\r\n"
              "2026-05,580.00,4,0.00,0.00,50.00,0.00,'-7.9%\r\n"
              "2026-04,630.00,4,80.00,0.00,0.00,50.00,5.0%\r\n"
              "2026-03,600.00,4,300.00,50.00,0.00,0.00,140.0%\r\n"
              "2026-02,250.00,3,50.00,0.00,0.00,0.00,25.0%\r\n"
              "2026-01,200.00,2,200.00,0.00,0.00,0.00,\r\n");
    // An empty field and 0% mean different things here: cells without a value stay blank but keep
    // their commas, so the 2026-06 row still has eight fields.
    EXPECT_EQ(tableToCsv(report.tables[1]),
              "Cohort,Customers,M1,M2,M3,M4,M5,M6\r\n"
              "2026-01,2,100%,100%,100%,100%,100%,\r\n"
              "2026-02,1,100%,0%,0%,0%,,\r\n"
              "2026-03,1,100%,100%,0%,,,\r\n"
              "2026-04,1,100%,100%,,,,\r\n"
              "2026-06,1,,,,,,\r\n");
}

// The data row holds only plain text, so the apostrophe and the quotes can come from the header
// fields alone.
TEST(TableToCsv, EscapesHeaderFieldsToo) {
    const ResultTable table = test::textTable("T", {"=cmd", "a,b"}, {{"x", "y"}});
    EXPECT_EQ(tableToCsv(table), "'=cmd,\"a,b\"\r\nx,y\r\n");
}

TEST(TableToCsv, TableWithoutRowsIsTheHeaderRecordAlone) {
    EXPECT_EQ(tableToCsv(test::textTable("Empty", {"Month", "MRR"}, {})), "Month,MRR\r\n");
}

TEST(TableToCsv, WritesEveryRowOfALongTableEachEndingWithCrLf) {
    ResultTable table = test::textTable("Long", {"Row", "Delta"}, {});
    // Each second cell starts with a minus, so the formula guard has to act on every data row.
    for (int i = 0; i < 2500; ++i) table.rows.push_back({Cell::plain("r" + std::to_string(i)), Cell::plain("-" + std::to_string(i))});
    const std::string csv = tableToCsv(table);

    std::vector<std::string> records;
    std::size_t start = 0;
    // No field here holds a line break, so cutting at each CR LF gives back the records. The step
    // of 2 skips the CR LF, and start reaches csv.size() only if the last record is terminated
    // too.
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        records.push_back(csv.substr(start, end - start));
    EXPECT_EQ(start, csv.size()) << "text after the last CR LF";
    // 2,500 rows and the header. It must hold before records is indexed below.
    ASSERT_EQ(records.size(), 2501u);
    EXPECT_EQ(records.front(), "Row,Delta");
    EXPECT_EQ(records[1], "r0,'-0");
    EXPECT_EQ(records.back(), "r2499,'-2499");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2501) << "a bare LF outside a record end";
}

struct EscapeCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string_view input;
    std::string_view expected;
};

class CsvEscapeCell : public testing::TestWithParam<EscapeCase> {};

TEST_P(CsvEscapeCell, GuardsFormulasThenQuotes) {
    EXPECT_EQ(csvEscapeCell(GetParam().input), GetParam().expected);
}

// The order shows where both rules apply: -1,200.00 first becomes '-1,200.00, and its comma then
// puts quotes around the whole, apostrophe included. Quoting first would leave a quote in front,
// hiding the minus from the guard.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvEscapeCell,
    testing::Values(
        // Formula guard: the six leading characters a spreadsheet would act on.
        EscapeCase{"equals", "=SUM(A1:A3)", "'=SUM(A1:A3)"},
        EscapeCase{"plus", "+5", "'+5"},
        EscapeCase{"minus", "-120", "'-120"},
        EscapeCase{"at", "@cmd", "'@cmd"},
        EscapeCase{"tab", "\tx", "'\tx"},
        // Guard first, then quoting because of the CR itself.
        EscapeCase{"carriageReturn", "\rx", "\"'\rx\""},
        EscapeCase{"guardedAndComma", "-1,200.00", "\"'-1,200.00\""},
        EscapeCase{"guardedAndQuote", "=\"x\"", "\"'=\"\"x\"\"\""},
        // Quoting alone.
        EscapeCase{"thousandsComma", "9,960.00", "\"9,960.00\""},
        EscapeCase{"quotedWord", "say \"hi\"", "\"say \"\"hi\"\"\""},
        EscapeCase{"lineFeed", "a\nb", "\"a\nb\""},
        EscapeCase{"innerCarriageReturn", "a\rb", "\"a\rb\""},
        // Left alone: no trimming, no quoting of plain fields.
        EscapeCase{"empty", "", ""},
        EscapeCase{"blanksKept", " plain ", " plain "},
        EscapeCase{"signInside", "a-b=c", "a-b=c"},
        EscapeCase{"leadingApostrophe", "'x", "'x"},
        EscapeCase{"utf8", "Caf\xC3\xA9 \xE2\x80\x93 2", "Caf\xC3\xA9 \xE2\x80\x93 2"}),
    [](const testing::TestParamInfo<EscapeCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(FileSlug, FollowsTheSlugRule) {
    // Letters are lowercased, and each run of other characters becomes one hyphen, dropped at
    // either end. In the last case the two bytes of the accented letter and the space form a
    // single run, giving caf-sales.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"MRR by month", "mrr-by-month"},
        {"Cohort retention", "cohort-retention"},
        {"  Net MRR / month ", "net-mrr-month"},
        {"!!!", ""},
        {"", ""},
        {"-", ""},
        {"a -- b", "a-b"},
        {"Q3 2026", "q3-2026"},
        {"Caf\xC3\xA9 sales", "caf-sales"},
    };
    for (const auto& [title, slug] : cases) EXPECT_EQ(fileSlug(title), slug) << title;
}

TEST(CsvFileName, PrefixesTheSlug) {
    EXPECT_EQ(csvFileName("MRR by month"), "tallyrise-mrr-by-month.csv");
    EXPECT_EQ(csvFileName("Cohort retention"), "tallyrise-cohort-retention.csv");
    EXPECT_EQ(csvFileName("  Net MRR / month "), "tallyrise-net-mrr-month.csv");
    // A title with nothing usable has an empty slug, and the prefix keeps its hyphen.
    EXPECT_EQ(csvFileName("?!"), "tallyrise-.csv");
}

}  // namespace
