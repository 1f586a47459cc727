/*
 * Builds the stored form of a table and answers lookups by column key and by file row number. The
 * dense constructor converts its cells with storedFromDense, then delegates to the main one, which
 * takes the parts over. TableRow holds only a table pointer and a row index, so the table must
 * outlive it.
 */
#include "intake/loaded_table.hpp"

#include <algorithm>
#include <cassert>

namespace tallyrise {

LoadedTable::LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                         std::vector<std::string> headers, std::vector<std::string> keys, StoredCells cells)
    : fileName_(std::move(fileName)),
      sheetName_(std::move(sheetName)),
      headers_(std::move(headers)),
      keys_(std::move(keys)),
      cells_(std::move(cells)) {
    assert(!keys_.empty() && headers_.size() == keys_.size());
    assert(!cells_.rowStarts.empty() && cells_.rowStarts.back() == cells_.count());
}

namespace {

// With width 2, ends {3, 3, 5, 9} store lengths 3, 2 and 4 in columns 0, 0 and 1, and rowStarts
// becomes {0, 1, 3}. No source is set, so begins are plain offsets into text.
StoredCells storedFromDense(std::string cellText, const std::vector<std::uint32_t>& cellEnds, std::size_t width) {
    assert(width > 0 && cellEnds.size() % width == 0);
    StoredCells cells;
    cells.text = std::move(cellText);
    std::uint32_t begin = 0;
    for (std::size_t at = 0; at < cellEnds.size(); ++at) {
        // An empty cell has no text and is not stored.
        if (cellEnds[at] != begin) cells.add(begin, cellEnds[at] - begin, at % width);
        begin = cellEnds[at];
        if ((at + 1) % width == 0) cells.rowStarts.push_back(static_cast<std::uint32_t>(cells.cells.size()));
    }
    return cells;
}

}  // namespace

// keys is copied, not moved, because keys.size() is read in the same argument list, whose
// evaluation order is unspecified.
LoadedTable::LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                         std::vector<std::string> headers, std::vector<std::string> keys,
                         std::string cellText, const std::vector<std::uint32_t>& cellEnds)
    : LoadedTable(std::move(fileName), std::move(sheetName), std::move(headers), keys,
                  storedFromDense(std::move(cellText), cellEnds, keys.size())) {}

// Linear scan; among equal keys the first column wins.
std::optional<std::size_t> LoadedTable::columnIndex(std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return i;
    return std::nullopt;
}

std::size_t LoadedTable::fileRow(std::size_t row) const {
    // The last jump at or before the row decides; before any, the header is row 1.
    const auto& jumps = cells_.fileRowJumps;
    const auto after = std::upper_bound(jumps.begin(), jumps.end(), row,
                                        [](std::size_t r, const FileRowJump& jump) { return r < jump.row; });
    if (after == jumps.begin()) return linesAboveHeader_ + row + 2;
    const FileRowJump& jump = *(after - 1);
    // With 2 lines above the header and a jump {3, 7}, row 5 gives 2 + 7 + 2 = 11.
    return linesAboveHeader_ + jump.fileRow + (row - jump.row);
}

std::string_view TableRow::cell(std::size_t column) const { return table_->cell(index_, column); }

std::string_view TableRow::cell(std::string_view key) const {
    const auto column = table_->columnIndex(key);
    // An unknown key and an empty cell look the same to the caller.
    return column ? table_->cell(index_, *column) : std::string_view();
}

std::size_t TableRow::size() const { return table_->columnCount(); }

}  // namespace tallyrise
