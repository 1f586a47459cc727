#include "report/partial_month.hpp"

#include <algorithm>

#include "report/report_charts.hpp"
#include "report/report_numbers.hpp"

namespace tallyrise {

std::optional<PartialMonth> partialMonthOf(const AnalysisReport& report) {
    if (!report.dataCheck.partialMonth) return std::nullopt;
    PartialMonth partial{*report.dataCheck.partialMonth, report.dataCheck.lastDate, {}, {}, {}};
    const auto table = std::find_if(report.tables.begin(), report.tables.end(),
                                    [](const ResultTable& each) { return each.title == kMonthlyTableTitle; });
    // Newest first: the second row is the month before the partial one.
    if (table == report.tables.end() || table->rows.size() < 2) return partial;
    const auto cell = [&](std::string_view column) {
        const auto at = std::find(table->columns.begin(), table->columns.end(), column);
        return at == table->columns.end() ? std::string()
                                          : numberForDisplay(table->rows[1][std::size_t(at - table->columns.begin())]);
    };
    partial.completeMonth = cell("Month");
    partial.completeMrr = cell("MRR");
    partial.completeGrowth = cell("Growth");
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
