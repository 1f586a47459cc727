#pragma once
// Month-by-month MRR movement and cohort retention over a payment ledger:
// the second stage of the MRR engine.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/payment_ledger.hpp"

namespace tallyrise {

// The sums of one month over all customers, each taken in customer order.
struct MonthMovement {
    double mrr = 0;
    std::size_t customers = 0;  // customers with MRR above 0
    double newMrr = 0;          // from customers with no MRR the month before
    double expansion = 0;
    double contraction = 0;
    double churned = 0;         // last month's MRR of customers at 0 now
};

// One entry per month from the ledger's start month to its end month. The
// first month has no month before it, so all its MRR is new. Visits each
// customer only in the months it has revenue and in the month after each
// of them, so the cost follows the number of revenue entries, not months x
// customers.
std::vector<MonthMovement> computeMovement(const PaymentLedger& ledger);

// The customers whose first month is `month` and, for the 1st to 6th month
// after it, how many of them have MRR above 0 then; nothing past the ledger's
// end month.
struct Cohort {
    MonthIndex month;
    std::size_t size = 0;
    std::array<std::optional<std::size_t>, 6> retained;
};

// The cohorts of every month that has new customers, oldest first.
std::vector<Cohort> computeCohorts(const PaymentLedger& ledger);

}  // namespace tallyrise
