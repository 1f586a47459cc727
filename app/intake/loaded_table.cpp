#include "intake/loaded_table.hpp"

#include <algorithm>
#include <cassert>

namespace tallyrise {

LoadedTable::LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                         std::vector<std::string> headers, std::vector<std::string> keys,
                         std::string cellText, std::vector<std::uint32_t> cellEnds,
                         std::vector<FileRowJump> fileRowJumps)
    : fileName_(std::move(fileName)),
      sheetName_(std::move(sheetName)),
      headers_(std::move(headers)),
      keys_(std::move(keys)),
      cellText_(std::move(cellText)),
      cellEnds_(std::move(cellEnds)),
      fileRowJumps_(std::move(fileRowJumps)) {
    assert(!keys_.empty() && headers_.size() == keys_.size());
    assert(cellEnds_.size() % keys_.size() == 0);
    rowCount_ = cellEnds_.size() / keys_.size();
}

std::optional<std::size_t> LoadedTable::columnIndex(std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return i;
    return std::nullopt;
}

std::string_view LoadedTable::cell(std::size_t row, std::size_t column) const {
    if (row >= rowCount_ || column >= keys_.size()) return {};
    const std::size_t at = row * keys_.size() + column;
    const std::uint32_t begin = at == 0 ? 0 : cellEnds_[at - 1];
    return std::string_view(cellText_).substr(begin, cellEnds_[at] - begin);
}

std::size_t LoadedTable::fileRow(std::size_t row) const {
    // The last jump at or before the row decides; before any, the header is row 1.
    const auto after = std::upper_bound(fileRowJumps_.begin(), fileRowJumps_.end(), row,
                                        [](std::size_t r, const FileRowJump& jump) { return r < jump.row; });
    if (after == fileRowJumps_.begin()) return row + 2;
    const FileRowJump& jump = *(after - 1);
    return jump.fileRow + (row - jump.row);
}

std::string_view TableRow::cell(std::size_t column) const { return table_->cell(index_, column); }

std::string_view TableRow::cell(std::string_view key) const {
    const auto column = table_->columnIndex(key);
    return column ? table_->cell(index_, *column) : std::string_view();
}

std::size_t TableRow::size() const { return table_->columnCount(); }

}  // namespace tallyrise
