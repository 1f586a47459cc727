/*
 * Replays a loaded table to a visitor from one buffer of cell views, refilled for each row, so the
 * span handed over holds only until the next row.
 */
#include "intake/table_row_source.hpp"

namespace tallyrise {

void TableRowSource::readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const {
    std::vector<std::string_view> cells(columns.size());
    const std::size_t rows = table_.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        const RowCells row = table_.cells(r);
        for (std::size_t i = 0; i < columns.size(); ++i) cells[i] = row[columns[i]];
        if (!visitor.row(cells, table_.fileRow(r))) return;
    }
}

}  // namespace tallyrise
