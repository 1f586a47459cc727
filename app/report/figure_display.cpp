/*
 * Adapts cell text for reading by swapping the minus, and judges from the leading rows which
 * columns hold figures.
 */
#include "report/figure_display.hpp"

#include <algorithm>

namespace tallyrise {

std::string figureForDisplay(const Cell& cell, const NumberStyle& style) {
    std::string text = cellText(cell, style);
    const std::string& minus = style.minus;
    // Only the last byte of the style's minus is replaced, so a direction mark before it survives;
    // a text that is nothing but the minus stays unchanged.
    if (isFigure(cell) && !minus.empty() && minus.back() == '-' && text.size() > minus.size() && text.starts_with(minus))
        text.replace(minus.size() - 1, 1, "\xE2\x88\x92");
    return text;
}

std::string figureForDisplay(const Cell& cell) { return figureForDisplay(cell, NumberStyle{}); }

std::vector<bool> figureColumns(const ResultTable& table, std::size_t listed) {
    listed = std::min(listed, table.rows.size());
    std::vector<bool> figures(table.columns.size(), listed > 0);
    // Blank cells and rows too short for the column leave the verdict alone; the first non-figure
    // settles it.
    for (std::size_t column = 0; column < table.columns.size(); ++column)
        for (std::size_t row = 0; row < listed && figures[column]; ++row)
            if (column < table.rows[row].size() && table.rows[row][column].kind != CellKind::empty)
                figures[column] = isFigure(table.rows[row][column]);
    return figures;
}

}  // namespace tallyrise
