/*
 * Describes the application's one tool and runs it. The description is built on first request and
 * the same constant object is handed out afterwards. A run finds the payments table by its slot
 * id, turns the option values into the engine's choices, analyses the table and then adds the
 * column description to the data check, also when nothing was counted. Slot and option ids are
 * plain strings that tie these steps together, so their spellings have to agree.
 */
#include "analysis/tool_definition.hpp"

#include <algorithm>

#include "analysis/column_roles.hpp"
#include "analysis/nothing_counted.hpp"

namespace tallyrise {
namespace {

// Sixteen payments over six months: monthly and yearly plans, an upgrade, a
// downgrade, two customers who stop paying and one who joins in the last month.
constexpr const char* kSamplePayments =
    "customer,date,amount,interval\n"
    "acme,2026-01-05,100,month\n"
    "bolt,2026-01-12,1200,year\n"
    "acme,2026-02-05,100,month\n"
    "cora,2026-02-14,50,month\n"
    "acme,2026-03-05,150,month\n"
    "cora,2026-03-14,50,month\n"
    "dune,2026-03-20,300,month\n"
    "acme,2026-04-05,150,month\n"
    "dune,2026-04-20,300,month\n"
    "echo,2026-04-22,80,month\n"
    "acme,2026-05-05,150,month\n"
    "dune,2026-05-20,250,month\n"
    "echo,2026-05-22,80,month\n"
    "acme,2026-06-05,150,month\n"
    "echo,2026-06-22,80,month\n"
    "fern,2026-06-25,500,month";

// Names the slot in makeTool, the slot each option belongs to and the key analyzeTool looks up;
// with another spelling in one place a loaded table would not be found.
constexpr const char* kPaymentsSlot = "pay";

ToolOption columnOption(std::string id, std::string label, std::string help,
                        std::vector<std::string> aliases, bool optional, bool screensRows = false) {
    // Filled by position, so the order must follow the fields of ToolOption; the empty text is
    // defaultValue and the empty braces are choices, which a column option has none of.
    return ToolOption{std::move(id),      std::move(label),    std::move(help), "", kPaymentsSlot,
                      OptionKind::column, std::move(aliases), {},              optional, screensRows};
}

std::string valueOf(const OptionValues& options, const char* id) {
    const auto found = options.find(id);
    return found == options.end() ? std::string() : found->second;
}

// The lines of an option value; folded values hold no line break.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
        // min turns npos into the text's size, which ends the loop after the last line. For
        // "paid\n\nopen" the ends are 4, 5 and 10: "paid" is kept, the empty line at 5 is skipped
        // because end equals from, and "open" is kept.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (end > from) lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

AnalysisReport analyzeTool(const TableMap& tables, const OptionValues& options) {
    const auto found = tables.find(kPaymentsSlot);
    if (found == tables.end() || !found->second) throw AnalysisError("Add the payments export first.");
    try {
        AnalysisReport report = analyzePayments(*found->second, paymentColumnsOf(options));
        describeColumns(*found->second, tallyriseTool().options, options, report.dataCheck);
        return report;
    } catch (NothingCounted& nothing) {
        // Caught by reference, so the description goes into the exception in flight and the bare
        // throw passes that same object on; a copy caught by value would lose it.
        describeColumns(*found->second, tallyriseTool().options, options, nothing.dataCheck);
        throw;
    }
}

ToolDefinition makeTool() {
    ToolDefinition tool;
    tool.slug = "tallyrise";
    tool.title = "Tallyrise";
    tool.tagline = "MRR, churn and cohorts from your payments export";
    tool.intro =
        "Load a payments export from Stripe, Paddle, PayPal or your billing system. MRR and ARR, "
        "new, expansion, contraction and churned revenue, ARPA and cohort retention are "
        "calculated without connecting any account.";
    tool.runLabel = "Calculate metrics";
    tool.resultsTitle = "Metrics";
    tool.icon = "trending_up";
    tool.slots = {FileSlot{kPaymentsSlot, "Payments export",
                           "CSV or XLSX: customer, date, amount (optional: billing interval)",
                           kSamplePayments, "sample-pay.csv"}};
    // paymentColumnsOf reads these ids back by the same spelling; a renamed one would read as
    // empty there without an error. A choice with the value "" therefore equals an option never
    // set.
    tool.options = {
        columnOption("customer", "Customer", "", {"customer", "customer id", "email", "account"},
                     false),
        columnOption("date", "Payment date", "", {"date", "created", "paid at", "payment date"},
                     false),
        columnOption("amount", "Amount", "", {"amount", "net", "total", "paid"}, false),
        columnOption("interval", "Billing interval",
                     "Quarterly, yearly and other longer payments are spread over the months they cover",
                     {"interval", "plan interval", "billing period", "period"}, true),
        columnOption("status", "Status",
                     "Rows whose status says failed, refunded, pending or the like are left out",
                     {"status", "state", "outcome"}, true, true),
        ToolOption{"through", "Report through", "The last complete month leaves out a month that is not over yet",
                   "", kPaymentsSlot, OptionKind::choice, {},
                   {{"", "All months"},
                    {kThroughLastCompleteMonth, "The last complete month"},
                    {kThroughBeforeFarDates, "Before dates far after the rest"}},
                   false, false},
        ToolOption{"dateOrder", "Date order", "For dates such as 03/04/2024 that the file leaves open", "",
                   kPaymentsSlot, OptionKind::choice, {},
                   {{"", "Read from the file"},
                    {kDayFirst, "Day first (31/12/2024)"},
                    {kMonthFirst, "Month first (12/31/2024)"}},
                   false, false},
    };
    // Only stored here: analyzeTool calls tallyriseTool, whose static must be complete by then, so
    // it must not run while makeTool is still building the definition.
    tool.analyze = analyzeTool;
    return tool;
}

}  // namespace

// Points into the options vector, so the result lasts only as long as that vector is left
// unchanged; an unknown id gives null.
const ToolOption* ToolDefinition::option(std::string_view id) const {
    for (const auto& candidate : options)
        if (candidate.id == id) return &candidate;
    return nullptr;
}

const ToolDefinition& tallyriseTool() {
    static const ToolDefinition tool = makeTool();
    return tool;
}

PaymentColumns paymentColumnsOf(const OptionValues& options) {
    // Filled by position in the field order of PaymentColumns. In the last group only the exact
    // text "1" turns the one-off choice on; a missing value or "true" leaves it off.
    return PaymentColumns{valueOf(options, "customer"),
                          valueOf(options, "date"),
                          valueOf(options, "amount"),
                          valueOf(options, "interval"),
                          valueOf(options, "status"),
                          valueOf(options, "through"),
                          valueOf(options, "dateOrder"),
                          {linesOf(valueOf(options, kCountStatusOption)), linesOf(valueOf(options, kCountTypeOption)),
                           valueOf(options, kCountOneOffOption) == "1"}};
}

}  // namespace tallyrise
