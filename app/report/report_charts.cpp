#include "report/report_charts.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/number_format.hpp"

namespace tallyrise {
namespace {

// "−" (U+2212) in UTF-8: an axis label is read, never parsed back.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// The position of each column the charts read, or nothing when one is missing.
struct MonthlyColumns {
    std::size_t month, mrr, customers, newMrr, expansion, contraction, churned;
};

std::optional<MonthlyColumns> monthlyColumns(const ResultTable& table) {
    const auto month = table.columnIndex("month"), mrr = table.columnIndex("mrr"),
               customers = table.columnIndex("customers"), newMrr = table.columnIndex("new"),
               expansion = table.columnIndex("expansion"), contraction = table.columnIndex("contraction"),
               churned = table.columnIndex("churned");
    if (!month || !mrr || !customers || !newMrr || !expansion || !contraction || !churned)
        return std::nullopt;
    return MonthlyColumns{*month, *mrr, *customers, *newMrr, *expansion, *contraction, *churned};
}

// One money cell: its amount and its text.
bool readMoney(const std::vector<Cell>& row, std::size_t column, double& value, std::string& text) {
    const Cell& cell = row[column];
    if (cell.kind != CellKind::money || !isFigure(cell)) return false;
    value = shownNumber(cell);
    text = cellText(cell);
    return true;
}

std::optional<ChartMonth> monthOf(const std::vector<Cell>& row, const MonthlyColumns& at) {
    if (row.size() <= std::max({at.month, at.mrr, at.customers, at.newMrr, at.expansion, at.contraction,
                                at.churned}))
        return std::nullopt;
    ChartMonth month;
    month.month = cellText(row[at.month]);
    month.customers = cellText(row[at.customers]);
    // Movement amounts are written as positive sizes; a sign would be a
    // table this model does not know.
    if (!readMoney(row, at.mrr, month.mrr, month.mrrText) ||
        !readMoney(row, at.newMrr, month.newMrr, month.newText) ||
        !readMoney(row, at.expansion, month.expansion, month.expansionText) ||
        !readMoney(row, at.contraction, month.contraction, month.contractionText) ||
        !readMoney(row, at.churned, month.churned, month.churnedText) || month.newMrr < 0 ||
        month.expansion < 0 || month.contraction < 0 || month.churned < 0)
        return std::nullopt;
    return month;
}

// The smallest round step (1, 2, 2.5 or 5 times a power of ten) not below `raw`.
double roundStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0})
        if (multiple * power >= raw * (1 - 1e-9)) return multiple * power;
    return 10 * power;
}

// The divisor and suffix of the labels: thousands from 10,000 on, so that an
// axis up to 7,500 reads "7,500" and one up to 10,000 reads "10k"; millions
// and billions once the step is at least a tenth of one, so that an axis to
// 1,500,000 reads "1.5M" while one to 150,000 reads "150k".
struct LabelUnit {
    double divisor;
    std::string_view suffix;
};

LabelUnit labelUnit(double largest, double step) {
    if (largest >= 1e9 && step >= 1e8) return {1e9, "B"};
    if (largest >= 1e6 && step >= 1e5) return {1e6, "M"};
    if (largest >= 1e4) return {1e3, "k"};
    return {1, ""};
}

// The fewest decimals (at most 6) that write every multiple of `step` exactly.
int decimalsFor(double step) {
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) return decimals;
    }
    return 6;
}

// "1234.5" as "1,234.5", in the style's marks and grouping.
std::string grouped(const std::string& plain, const NumberStyle& style) {
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string whole;
    // From the right: the first group, then the later ones.
    const bool grouping = int(point) >= style.groupedFrom && style.firstGroup > 0 && style.laterGroups > 0;
    std::size_t inGroup = 0, groupSize = std::size_t(style.firstGroup);
    for (std::size_t i = point; i-- > 0;) {
        if (grouping && inGroup == groupSize) {
            whole.insert(0, style.groupMark);
            inGroup = 0;
            groupSize = std::size_t(style.laterGroups);
        }
        whole.insert(whole.begin(), plain[i]);
        ++inGroup;
    }
    return point == plain.size() ? whole : whole + style.decimalMark + plain.substr(point + 1);
}

