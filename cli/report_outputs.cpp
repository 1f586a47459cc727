/*
 * Gives a report as CSV or HTML text by passing it to the shared builders, adding only the choice
 * of table and today's local date.
 */
#include "report_outputs.hpp"

#include "analysis/tool_definition.hpp"
#include "report/csv_export.hpp"
#include "report/report_html.hpp"

namespace tallyrise::cli {

std::optional<std::string> reportAsCsv(const AnalysisReport& report, std::size_t tableIndex) {
    // Tested before the range check, because this number stands for a table kept outside
    // report.tables.
    if (tableIndex == kCustomerTableNumber) return customerTableToCsv(report.customers);
    if (tableIndex >= report.tables.size()) return std::nullopt;
    return tableToCsv(report.tables[tableIndex]);
}

std::string reportAsHtml(const AnalysisReport& report, std::string_view sourceName, const ReportLanguage& language,
                         std::string_view title) {
    return buildReportHtml(report, tallyriseTool().title, localDateToday(), sourceName, language, title);
}

}  // namespace tallyrise::cli
