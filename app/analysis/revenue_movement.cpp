#include "analysis/revenue_movement.hpp"

#include <map>

namespace tallyrise {
namespace {

// Adds one customer's month to the sums. A customer with no MRR in a month
// and the month before adds nothing, so leaving it out keeps every sum
// exactly as a pass over all customers would make it.
void addCustomerMonth(MonthMovement& row, double cur, double prev) {
    row.mrr += cur;
    if (cur > 0) ++row.customers;
    if (prev == 0 && cur > 0) row.newMrr += cur;
    if (prev > 0 && cur > prev) row.expansion += cur - prev;
    if (prev > 0 && cur > 0 && cur < prev) row.contraction += prev - cur;
    if (prev > 0 && cur == 0) row.churned += prev;
}

}  // namespace

std::vector<MonthMovement> computeMovement(const PaymentLedger& ledger) {
    const MonthIndex start = ledger.startMonth();
    const MonthIndex end = ledger.endMonth();
    std::vector<MonthMovement> rows(std::size_t(end - start) + 1);
    const auto visit = [&](MonthIndex month, double cur, double prev) {
        if (month < start || month > end) return;
        addCustomerMonth(rows[std::size_t(month - start)], cur, month == start ? 0.0 : prev);
    };
    // Customers in the outer loop: each month's sums then grow in customer order.
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        const auto months = ledger.revenue(c);
        for (std::size_t i = 0; i < months.size() && months[i].month <= end; ++i) {
            const MonthRevenue& r = months[i];
            const bool hadMonthBefore = i > 0 && months[i - 1].month == r.month - 1;
            visit(r.month, r.mrr, hadMonthBefore ? months[i - 1].mrr : 0.0);
            const bool hasMonthAfter = i + 1 < months.size() && months[i + 1].month == r.month + 1;
            if (!hasMonthAfter) visit(r.month + 1, 0.0, r.mrr);
        }
    }
    return rows;
}

std::vector<Cohort> computeCohorts(const PaymentLedger& ledger) {
    std::map<MonthIndex, Cohort> cohorts;
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        const MonthIndex first = ledger.firstMonth(c);
        Cohort& cohort = cohorts.try_emplace(first, Cohort{first, 0, {}}).first->second;
        ++cohort.size;
        // The customer's months ascend, one entry each: the months after the
        // first are found by walking on from the one before.
        const auto months = ledger.revenue(c);
        auto at = months.begin();
        for (int q = 1; q <= 6; ++q) {
            const MonthIndex month = first + q;
            if (month > ledger.endMonth()) break;
            while (at != months.end() && at->month < month) ++at;
            const bool paying = at != months.end() && at->month == month && at->mrr > 0;
            auto& retained = cohort.retained[std::size_t(q - 1)];
            retained = retained.value_or(0) + (paying ? 1 : 0);
        }
    }
    std::vector<Cohort> ordered;
    ordered.reserve(cohorts.size());
    for (auto& [month, cohort] : cohorts) ordered.push_back(cohort);
    return ordered;
}

}  // namespace tallyrise
