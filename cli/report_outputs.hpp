#pragma once
// The report command's file formats that the app also saves: byte-identical
// to the app's CSV export and printable report.

#include <cstddef>
#include <optional>
#include <string>

#include "analysis/customer_table.hpp"
#include "analysis/report.hpp"
#include "report/report_language.hpp"

namespace tallyrise::cli {

// Table `tableIndex` of the report (kCustomerTableNumber: "MRR by customer")
// as CSV; nothing when there is no such table.
std::optional<std::string> reportAsCsv(const AnalysisReport& report, std::size_t tableIndex);

// The whole report as the printable HTML document, dated today (local time),
// in `language` and titled `title` (the product's name when empty).
std::string reportAsHtml(const AnalysisReport& report, std::string_view sourceName,
                         const ReportLanguage& language = {}, std::string_view title = {});

}  // namespace tallyrise::cli
