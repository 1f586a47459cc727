// Findings that say a report looks implausible for its file: each shape is
// raised by a small file that shows it and not by one just short of it, the
// yearly plans read without an interval point at the column that mends
// them, and no fixture of a real export nor the sample raises any.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/column_mapping.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/plausibility.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "fixture_report.hpp"

namespace tallyrise {
namespace {

namespace fs = std::filesystem;

// Runs the tool on CSV text the way a user's file would be read. Options are filled in layers and
// the order matters: the tool's defaults first, then the columns the automatic mapping finds, and
// `chosen` last so that a test can override either. The table is named "pay" for the mapping and
// the analysis alike.
AnalysisReport reportOf(const std::string& csv, const OptionValues& chosen = {}) {
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(csv, "payments.csv"));
    OptionValues options;
    for (const ToolOption& option : tallyriseTool().options) options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    for (const auto& [id, value] : chosen) options[id] = value;
    return tallyriseTool().analyze({{"pay", table}}, options);
}

// Keeps the findings that name a column role to choose, plus oneRowEach, which is let in by its
// own name. Other findings are dropped, so a case may raise them without failing. The report's
// order and any repeats are kept, and both count when the result is compared with an expected
// list.
std::vector<FindingKind> plausibilityKinds(const AnalysisReport& report) {
    std::vector<FindingKind> kinds;
    for (const Finding& finding : report.findings)
        if (columnToChooseFor(finding.kind) || finding.kind == FindingKind::oneRowEach) kinds.push_back(finding.kind);
    return kinds;
}

// `rows` lines of "customer,date,amount" made by `line(i)`.
template <class Line>
std::string csvOf(std::size_t rows, Line line) {
    // The cases choose no columns themselves, so the mapping has to find all three from this
    // table.
    std::string csv = "customer,date,amount\n";
    for (std::size_t i = 0; i < rows; ++i) csv += line(i) + "\n";
    return csv;
}

// The fourth day of the month `k` months after January 2024: 0 gives 2024-01-04, 9 gives
// 2024-10-04 and 12 gives 2025-01-04.
std::string monthOf(std::size_t k) {
    const std::size_t year = 2024 + k / 12, month = k % 12 + 1;
    return std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month) + "-04";
}

