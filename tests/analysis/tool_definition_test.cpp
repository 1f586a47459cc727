/*
 * Checks the definition that tallyriseTool() returns: its sample file, its one input slot, its
 * options and the analysis it carries. The option ids hold these together, since the same strings
 * are the keys of the OptionValues that paymentColumnsOf turns into the engine's PaymentColumns.
 * The last test loads the sample, runs it through the tool's analysis and compares the report with
 * one built by calling the engine directly. Renaming an id or editing the sample therefore needs a
 * matching change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analysis/column_roles.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

TEST(ToolDefinition, SampleIsSeventeenLinesOf440CharactersWithoutFinalLineFeed) {
    const std::string& sample = tallyriseTool().slots.at(0).sampleCsv;
    EXPECT_EQ(sample.size(), 440u);
    // Line feeds only separate lines, so 17 lines, a header and 16 payments, have 16 of them.
    EXPECT_EQ(std::count(sample.begin(), sample.end(), '\n'), 16);
    EXPECT_NE(sample.back(), '\n');
    // These four names are also the first aliases of the first four column options. The sample has
    // no status column, which is one of the two optional ones.
    EXPECT_EQ(sample.substr(0, sample.find('\n')), "customer,date,amount,interval");
    // The line feeds on both sides make this match a whole row and not a part of a longer one.
    EXPECT_NE(sample.find("\nacme,2026-01-05,100,month\n"), std::string::npos);
    // Taking what follows the last line feed gives the last row only while the sample does not end
    // in one; otherwise the result would be empty.
    EXPECT_EQ(sample.substr(sample.rfind('\n') + 1), "fern,2026-06-25,500,month");
}

// Positions matter as well as contents: the column options are read at 0 to 4, "through" at 5 and
// "dateOrder" as the last. An option inserted between them shifts the indexes used below.
TEST(ToolDefinition, OneSlotAndFiveColumnOptionsInOrderThenTheMonthItRunsThroughAndTheDateOrder) {
    const ToolDefinition& tool = tallyriseTool();
    EXPECT_EQ(tool.slug, "tallyrise");
    EXPECT_EQ(tool.title, "Tallyrise");
    EXPECT_EQ(tool.resultsTitle, "Metrics");
    EXPECT_EQ(tool.runLabel, "Calculate metrics");
    // This has to stop the test on failure, because slots[0] is read right after it.
    ASSERT_EQ(tool.slots.size(), 1u);
    EXPECT_EQ(tool.slots[0].id, "pay");
    EXPECT_EQ(tool.slots[0].label, "Payments export");

    struct Expected {
        const char* id;
        const char* label;
        std::vector<std::string> aliases;
        bool optional;
    };
    const Expected expected[] = {
        {"customer", "Customer", {"customer", "customer id", "email", "account"}, false},
        {"date", "Payment date", {"date", "created", "paid at", "payment date"}, false},
        {"amount", "Amount", {"amount", "net", "total", "paid"}, false},
        {"interval", "Billing interval", {"interval", "plan interval", "billing period", "period"}, true},
        {"status", "Status", {"status", "state", "outcome"}, true},
    };
    // Five columns and two choices make seven options. A shorter list must end the test here,
    // before the loop indexes past its end.
    ASSERT_EQ(tool.options.size(), std::size(expected) + 2);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ToolOption& option = tool.options[i];
        // Adds the option's id to each failure inside the loop, where all iterations report the
        // same lines.
        SCOPED_TRACE(option.id);
        EXPECT_EQ(option.id, expected[i].id);
        EXPECT_EQ(option.label, expected[i].label);
        EXPECT_EQ(option.aliases, expected[i].aliases);
        EXPECT_EQ(option.optional, expected[i].optional);
        EXPECT_EQ(option.kind, OptionKind::column);
        EXPECT_EQ(option.slot, "pay");
        EXPECT_EQ(option.defaultValue, "");
        EXPECT_TRUE(option.choices.empty());
    }
    // Index 3 is the billing interval, the fourth entry of the table above.
    EXPECT_EQ(tool.options[3].help, "Quarterly, yearly and other longer payments are spread over the months they cover");
    EXPECT_TRUE(static_cast<bool>(tool.analyze));

    // Every month, up to the last one the data covers to its end, or up to
    // dates far after the rest: the values the analysis reads for "through".
    const ToolOption& through = tool.options.at(5);
    EXPECT_EQ(through.id, "through");
    EXPECT_EQ(through.label, "Report through");
    EXPECT_EQ(through.kind, OptionKind::choice);
    EXPECT_EQ(through.slot, "pay");
    // The empty default equals the value of the first choice, so "All months" applies until
    // another is picked.
    EXPECT_EQ(through.defaultValue, "");
    EXPECT_EQ(through.choices, (std::vector<OptionChoice>{{"", "All months"},
                                                          {kThroughLastCompleteMonth, "The last complete month"},
                                                          {kThroughBeforeFarDates, "Before dates far after the rest"}}));

    // Dates such as 03/04/2024 as the file tells, or day or month first: the
    // values the analysis reads for "dateOrder".
    const ToolOption& dateOrder = tool.options.back();
    EXPECT_EQ(dateOrder.id, "dateOrder");
    EXPECT_EQ(dateOrder.kind, OptionKind::choice);
    EXPECT_EQ(dateOrder.defaultValue, "");
    EXPECT_EQ(dateOrder.choices, (std::vector<OptionChoice>{{"", "Read from the file"},
                                                            {kDayFirst, "Day first (31/12/2024)"},
                                                            {kMonthFirst, "Month first (12/31/2024)"}}));

    // Only the status column screens rows; the command line's summaries leave it out.
    for (const ToolOption& option : tool.options) EXPECT_EQ(option.screensRows, option.id == "status") << option.id;
}

// The tool's analysis reads its slot's table with the option values as the
// engine's typed choices, "through" included.
TEST(ToolDefinition, AnalysisPassesTheOptionValuesAsTypedChoices) {
    const ToolDefinition& tool = tallyriseTool();
    // "2026-02" is not among the listed choices of "through", and paymentColumnsOf still hands it
    // on unchanged. The key "unknown" has no counterpart in PaymentColumns and must do no harm.
    const OptionValues values{{"customer", "c"}, {"date", "d"},          {"amount", "a"},
                              {"interval", "i"}, {"status", "s"},        {"through", "2026-02"},
                              {"dateOrder", "mdy"}, {"unknown", "u"}};
    const PaymentColumns columns = paymentColumnsOf(values);
    EXPECT_EQ(columns.customer, "c");
    EXPECT_EQ(columns.date, "d");
    EXPECT_EQ(columns.amount, "a");
    EXPECT_EQ(columns.interval, "i");
    EXPECT_EQ(columns.status, "s");
    EXPECT_EQ(columns.through, "2026-02");
    EXPECT_EQ(columns.dateOrder, "mdy");
    // A missing key leaves its field empty instead of raising an error.
    EXPECT_EQ(paymentColumnsOf({}).customer, "");

    const auto table = std::make_shared<const LoadedTable>(
        loadTableFile(tool.slots[0].sampleCsv, tool.slots[0].sampleFileName));
    // The optional interval and status are left unset, so the analysis has to run with the three
    // required columns.
    const OptionValues chosen{{"customer", "customer"}, {"date", "date"}, {"amount", "amount"},
                              {"through", "2026-04"}};
    // Tables are passed by slot id, so the key has to be the id of the definition's own slot.
    const AnalysisReport report = tool.analyze({{tool.slots[0].id, table}}, chosen);
    // The engine's report, with the data check naming the columns read.
    AnalysisReport direct = analyzePayments(*table, paymentColumnsOf(chosen));
    // analyzePayments alone does not give the tool's full report; the column descriptions are
    // added to its data check afterwards. Without this step the comparison below would not be a
    // fair one.
    describeColumns(*table, tool.options, chosen, direct.dataCheck);
    EXPECT_EQ(report, direct);
    // The sample's last payment is in June 2026, so a first row of April shows that "through"
    // reached the engine.
    EXPECT_EQ(report.tables.at(0).rows.at(0).at(0), "2026-04");
    try {
        tool.analyze({}, chosen);
        // Reached only if analyze returned without throwing. The try block is used instead of
        // EXPECT_THROW because the message is checked too.
        FAIL() << "analysed without a table";
    } catch (const AnalysisError& error) {
        EXPECT_EQ(error.message(), "Add the payments export first.");
    }
}

}  // namespace
}  // namespace tallyrise
