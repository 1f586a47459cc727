#pragma once
// The printable report's words for a reader who was not at the screen: what
// the report covers (its months, its currency, the columns it read) at the
// top, and under the retention table why its New differs from the movement
// table's and which months' ratios rest on a small base.

#include <string>
#include <string_view>

#include "analysis/report.hpp"
#include "intake/loaded_table.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// "Source: payments.csv · Period: 2026-01 to 2026-06 · Currency: USD ·
// Columns read: customer (customer), ...", as one paragraph; the source only
// when named, the currency only when the data check names one.
void appendReportCover(std::string& out, const AnalysisReport& report, std::string_view sourceName = {},
                       const ReportLanguage& lang = {});

// The file the report is of, and its sheet: "payments.xlsx (Sheet1)".
std::string reportSourceName(const LoadedTable& table);

// The notes under the retention by month table.
void appendRetentionNotes(std::string& out, const AnalysisReport& report, const ReportLanguage& lang = {});

// A month's ratios rest on a small base when its start MRR is above 0 and
// below this share of the report's largest MRR.
inline constexpr double kSmallBaseShare = 0.05;

}  // namespace tallyrise