TEST(Plausibility, EachShapeIsRaisedByAFileThatShowsItAndNotJustShortOfIt) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<FindingKind> expected;
    };
    // Deals rows out to the customers in turn and moves on a month after each full round: with 5
    // customers, row 7 is c2 in February 2024.
    const auto monthly = [](std::size_t customers, std::size_t i) {
        return "c" + std::to_string(i % customers) + "," + monthOf(i / customers) + ",10";
    };
    // Cases mostly come in pairs around a limit, and an empty list means that no doubt may be
    // raised. The pairs only bracket the limit: blank customers are reported at 6 of 24 rows, a
    // quarter, and not at 4 of 48, a twelfth. In the quarterly case i / 6 is the quarter and i % 3
    // a fixed offset for each customer, so q1 pays in months 1, 4, 7 and 10.
    const std::vector<Case> cases = {
        {"one customer on all 12 rows", csvOf(12, [](std::size_t i) { return "acme," + monthOf(i) + ",10"; }),
         {FindingKind::oneCustomer}},
        {"one customer on 11 rows", csvOf(11, [](std::size_t i) { return "acme," + monthOf(i) + ",10"; }), {}},
        {"12 of 20 amounts 0 or below",
         csvOf(20, [](std::size_t i) { return "c" + std::to_string(i % 4) + "," + monthOf(i / 4) + (i < 12 ? ",-5" : ",10"); }),
         {FindingKind::amountsMostlyNotPositive}},
        {"10 of 20 amounts 0 or below",
         csvOf(20, [](std::size_t i) { return "c" + std::to_string(i % 4) + "," + monthOf(i / 4) + (i < 10 ? ",0" : ",10"); }),
         {}},
        {"6 of 24 counted rows without a customer",
         csvOf(24, [&](std::size_t i) { return i % 4 == 0 ? "," + monthOf(i / 4) + ",10" : monthly(4, i); }),
         {FindingKind::manyWithoutCustomer}},
        {"4 of 48 counted rows without a customer",
         csvOf(48, [&](std::size_t i) { return i % 12 == 0 ? "," + monthOf(i / 4) + ",10" : monthly(4, i); }), {}},
        {"quarterly payments of one price",
         csvOf(24, [](std::size_t i) { return "q" + std::to_string(i % 6) + "," + monthOf(3 * (i / 6) + i % 3) + ",90"; }),
         {FindingKind::paymentsLookYearly}},
        {"a shop's repeat buyers a quarter apart at other prices",
         csvOf(24, [](std::size_t i) {
             // The price climbs by 7 with every row, so no customer pays the same amount twice: q0
             // pays 20, 62, 104 and 146. The dates are those of the case above, which leaves the
             // price as the only difference.
             return "q" + std::to_string(i % 6) + "," + monthOf(3 * (i / 6) + i % 3) + "," + std::to_string(20 + 7 * i);
         }),
         {}},
        {"20 customers over 4 months, one row each",
         csvOf(20, [](std::size_t i) { return "c" + std::to_string(i) + "," + monthOf(i / 5) + ",10"; }),
         {FindingKind::oneRowEach}},
        {"20 customers over 2 months, one row each",
         csvOf(20, [](std::size_t i) { return "c" + std::to_string(i) + "," + monthOf(i / 10) + ",10"; }), {}},
        {"monthly customers", csvOf(60, [&](std::size_t i) { return monthly(5, i); }), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(plausibilityKinds(reportOf(c.csv)), c.expected) << c.what;
}

TEST(Plausibility, YearlyPlansReadWithoutAnIntervalPointAtTheColumnThatNamesThem) {
    const AnalysisReport unread = testing::fixtureReport("plausibility/yearly-plans-no-interval.csv");
    const auto finding = std::find_if(unread.findings.begin(), unread.findings.end(), [](const Finding& f) {
        return f.kind == FindingKind::paymentsLookYearlyColumn;
    });
    // Stops the test here when the finding is missing, since the lines below dereference the
    // iterator.
    ASSERT_NE(finding, unread.findings.end());
    EXPECT_EQ(finding->fixColumn, "product");
    EXPECT_EQ(columnToChooseFor(finding->kind), ColumnRole::interval);
    EXPECT_NE(findingDetail(*finding).find("6 of 18 customers"), std::string::npos) << findingDetail(*finding);
    // Cards are read by position, so this and the check after the fix depend on the churn staying
    // fourth.
    EXPECT_EQ(cellText(unread.cards[3].value), "40.9%");

    // The fix it offers: the churn of a finance user's reading, and no more doubt.
    const AnalysisReport read =
        testing::fixtureReport("plausibility/yearly-plans-no-interval.csv", {{"interval", finding->fixColumn}});
    // Naming the product column as the interval must clear every doubt, not just swap this one for
    // another.
    EXPECT_EQ(plausibilityKinds(read), std::vector<FindingKind>{});
    EXPECT_EQ(cellText(read.cards[3].value), "1.3%");
}

TEST(Plausibility, NoRealExportFixtureRaisesAny) {
    std::size_t reports = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TALLYRISE_FIXTURES)) {
        // Files directly in the plausibility folder are made to raise these findings, so they are
        // left out.
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == "plausibility") continue;
        const std::string relative = fs::relative(entry.path(), TALLYRISE_FIXTURES).generic_string();
        // A report is counted only once it has been made; a file that throws on the way adds
        // nothing to the total.
        try {
            EXPECT_EQ(plausibilityKinds(testing::fixtureReport(relative)), std::vector<FindingKind>{}) << relative;
            ++reports;
        } catch (const std::exception&) {
            // Files that make no report (empty, not payments) have nothing to doubt.
        }
    }
    // Without this floor the test would pass even if every fixture threw and nothing had been
    // compared.
    EXPECT_GT(reports, 40u);
}

}  // namespace
}  // namespace tallyrise
