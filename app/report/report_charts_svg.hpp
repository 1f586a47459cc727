#pragma once
// The printable report's two charts as inline SVG (no script, no external
// reference): MRR by month as a line over a shaded area with the latest point
// labelled, and the monthly movement as bars above zero (new, expansion) and
// below it (contraction, churned) with a legend. The four movement parts
// differ by side and by fill (solid or hatched), so they read without colour.
// Months run oldest to newest from left to right; the document is English
// and left to right whatever the app's language.

#include <string>

#include "report/report_charts.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// Appends both charts, each a <figure> holding an <svg> and a caption.
// Its words are in `lang`.
void appendChartsSvg(std::string& out, const ReportCharts& charts, const ReportLanguage& lang = {});

}  // namespace tallyrise
