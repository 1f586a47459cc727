#include "ui/explain/figure_targets.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include "analysis/month_index.hpp"

namespace tallyrise {
namespace {

bool hasMonth(const AnalysisReport& report, MonthIndex month) {
    return report.customers.customerCount() > 0 && month >= report.customers.startMonth() &&
           month <= report.customers.endMonth();
}

FigureTarget figuresOf(std::initializer_list<Figure> figures, MonthIndex month) {
    FigureTarget target;
    for (const Figure figure : figures) target.figures.push_back({figure, month});
    return target;
}

// A growth compares the month with the one before: both MRRs, when there is one.
FigureTarget growthOf(const AnalysisReport& report, MonthIndex month) {
    if (!hasMonth(report, month - 1)) return {};
    return {{{Figure::mrr, month}, {Figure::mrr, month - 1}}, std::nullopt};
}

// The movement table's columns, by id.
FigureTarget movementCell(const AnalysisReport& report, std::string_view column, MonthIndex month) {
    if (column == "mrr") return figuresOf({Figure::mrr}, month);
    if (column == "customers") return figuresOf({Figure::customers}, month);
    if (column == "new") return figuresOf({Figure::newMrr}, month);
    if (column == "expansion") return figuresOf({Figure::expansion}, month);
    if (column == "contraction") return figuresOf({Figure::contraction}, month);
    if (column == "churned") return figuresOf({Figure::churned}, month);
    if (column == "growth") return growthOf(report, month);
    return {};
}

// The retention table's columns, by id: its ratios open the figures of their formulas.
FigureTarget retentionCell(std::string_view column, MonthIndex month) {
    using enum Figure;
    if (column == "startMrr") return figuresOf({startMrr}, month);
    if (column == "new") return figuresOf({firstTime}, month);
    if (column == "reactivation") return figuresOf({reactivation}, month);
    if (column == "logosAtStart") return figuresOf({logosAtStart}, month);
    if (column == "logosChurned") return figuresOf({logosChurned}, month);
    if (column == "logoChurn") return figuresOf({logosChurned, logosAtStart}, month);
    if (column == "grossMrrChurn") return figuresOf({churned, contraction, startMrr}, month);
    if (column == "netMrrChurn") return figuresOf({churned, contraction, expansion, reactivation, startMrr}, month);
    if (column == "nrr") return figuresOf({startMrr, expansion, reactivation, contraction, churned}, month);
    if (column == "grr") return figuresOf({startMrr, contraction, churned}, month);
    if (column == "quickRatio") return figuresOf({firstTime, reactivation, expansion, churned, contraction}, month);
    return {};
}

// The row whose first cell is `key`: the tables list their months in order
// (newest or oldest first), and month keys sort as text, so a binary search
// finds it; a view asks this of every cell it shows, of a table that far
// dates can make thousands of months long.
const std::vector<Cell>* rowOf(const ResultTable& table, std::string_view key) {
    const auto& rows = table.rows;
    if (rows.empty() || rows.front().empty()) return nullptr;
    const bool newestFirst = rows.front()[0].text > rows.back()[0].text;
    const auto found = std::lower_bound(rows.begin(), rows.end(), key, [newestFirst](const auto& row, std::string_view wanted) {
        const std::string_view text = row.empty() ? std::string_view() : std::string_view(row[0].text);
        return newestFirst ? text > wanted : text < wanted;
    });
    return found != rows.end() && !found->empty() && found->front().text == key ? &*found : nullptr;
}

FigureTarget cohortCell(std::string_view column, MonthIndex cohort) {
    if (column == "customers") return {{}, CohortRef{cohort, 0}};
    if (column.size() == 2 && column[0] == 'm' && column[1] >= '1' && column[1] <= '6')
        return {{}, CohortRef{cohort, column[1] - '0'}};
    return {};
}

}  // namespace

FigureTarget cardTarget(const AnalysisReport& report, std::size_t card) {
    if (card >= report.cards.size() || report.customers.customerCount() == 0) return {};
    const MonthIndex last = report.customers.endMonth();
    // The cards in the order the MRR engine makes them: MRR, ARR, active
    // customers, average revenue churn, ARPA, month-on-month growth.
    switch (card) {
    case 0: return figuresOf({Figure::mrr}, last);
    case 1: return figuresOf({Figure::mrr}, last);  // ARR is twelve times the MRR
    case 2: return figuresOf({Figure::customers}, last);
    case 4: return figuresOf({Figure::mrr, Figure::customers}, last);
    case 5: return growthOf(report, last);
    default: return {};  // the average churn spans every month
    }
}

FigureTarget cellTarget(const AnalysisReport& report, TableId tableId, std::string_view rowKey, std::size_t column) {
    const ResultTable* table = findTable(report, tableId);
    const std::optional<MonthIndex> month = parseMonthKey(rowKey);
    if (!table || !month || column == 0 || column >= table->columns.size() || !hasMonth(report, *month)) return {};
    // The cell itself: an empty one (a cohort month not reached, a growth
    // without a base) is no figure and opens nothing.
    const std::vector<Cell>* row = rowOf(*table, rowKey);
    if (!row || column >= row->size() || !isFigure((*row)[column])) return {};
    const std::string_view id = table->columns[column].id;
    switch (tableId) {
    case TableId::mrrByMonth: return movementCell(report, id, *month);
    case TableId::retentionByMonth: return retentionCell(id, *month);
    case TableId::cohortRetention: return cohortCell(id, *month);
    }
    return {};
}

FigureTarget chartTarget(const AnalysisReport& report, bool movement, std::string_view monthKey, int part) {
    const std::optional<MonthIndex> month = parseMonthKey(monthKey);
    if (!month || !hasMonth(report, *month)) return {};
    if (!movement) return figuresOf({Figure::mrr}, *month);
    // In the order the bar stacks them.
    constexpr Figure kParts[] = {Figure::newMrr, Figure::expansion, Figure::contraction, Figure::churned};
    if (part >= 0 && part < int(std::size(kParts))) return figuresOf({kParts[part]}, *month);
    return figuresOf({Figure::newMrr, Figure::expansion, Figure::contraction, Figure::churned}, *month);
}

FigureTarget churnFindingTarget(const AnalysisReport& report) {
    if (report.customers.customerCount() == 0) return {};
    return figuresOf({Figure::churned}, report.customers.endMonth());
}

}  // namespace tallyrise
