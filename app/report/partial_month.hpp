#pragma once
// A report that ends in a month not over yet, told plainly: the month, the
// data's last date, and the last complete month's MRR and growth from the
// "MRR by month" table, for the words beside the headline figures in the app
// and in the printable report.

#include <optional>
#include <string>

#include "analysis/report.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

struct PartialMonth {
    std::string month;     // "2026-06"
    std::string lastDate;  // "2026-06-25"
    // The month before it, as the table lists it; empty when the report has
    // no earlier month. Growth is empty after a month without MRR.
    std::string completeMonth, completeMrr, completeGrowth;
};

// Nothing when the report's last month is complete.
// The figures are written in `style` (the tool's own by default).
std::optional<PartialMonth> partialMonthOf(const AnalysisReport& report, const NumberStyle& style = {});

// As HTML in `lang`: "2026-06 is not over yet: the data ends on 2026-06-25."
std::string partialMonthWords(const PartialMonth& partial, const ReportLanguage& lang = {});
// "Last complete month, 2026-05: MRR 580.00, growth −7.9%." (no growth after
// a month without MRR); empty without such a month.
std::string completeMonthWords(const PartialMonth& partial, const ReportLanguage& lang = {});

}  // namespace tallyrise
