#pragma once
// The chart model: what the app and the printable report draw, read from the
// report's "MRR by month" table so that a chart shows exactly the figures the
// table lists. Plain values; the drawing (Qt Quick in the app, SVG in the
// printable report) only maps them to pixels.
//
//   months        oldest first, at most kChartMonthCap of the latest
//   mrrAxis       money ticks from zero (or the lowest MRR) to above the highest
//   movementAxis  money ticks from the deepest loss (negative) to the highest gain
//   latest        the newest month, whose MRR the line chart labels
//
// Month order is the order of time, never of the screen: a right-to-left
// layout still places the months in reading order from the oldest.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/number_style.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

// Charts show at most the latest ten years: a file whose dates stretch over
// centuries still gives a chart a reader can take in.
inline constexpr std::size_t kChartMonthCap = 120;

// One month of the table. The numbers drive the drawing; the texts are the
// table's own cells, shown on hover and in labels.
struct ChartMonth {
    std::string month;      // "2026-06"
    double mrr = 0;
    std::string mrrText;    // "830.00"
    std::string customers;  // "4"
    // Movement, each a non-negative amount: new and expansion are drawn above
    // zero, contraction and churned below it.
    double newMrr = 0, expansion = 0, contraction = 0, churned = 0;
    std::string newText, expansionText, contractionText, churnedText;
};

// One labelled value on a money axis.
struct AxisTick {
    double value = 0;
    std::string label;  // short: "0", "750", "2.5k", "1.2M", "−500" (U+2212)
};

// A money axis: [low, high] always holds zero and every tick; the ticks run
// from low to high at one round step (1, 2, 2.5 or 5 times a power of ten).
struct MoneyAxis {
    double low = 0;
    double high = 1;
    std::vector<AxisTick> ticks;
};

struct ReportCharts {
    std::vector<ChartMonth> months;  // oldest first, never empty
    std::size_t totalMonths = 0;     // the table's months, shown or not
    MoneyAxis mrrAxis;
    MoneyAxis movementAxis;
    // The latest month is not over yet: the charts mark it as partial.
    bool latestPartial = false;

    const ChartMonth& latest() const { return months.back(); }
};

// The charts of `report`, read from its "MRR by month" table (rows newest
// first), or nothing when it has no such table with the columns month, mrr,
// customers, new, expansion, contraction and churned, when that table has no
// rows, or when one of the shown cells is not an amount that can be given.
// Its texts and axis labels are written in `style` (the tool's own by default).
std::optional<ReportCharts> chartsForReport(const AnalysisReport& report, const NumberStyle& style = {});

// An axis over [min(low, 0), max(high, 0)] in about `intervals` round steps.
// An empty range (all zero) gives the axis 0 to 1; non-finite bounds count
// as zero.
MoneyAxis niceMoneyAxis(double low, double high, int intervals = 4, const NumberStyle& style = {});

// Which of `count` months carry a label on the month axis when at most
// `maxLabels` fit: every 1st, 2nd, 3rd, 4th or 6th month or every whole
// number of years, counted back from the newest so that it is always labelled.
// Ascending positions.
std::vector<std::size_t> monthLabelPositions(std::size_t count, std::size_t maxLabels);

// The step of the heat-map scale a retention share falls in: 0 for under 20%
// up to 4 for 80% and more (shares are clamped to 0..1).
inline constexpr int kHeatLevels = 5;
int heatLevel(double share);
// The heat-map step of a cohort cell: of its share as shown (a cell showing
// "60%" is at 60%), or nothing for a cell that shows no share.
std::optional<int> heatLevelOf(const Cell& cell);

}  // namespace tallyrise
