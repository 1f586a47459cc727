#include "report/partial_month.hpp"

#include <algorithm>

#include "report/figure_display.hpp"

namespace tallyrise {

std::optional<PartialMonth> partialMonthOf(const AnalysisReport& report, const NumberStyle& style) {
    if (!report.dataCheck.partialMonth) return std::nullopt;
    PartialMonth partial{*report.dataCheck.partialMonth, report.dataCheck.lastDate, {}, {}, {}};
    const ResultTable* table = findTable(report, TableId::mrrByMonth);
    // Newest first: the second row is the month before the partial one.
    if (!table || table->rows.size() < 2) return partial;
    const auto cell = [&](std::string_view columnId) {
        const std::optional<std::size_t> at = table->columnIndex(columnId);
        return at ? figureForDisplay(table->rows[1][*at], style) : std::string();
    };
    partial.completeMonth = cell("month");
    partial.completeMrr = cell("mrr");
    partial.completeGrowth = cell("growth");
    return partial;
}

std::string partialMonthWords(const PartialMonth& partial) {
    return partial.month + " is not over yet: the data ends on " + partial.lastDate + ".";
}

std::string completeMonthWords(const PartialMonth& partial) {
    if (partial.completeMonth.empty()) return {};
    const std::string figures = "Last complete month, " + partial.completeMonth + ": MRR " + partial.completeMrr;
    return partial.completeGrowth.empty() ? figures + "." : figures + ", growth " + partial.completeGrowth + ".";
}

}  // namespace tallyrise
