#pragma once
// The report as a workbook: a "Summary" sheet of the headline cards, one
// sheet per table in report order, and a "Findings" sheet, all in the
// report's own (English) texts as the CSV export writes them, with the
// figures kept as numbers.

#include <string>
#include <string_view>

#include "analysis/report.hpp"

namespace tallyrise {

inline constexpr std::string_view kWorkbookFileName = "tallyrise-report.xlsx";

std::string reportToXlsx(const AnalysisReport& report);

}  // namespace tallyrise
