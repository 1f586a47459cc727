// A whole amount column read through the report: the column's decimal mark
// and the per-cell readings together decide the money counted.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

AnalysisReport reportOfFixture(const std::string& name) {
    std::ifstream in(std::string(TALLYRISE_FIXTURES) + "/amounts/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(bytes, name));
    OptionValues options;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    return tallyriseTool().analyze({{"pay", table}}, options);
}

TEST(AmountColumn, AGermanPayPalExportCountsItsAmountsInFull) {
    const AnalysisReport report = reportOfFixture("german-paypal.csv");
    // March by hand: Anna 1.250 (the column writes "1.000,00" and "49,90", so
    // this is 1250, not 1.25) + Ben 12,5 (12.50, not 125) + Clara 4.626,81
    // (4626.81, not 4.63) = 5,889.31. Ben's "−12,5" is a refund, written with
    // the minus sign, and Dora's "<b>12</b>" is markup: neither is counted.
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-03) = 5,889.31 (good)");
    // January and February: 1,000.00 + 49.90.
    EXPECT_EQ(report.tables.at(0).rows.at(1).at(1), "1,049.90");
    EXPECT_EQ(report.dataCheck.rowsUsed, 7u);
    ASSERT_EQ(report.dataCheck.leftOut.size(), 2u);
    EXPECT_EQ(report.dataCheck.leftOut[0].reason, LeftOutReason::badAmount);
    EXPECT_EQ(report.dataCheck.leftOut[1].reason, LeftOutReason::negativeAmount);
}

}  // namespace
}  // namespace tallyrise
