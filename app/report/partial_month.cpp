/*
 * Draws the unfinished month and the last complete month's figures from a report, then words each
 * as a sentence. The figures are gathered once as display text, and the wording reads an empty
 * string as "no such figure".
 */
#include "report/partial_month.hpp"

#include <algorithm>

#include "report/figure_display.hpp"

namespace tallyrise {

std::optional<PartialMonth> partialMonthOf(const AnalysisReport& report, const NumberStyle& style) {
    if (!report.dataCheck.partialMonth) return std::nullopt;
    // The last three fields start empty and stay so when the table is missing or has a single row.
    PartialMonth partial{*report.dataCheck.partialMonth, report.dataCheck.lastDate, {}, {}, {}};
    const ResultTable* table = findTable(report, TableId::mrrByMonth);
    // Newest first: the second row is the month before the partial one.
    if (!table || table->rows.size() < 2) return partial;
    // An absent column gives an empty string; rows[1] relies on the size check above.
    const auto cell = [&](std::string_view columnId) {
        const std::optional<std::size_t> at = table->columnIndex(columnId);
        return at ? figureForDisplay(table->rows[1][*at], style) : std::string();
    };
    partial.completeMonth = cell("month");
    partial.completeMrr = cell("mrr");
    partial.completeGrowth = cell("growth");
    return partial;
}

std::string partialMonthWords(const PartialMonth& partial, const ReportLanguage& lang) {
    return lang.html("{month} is not over yet: the data ends on {date}.",
                     {{"month", partial.month}, {"date", partial.lastDate}});
}

std::string completeMonthWords(const PartialMonth& partial, const ReportLanguage& lang) {
    if (partial.completeMonth.empty()) return {};
    // With month "2026-05", MRR "580.00" and empty growth, the first wording is chosen and the
    // sentence ends after the MRR.
    return lang.html(partial.completeGrowth.empty() ? "Last complete month, {month}: MRR {mrr}."
                                                    : "Last complete month, {month}: MRR {mrr}, growth {growth}.",
                     {{"month", partial.completeMonth}, {"mrr", partial.completeMrr}, {"growth", partial.completeGrowth}});
}

}  // namespace tallyrise
