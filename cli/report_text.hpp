#pragma once
// The report command's text format: the report laid out for a terminal.

#include <string>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise::cli {

// The heading line, the cards as aligned label-value lines (with the tone
// when it is not neutral), the note, the findings and every table with
// aligned columns, numbers to the right. Control characters in the report's
// texts are replaced (see printableText); `heading` is used as given.
std::string reportAsText(const AnalysisReport& report, const std::string& heading);

// A table as the text report lays it out: the title, then the headers and
// the rows with aligned columns, the first to the left and the others to the
// right, control characters replaced; "(no rows)" when there are none.
void appendAlignedTable(std::string& out, const std::string& title, const std::vector<std::string>& headers,
                        const std::vector<std::vector<std::string>>& rows);

}  // namespace tallyrise::cli
