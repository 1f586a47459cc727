#pragma once
// One result table of the printable report, laid out to read like a
// spreadsheet: the header row in <thead> so that print repeats it on every
// page, number columns right-aligned in tabular figures with a true minus
// sign, and the cohort table's shares tinted as a heat map with its legend.
// Cell texts are the table's own; only their presentation changes.

#include <array>
#include <string>
#include <string_view>

#include "analysis/report.hpp"
#include "report/report_charts.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// The heat map's single-hue scale, lightest for the lowest shares. Each tint
// keeps the report's text colour #101828 at a contrast of at least 4.5:1.
inline constexpr std::array<std::string_view, kHeatLevels> kHeatTints = {"#f0f6ff", "#d6e6fd", "#b4d1fb",
                                                                          "#8ab6f6", "#5e97ee"};

// The style rules ".h0{background:...}" to ".h4{...}" of the heat map's cells.
void appendHeatStyle(std::string& out);

// Whether the table is wider than an A4 or Letter page in portrait can hold,
// judged from the widths its texts need at the report's type size (a header
// wraps between words; a cell never wraps). Such a table is printed on
// landscape pages of its own.
bool printsWide(const ResultTable& table, const ReportLanguage& lang = {});

// The named landscape page of the wide tables: written only into documents
// that have one, so that other reports keep their bytes.
inline constexpr std::string_view kWidePageStyle = "@page wide{size:landscape}.wd{page:wide}";

// Appends the table's heading (title and full row count), the table with its
// first kReportRowCap rows, and the note on the rest when there are more;
// for a wide table inside a <section class="wd"> on the landscape page.
void appendReportTable(std::string& out, const ResultTable& table, const ReportLanguage& lang = {});

}  // namespace tallyrise
