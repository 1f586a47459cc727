#include "intake/table_builder.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "intake/text_rules.hpp"

namespace tallyrise {

const char* const kTooManyColumns = "The file has more than 16384 columns.";
const char* const kNeedsDataRows = "The file needs a header row and at least one data row.";

std::vector<std::string> makeColumnKeys(const std::vector<std::string>& headers) {
    std::vector<std::string> keys;
    keys.reserve(headers.size());
    std::map<std::string, std::size_t> seen;  // base key -> how many headers had it
    std::set<std::string> taken;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const std::string position = std::to_string(i + 1);
        std::string base = lowerAsciiLettersAndDigits(trimText(headers[i]));
        if (base.empty()) base = "column" + position;
        // Names that script engines treat specially are never used as keys.
        if (base == "prototype" || base == "constructor") base = "column_" + position;
        std::size_t& count = seen[base];
        std::string key = ++count == 1 ? base : base + "_" + std::to_string(count);
        while (taken.count(key) != 0) key = base + "_" + std::to_string(++count);
        taken.insert(key);
        keys.push_back(std::move(key));
    }
    return keys;
}

TableBuilder::TableBuilder(const std::vector<std::string>& headers, std::size_t textCapacity,
                           std::size_t cellCapacity) {
    headers_.reserve(headers.size());
    for (const auto& header : headers) headers_.emplace_back(trimText(header));
    cellText_.reserve(textCapacity);
    cellEnds_.reserve(std::min(cellCapacity, kMaxTableCells));
}

void TableBuilder::addCell(std::string_view cell) {
    const std::string_view trimmed = trimText(cell);
    if (!trimmed.empty()) rowBlank_ = false;
    if (column_++ >= headers_.size()) return;  // past the header width
    cellText_.append(trimmed);
    cellEnds_.push_back(static_cast<std::uint32_t>(cellText_.size()));
}

TableBuilder::RowOutcome TableBuilder::endRow() {
    const std::size_t filled = std::min(column_, headers_.size());
    column_ = 0;
    const std::size_t fileRow = nextFileRow_++;
    if (rowBlank_) {
        cellText_.resize(rowTextStart_);
        cellEnds_.resize(cellEnds_.size() - filled);
        return RowOutcome::blank;
    }
    rowBlank_ = true;
    if (cellEnds_.size() + headers_.size() - filled > kMaxTableCells) return RowOutcome::tooManyCells;
    // Offsets are 32-bit; only a workbook with huge repeated cells gets here.
    if (cellText_.size() > std::numeric_limits<std::uint32_t>::max()) return RowOutcome::tooMuchText;
    cellEnds_.resize(cellEnds_.size() + headers_.size() - filled,
                     static_cast<std::uint32_t>(cellText_.size()));
    rowTextStart_ = cellText_.size();
    noteFileRow(fileRow);
    ++rowCount_;
    return RowOutcome::kept;
}

void TableBuilder::noteFileRow(std::size_t fileRow) {
    const std::size_t expected =
        fileRowJumps_.empty() ? rowCount_ + 2
                              : fileRowJumps_.back().fileRow + (rowCount_ - fileRowJumps_.back().row);
    if (fileRow == expected) return;
    // Row numbers past 32 bits come only from a sheet's own row attributes.
    constexpr std::size_t kLargest = std::numeric_limits<std::uint32_t>::max();
    fileRowJumps_.push_back({static_cast<std::uint32_t>(rowCount_),
                             static_cast<std::uint32_t>(std::min(fileRow, kLargest))});
}

const char* TableBuilder::failureMessage(RowOutcome outcome) {
    switch (outcome) {
    case RowOutcome::kept:
    case RowOutcome::blank:
        break;
    case RowOutcome::tooManyCells:
        return "The file has more than 30000000 cells.";
    case RowOutcome::tooMuchText:
        return "The file is too large to read.";
    }
    return nullptr;
}

LoadedTable TableBuilder::finish(const std::string& fileName, std::optional<std::string> sheetName) {
    std::vector<std::string> keys = makeColumnKeys(headers_);
    return LoadedTable(fileName, std::move(sheetName), std::move(headers_), std::move(keys),
                       std::move(cellText_), std::move(cellEnds_), std::move(fileRowJumps_));
}

}  // namespace tallyrise
