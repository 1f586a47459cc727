#pragma once
// The report command's text format: the report laid out for a terminal.

#include <string>

#include "analysis/report.hpp"

namespace tallyrise::cli {

// The heading line, the cards as aligned label-value lines (with the tone
// when it is not neutral), the note, the findings and every table with
// aligned columns, numbers to the right. Control characters in the report's
// texts are replaced (see printableText); `heading` is used as given.
std::string reportAsText(const AnalysisReport& report, const std::string& heading);

}  // namespace tallyrise::cli
