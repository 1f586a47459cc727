#pragma once
// The largest movers of many months at once: for each month, the customers
// with the largest parts of its new (reactivations included), expansion,
// contraction and churned MRR. One pass over the customer ledger keeping a
// few customers per month and movement, so that a report of thousands of
// months and tens of thousands of customers costs what its ledger does.

#include <cstddef>
#include <vector>

#include "analysis/figure_explanation.hpp"

namespace tallyrise {

struct Movers {
    Figure figure = Figure::newMrr;
    std::size_t count = 0;  // every customer with a part
    // The first `listed` of explainFigure's list, in its order; each
    // shownCents is its own part rounded, as no sum of them is shown.
    std::vector<ExplainedCustomer> largest;
};

struct MonthMovers {
    MonthIndex month = 0;
    std::vector<Movers> movers;  // new, expansion, contraction, churned: those with a customer
};

// The months from `last` down to `first` (within the report's) that have a
// movement, newest first.
std::vector<MonthMovers> largestMovers(const AnalysisReport& report, MonthIndex first, MonthIndex last,
                                       std::size_t listed);

}  // namespace tallyrise
