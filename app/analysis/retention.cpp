/*
 * Splits each month's new revenue into first-time and returning customers, counts the customers
 * lost, and builds the retention table from that and the movement. computeRetention() walks the
 * ledger once per customer and fills one row per month; retentionTable() joins row k with movement
 * k and takes the opening figures from movement k - 1. Both lists must therefore start at the
 * ledger's start month and have the same length.
 */
#include "analysis/retention.hpp"

#include <string>

#include "analysis/number_format.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kTitle = "Retention by month";

// "÷" and "−" in UTF-8: the formulas are read, not evaluated.
constexpr ColumnFormula kRetentionFormulas[] = {
    {"startMrr", "MRR of the month before"},
    {"new", "MRR of customers paying for the first time"},
    {"reactivation", "MRR of customers paying again after a month or more without MRR"},
    {"logosAtStart", "Customers with MRR in the month before"},
    {"logosChurned", "Customers with MRR in the month before and none in this month"},
    {"logoChurn", "Logos churned \u00f7 Logos at start"},
    {"grossMrrChurn", "(Churned + Contraction) \u00f7 Start MRR"},
    {"netMrrChurn", "(Churned + Contraction \u2212 Expansion \u2212 Reactivation) \u00f7 Start MRR"},
    {"nrr", "(Start MRR + Expansion + Reactivation \u2212 Contraction \u2212 Churned) \u00f7 Start MRR"},
    {"grr", "(Start MRR \u2212 Contraction \u2212 Churned) \u00f7 Start MRR"},
    {"quickRatio", "(New + Reactivation + Expansion) \u00f7 (Churned + Contraction)"},
};


}  // namespace

std::vector<MonthRetention> computeRetention(const PaymentLedger& ledger, std::size_t months) {
    const MonthIndex start = ledger.startMonth();
    const MonthIndex end = ledger.endMonth();
    // Rows are indexed by month minus start, so `months` must be at least end - start + 1, the
    // length computeMovement() returns; a smaller value would write past the end.
    std::vector<MonthRetention> rows(months);
    // As for the movement: customers in the outer loop, so sums grow in
    // customer order; only months with revenue and the month after each.
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        // With start 10, end 14 and entries in months 10, 11 and 13, month 10 adds nothing, the
        // gap after 11 counts a lost customer in row 2, month 13 is reactivation in row 3, and the
        // gap after it counts a loss in row 4.
        const auto revenue = ledger.revenue(c);
        for (std::size_t i = 0; i < revenue.size() && revenue[i].month <= end; ++i) {
            const MonthRevenue& r = revenue[i];
            const bool hadMonthBefore = i > 0 && revenue[i - 1].month == r.month - 1;
            if (!hadMonthBefore && r.month > start) {
                // The customer's first entry is its first month with MRR.
                MonthRetention& row = rows[std::size_t(r.month - start)];
                (i == 0 ? row.firstTimeMrr : row.reactivation) += r.mrr;
            }
            const bool hasMonthAfter = i + 1 < revenue.size() && revenue[i + 1].month == r.month + 1;
            // The loss belongs to the month after the last paid one. Past the end month nothing is
            // known yet, so a customer paying in the end month is not counted as lost.
            if (!hasMonthAfter && r.month + 1 <= end) ++rows[std::size_t(r.month + 1 - start)].logosChurned;
        }
    }
    return rows;
}

ResultTable retentionTable(const PaymentLedger& ledger, const std::vector<MonthMovement>& movement) {
    // Cells are matched to columns by position, so the row built below must keep this order. The
    // ids are also the ones kRetentionFormulas refers to.
    ResultTable table{TableId::retentionByMonth,
                      std::string(kTitle),
                      {{"month", "Month"},
                       {"startMrr", "Start MRR"},
                       {"new", "New"},
                       {"reactivation", "Reactivation"},
                       {"logosAtStart", "Logos at start"},
                       {"logosChurned", "Logos churned"},
                       {"logoChurn", "Logo churn"},
                       {"grossMrrChurn", "Gross MRR churn"},
                       {"netMrrChurn", "Net MRR churn"},
                       {"nrr", "NRR"},
                       {"grr", "GRR"},
                       {"quickRatio", "Quick ratio"}},
                      {}};
    const std::vector<MonthRetention> retention = computeRetention(ledger, movement.size());
    table.rows.reserve(movement.size());
    // Newest month first, as in "MRR by month"; the first month has no start.
    for (std::size_t k = movement.size(); k-- > 1;) {
        // The loop tests k before lowering it, so k runs from size - 1 down to 1 and k - 1 is a
        // valid index; with no month or one month the table has no rows.
        const MonthMovement& m = movement[k];
        const MonthRetention& r = retention[k];
        const double start = movement[k - 1].mrr;
        const std::size_t logosAtStart = movement[k - 1].customers;
        const double lost = m.churned + m.contraction;
        // Start 1000, first-time 200, reactivation 50, expansion 100, contraction 30 and churned
        // 70 give lost 100 and won 350: gross churn 10%, net churn -5%, NRR 105%, GRR 90% and
        // quick ratio 3.5.
        const double won = r.firstTimeMrr + r.reactivation + m.expansion;
        table.rows.push_back({Cell::month(monthKey(ledger.startMonth() + MonthIndex(k))),
                              Cell::money(start),
                              Cell::money(r.firstTimeMrr),
                              Cell::money(r.reactivation),
                              Cell::count(logosAtStart),
                              Cell::count(r.logosChurned),
                              Cell::share(double(r.logosChurned), double(logosAtStart)),
                              Cell::share(lost, start),
                              Cell::share(lost - m.expansion - r.reactivation, start),
                              Cell::share(start + m.expansion + r.reactivation - m.contraction - m.churned, start),
                              Cell::share(start - m.contraction - m.churned, start),
                              Cell::ratio(lost != 0 ? won / lost : kNotGiven)});
    }
    return table;
}

std::span<const ColumnFormula> columnFormulas(TableId table) {
    // The span points at a constant array that lives as long as the program, so callers may keep
    // it.
    if (table == TableId::retentionByMonth) return kRetentionFormulas;
    return {};
}

}  // namespace tallyrise
