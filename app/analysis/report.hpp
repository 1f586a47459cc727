#pragma once
// The report types: the immutable result of an analysis, and the error that
// carries a user-facing message. Every figure is a typed cell (report_cell.hpp)
// that an output writes with cellText(); tables and their columns carry
// stable ids, so that views find them without reading their titles.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/customer_ledger.hpp"
#include "analysis/data_check.hpp"
#include "analysis/report_cell.hpp"

namespace tallyrise {

// Weight of a finding, in display order.
enum class Severity { high, medium, low, info };
// Judgement attached to a headline metric.
enum class Tone { neutral, good, warn, bad };

// What a finding is about, so that views can gather the many findings of one
// kind (one per customer) into a single group and translate its texts from
// the kind and its arguments (finding_texts.hpp), never reading the texts.
enum class FindingKind {
    general,               // texts of its own, as the arguments {title} and {detail}
    partialMonth,          // {date} the data ends on, {month} not complete
    churnHigh,             // {n}: the average revenue churn in percent
    customerStoppedPaying,  // {customer} paid {mrr} last month and nothing this month
    // The report looks implausible for its file (plausibility.hpp):
    amountsMostlyNotPositive,  // {n} of {rows} rows have an amount of 0 or below
    oneCustomer,               // every one of {rows} counted rows names {customer}
    manyWithoutCustomer,       // {n} of {rows} counted rows have no customer
    paymentsLookYearly,        // {n} of {of} customers who paid again look billed for several months at once
    paymentsLookYearlyColumn,  // the same, and {column} names billing periods
    oneRowEach,                // {n} customers over {months} months, one row each
};

inline constexpr FindingKind kAllFindingKinds[] = {
    FindingKind::general,           FindingKind::partialMonth,        FindingKind::churnHigh,
    FindingKind::customerStoppedPaying, FindingKind::amountsMostlyNotPositive, FindingKind::oneCustomer,
    FindingKind::manyWithoutCustomer, FindingKind::paymentsLookYearly, FindingKind::paymentsLookYearlyColumn,
    FindingKind::oneRowEach};

// One value a finding's texts name, as {name}.
struct FindingArg {
    std::string name;
    Cell value;

    bool operator==(const FindingArg&) const = default;
};

inline constexpr Severity kAllSeverities[] = {Severity::high, Severity::medium, Severity::low,
                                              Severity::info};

// Lower-case name text: "high", "medium", "low", "info".
std::string_view severityName(Severity severity);
// Lower-case name text: "neutral", "good", "warn", "bad".
std::string_view toneName(Tone tone);

struct MetricCard {
    std::string label;  // source language, translated when shown
    Cell value;         // never translated
    Tone tone = Tone::neutral;
    // The tone weighs the figure against a threshold (churn), rather than
    // being the card's fixed colour: only then does a view mark it good or bad.
    bool judged = false;

    bool operator==(const MetricCard&) const = default;
};

// A finding is its kind and arguments; its title and detail are made from
// them where it is shown (findingTitle, findingDetail in finding_texts.hpp).
struct Finding {
    Severity severity = Severity::info;
    FindingKind kind = FindingKind::general;
    std::vector<FindingArg> args{};  // the values of the kind's placeholders
    std::optional<Cell> amount{};    // money
    std::string subject{};           // the customer key for per-customer kinds; empty otherwise
    // The key of the column that choosing for the finding's role
    // (columnToChooseFor) would mend it with; empty when none is known.
    std::string fixColumn{};

    bool operator==(const Finding&) const = default;
};

// The tables of a report, in report order.
enum class TableId { mrrByMonth, cohortRetention, retentionByMonth };

struct TableColumn {
    std::string_view id;  // stable within its table: "month", "mrr", "m1"
    std::string header;   // source language

    bool operator==(const TableColumn&) const = default;
};

struct ResultTable {
    TableId id = TableId::mrrByMonth;
    std::string title;
    std::vector<TableColumn> columns;
    std::vector<std::vector<Cell>> rows;  // each row has columns.size() cells

    // The column with this id, if the table has it.
    std::optional<std::size_t> columnIndex(std::string_view columnId) const;

    bool operator==(const ResultTable&) const = default;
};

struct AnalysisReport {
    std::vector<MetricCard> cards;
    std::string note;
    std::vector<Finding> findings;
    std::vector<ResultTable> tables;
    DataCheck dataCheck;
    // Every customer's months and counted rows, which the figures above sum
    // (figure_explanation.hpp follows a figure down to them).
    CustomerLedger customers;

    bool operator==(const AnalysisReport&) const = default;
};

// The table with this id, if the report has it.
const ResultTable* findTable(const AnalysisReport& report, TableId id);
// The headers of the table's columns, in order.
std::vector<std::string> columnHeaders(const ResultTable& table);
// The cells of a row as the outputs write them.
std::vector<std::string> rowTexts(const std::vector<Cell>& row);

using AnalysisReportPtr = std::shared_ptr<const AnalysisReport>;

// The failure of an analysis the user can act on; what() is the complete
// message in the source language.
class AnalysisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string message() const { return what(); }
};

}  // namespace tallyrise