std::string tickLabel(double value, LabelUnit unit, int decimals, const NumberStyle& style) {
    const double scaled = value / unit.divisor;
    if (std::fabs(scaled) < 0.5 * std::pow(10.0, -decimals)) return "0";
    std::string digits = formatFixed(std::fabs(scaled), decimals);
    // "2.5k" and "5k" rather than "5.0k": no zeros after the point.
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    const std::string text = grouped(digits, style) + std::string(unit.suffix);
    return scaled < 0 ? std::string(kMinusSign) + text : text;
}

}  // namespace

MoneyAxis niceMoneyAxis(double low, double high, int intervals, const NumberStyle& style) {
    // Bounded so that the span stays finite.
    constexpr double kLimit = 1e300;
    low = std::isfinite(low) ? std::clamp(low, -kLimit, 0.0) : 0.0;
    high = std::isfinite(high) ? std::clamp(high, 0.0, kLimit) : 0.0;
    if (high - low == 0) high = 1;
    const double step = roundStep((high - low) / std::max(intervals, 1));
    const double first = std::floor(low / step + 1e-9), last = std::ceil(high / step - 1e-9);

    MoneyAxis axis;
    axis.low = first * step;
    axis.high = last * step;
    const LabelUnit unit = labelUnit(std::max(std::fabs(axis.low), std::fabs(axis.high)), step);
    const int decimals = decimalsFor(step / unit.divisor);
    for (double i = first; i <= last; ++i)
        axis.ticks.push_back({i * step, tickLabel(i * step, unit, decimals, style)});
    return axis;
}

std::vector<std::size_t> monthLabelPositions(std::size_t count, std::size_t maxLabels) {
    if (count == 0) return {};
    const std::size_t needed = (count + std::max<std::size_t>(maxLabels, 1) - 1) / std::max<std::size_t>(maxLabels, 1);
    std::size_t every = 12 * ((needed + 11) / 12);
    for (const std::size_t months : {1, 2, 3, 4, 6})
        if (months >= needed) {
            every = months;
            break;
        }
    std::vector<std::size_t> positions;
    for (std::size_t back = 0; back < count; back += every) positions.push_back(count - 1 - back);
    std::reverse(positions.begin(), positions.end());
    return positions;
}

int heatLevel(double share) {
    if (!(share > 0)) return 0;
    // A share written as "60%" is read back a hair below 0.6; it belongs to 60%.
    return std::min(kHeatLevels - 1, int(std::min(share, 1.0) * kHeatLevels + 1e-9));
}

std::optional<int> heatLevelOf(const Cell& cell) {
    if (cell.kind != CellKind::percent || !isFigure(cell)) return std::nullopt;
    return heatLevel(shownNumber(cell));
}

std::optional<ReportCharts> chartsForReport(const AnalysisReport& report, const NumberStyle& style) {
    const ResultTable* table = findTable(report, TableId::mrrByMonth);
    if (!table || table->rows.empty()) return std::nullopt;
    const std::optional<MonthlyColumns> columns = monthlyColumns(*table);
    if (!columns) return std::nullopt;

    ReportCharts charts;
    charts.totalMonths = table->rows.size();
    const std::size_t shown = std::min(table->rows.size(), kChartMonthCap);
    charts.months.reserve(shown);
    // The table's first rows are the newest months.
    for (std::size_t row = shown; row-- > 0;) {
        std::optional<ChartMonth> month = monthOf(table->rows[row], *columns);
        if (!month) return std::nullopt;
        charts.months.push_back(std::move(*month));
    }

    double lowest = 0, highest = 0, deepestLoss = 0, highestGain = 0;
    for (const ChartMonth& month : charts.months) {
        lowest = std::min(lowest, month.mrr);
        highest = std::max(highest, month.mrr);
        highestGain = std::max(highestGain, month.newMrr + month.expansion);
        deepestLoss = std::max(deepestLoss, month.contraction + month.churned);
    }
    charts.mrrAxis = niceMoneyAxis(lowest, highest, 4, style);
    charts.movementAxis = niceMoneyAxis(-deepestLoss, highestGain, 4, style);
    charts.latestPartial = report.dataCheck.partialMonth == charts.latest().month;
    return charts;
}

}  // namespace tallyrise
