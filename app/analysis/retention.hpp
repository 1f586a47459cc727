#pragma once
// Retention by month: the start of each month against what it kept, lost
// and won back, as net and gross revenue retention, churn and quick ratio.
// The third stage of the MRR engine, over the ledger and the movement.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/payment_ledger.hpp"
#include "analysis/report.hpp"
#include "analysis/revenue_movement.hpp"

namespace tallyrise {

// What the movement table does not hold about one month; prev and cur are a
// customer's MRR in the month before and in this one.
struct MonthRetention {
    double firstTimeMrr = 0;      // cur where prev = 0 and no earlier month had MRR
    double reactivation = 0;      // cur where prev = 0 and an earlier month had MRR
    std::size_t logosChurned = 0;  // customers with prev > 0 and cur = 0
};

// One entry per month of the movement; the first month's is all zero, as it
// has no month before it.
std::vector<MonthRetention> computeRetention(const PaymentLedger& ledger, std::size_t months);

// The table "Retention by month": every month but the first, newest first.
ResultTable retentionTable(const PaymentLedger& ledger, const std::vector<MonthMovement>& movement);

// How a column of a report table is computed, for the reader of the table.
struct ColumnFormula {
    std::string_view columnId;
    std::string_view formula;
};

// The formulas of the table with this id, in column order; none for a
// table whose columns need no explaining.
std::span<const ColumnFormula> columnFormulas(TableId table);

}  // namespace tallyrise
