#pragma once
// What each figure on screen opens in the explanation panel: a headline card,
// a cell of the movement, retention or cohort table, a chart month, a
// finding. A figure that sums customers opens their list; a ratio, a share or
// a growth opens the month's figures it is made of; the label columns and a
// figure over every month at once (the average churn) open nothing, so the
// views draw only what opens something as clickable.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/figure_explanation.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

struct FigureRef {
    Figure figure = Figure::mrr;
    MonthIndex month = 0;

    bool operator==(const FigureRef&) const = default;
};

struct CohortRef {
    MonthIndex cohort = 0;
    int monthsAfter = 0;  // 0: the cohort's size; 1 to 6: M1 to M6

    bool operator==(const CohortRef&) const = default;
};

// One figure opens its customers; several open a choice among them.
struct FigureTarget {
    std::vector<FigureRef> figures;
    std::optional<CohortRef> cohort;

    bool opens() const { return !figures.empty() || cohort.has_value(); }
    bool operator==(const FigureTarget&) const = default;
};

// The headline card at `card` in report.cards.
FigureTarget cardTarget(const AnalysisReport& report, std::size_t card);
// The cell of `table` in the row whose first cell is `rowKey` (a month or a
// cohort key) and in column `column`.
FigureTarget cellTarget(const AnalysisReport& report, TableId table, std::string_view rowKey, std::size_t column);
// The MRR chart's month opens its MRR; the movement chart's bar the part
// clicked (0 new, 1 expansion, 2 contraction, 3 churned), or with none the
// month's four movements.
FigureTarget chartTarget(const AnalysisReport& report, bool movement, std::string_view month, int part = -1);
// The high-churn finding opens the last month's churned customers.
FigureTarget churnFindingTarget(const AnalysisReport& report);

}  // namespace tallyrise
