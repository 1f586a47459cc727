#pragma once
// Which customers make a figure of the report, and what each one's file says.
//
// The contract the views and the tool rely on:
// - explainFigure(report, month, figure) lists every customer with a part in
//   the figure of that month, largest part first (then larger MRR, then
//   customer order). `total` is the parts summed in customer order, the order
//   in which the report sums them, so it is the figure to the last bit: the
//   movement table's and the retention table's cell, or the cards' MRR and
//   active customers for the last month.
// - Each figure lists the customers of the cell it is opened from. The
//   movement table's New holds every customer with MRR after none the month
//   before, so its list holds the reactivated ones too, with movement
//   `reactivation` to mark them; the retention table's New (firstTime) and
//   Reactivation each list only their own. Churned lists who had MRR the month
//   before and none now, each with the MRR lost (`before`).
// - Shown in cents, the parts add up to the figure shown in cents
//   (shownCents), as a spreadsheet adds the written parts.
// - Count figures (customers, logosAtStart, logosChurned and the cohort
//   cells) give each customer a part of 1, so the parts also sum to the count.
// - The first month has no month before it: all its MRR is new, and the
//   retention table, which has no row for it, has empty lists there.
// - A month outside the report's months gives nothing.
// - customerDetail(report, key) finds the customer with exactly that key (the
//   one without a key also as kNoCustomerName, as the lists name it) and
//   gives its months (with MRR or a movement) and its counted rows as read.
// None of these keep a pointer into the report beyond its life; each runs in
// time linear in the customers (and their months) of the report.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/customer_ledger.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

enum class Figure {
    mrr,           // movement table: MRR
    customers,     // movement table: Customers (a count)
    newMrr,        // movement table: New, reactivations included
    expansion,     // movement table: Expansion (MRR minus the month before)
    contraction,   // movement table: Contraction (the month before minus MRR)
    churned,       // movement table: Churned (the MRR of the month before)
    firstTime,     // retention table: New (customers paying for the first time)
    reactivation,  // retention table: Reactivation
    startMrr,      // retention table: Start MRR (the MRR of the month before)
    logosAtStart,  // retention table: Logos at start (a count)
    logosChurned,  // retention table: Logos churned (a count)
};

// Lower-case name text, as the tool and its JSON spell them: "mrr",
// "customers", "new", "expansion", "contraction", "churned", "first-time",
// "reactivation", "start-mrr", "logos-at-start", "logos-churned".
std::string_view figureName(Figure figure);
std::optional<Figure> figureNamed(std::string_view name);
// The header of the figure's column in its table, in the source language:
// "MRR", "Customers", "New", ..., "Logos churned"; the retention table's New
// is "New (first time)", to tell it from the movement table's.
std::string_view figureLabel(Figure figure);
// Whether the figure counts customers rather than summing money.
bool isCountFigure(Figure figure);

struct ExplainedCustomer {
    std::size_t customer = 0;  // its number in report.customers
    double part = 0;           // its part of the figure: money, or 1 for a count
    // A money part in whole cents as lists show it, so that the shown parts
    // add up to the shown figure: each part rounded, then the cents the
    // rounding lost (or gained) given to (or taken from) the parts it moved
    // most, one each, so no shown part is a cent or more from its own.
    std::int64_t shownCents = 0;
    CustomerMonth month;       // its MRR this month and the month before, and its movement
};

struct FigureExplanation {
    Figure figure = Figure::mrr;
    MonthIndex month = 0;  // the month of the figure (for a cohort cell, the month it counts)
    double total = 0;      // the figure itself
    std::vector<ExplainedCustomer> customers;
};

std::optional<FigureExplanation> explainFigure(const AnalysisReport& report, MonthIndex month, Figure figure);

// The customer's part of the figure in this month entry; nothing when it has
// none. `firstMonth`: the entry is of the report's first month.
std::optional<double> figurePart(Figure figure, const CustomerMonth& month, bool firstMonth);
// The order of the lists: the larger part first, then the larger MRR (the
// month before's for logos), then the earlier customer.
bool listedBefore(Figure figure, const ExplainedCustomer& a, const ExplainedCustomer& b);

// The cohort table's cells: the customers whose first month is `cohort`
// (monthsAfter 0, its size) or who of them have MRR `monthsAfter` months
// later (1 to 6, its M1 to M6). A count figure (customers); nothing for a
// cohort month without customers or a cell past the report's end.
std::optional<FigureExplanation> explainCohort(const AnalysisReport& report, MonthIndex cohort, int monthsAfter);

struct CustomerDetail {
    std::size_t customer = 0;
    std::vector<CustomerMonth> months;  // ascending
    std::span<const CountedRow> rows;   // in file order, within the report
};

std::optional<CustomerDetail> customerDetail(const AnalysisReport& report, std::string_view key);

}  // namespace tallyrise
