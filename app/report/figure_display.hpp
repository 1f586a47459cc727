#pragma once
// Report cells as the views and the printable report show them: the text of
// cellText() with a true minus, and which columns line up as figures. Pure
// functions over the typed cells.

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

// The cell's text for reading: a figure's leading "-" becomes the minus sign
// U+2212, which is as wide as "+" and does not break from its digits.
std::string figureForDisplay(const Cell& cell);
// The same in an interface language's style: the minus that ends the style's
// minus text (after a direction mark) becomes U+2212.
std::string figureForDisplay(const Cell& cell, const NumberStyle& style);

// Per column of the table: whether it holds figures, judged on its first
// `listed` rows. A column holds figures when each of its non-empty cells is
// one; a column still all blank (a cohort month not reached yet) lines up
// with the figure columns beside it. Without rows no column does.
std::vector<bool> figureColumns(const ResultTable& table, std::size_t listed);

}  // namespace tallyrise
