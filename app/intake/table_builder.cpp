#include "intake/table_builder.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "base/huge_pages.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {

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
    for (const auto& header : headers) {
        headers_.emplace_back(trimText(header));
        textSize_ += headers_.back().size();
    }
    if (textSize_ > kMaxTableText) failure_ = RowOutcome::tooMuchText;
    reserveLarge(cells_.text, std::min(textCapacity, kMaxTableText));
    cellCapacity = std::min(cellCapacity, kMaxTableCells);
    reserveLarge(cells_.cells, cellCapacity);
    // Rows of the header's width, so that the row starts are never copied
    // into a larger buffer as they grow.
    reserveLarge(cells_.rowStarts, cellCapacity / std::max<std::size_t>(headers_.size(), 1) + 1);
}

void TableBuilder::viewInto(std::string_view source) { source_ = source; }

void TableBuilder::noteJump(std::size_t fileRow) {
    // Row numbers past 32 bits come only from a sheet's own row attributes.
    constexpr std::size_t kLargest = std::numeric_limits<std::uint32_t>::max();
    const std::size_t kept = std::min(fileRow, kLargest);
    cells_.fileRowJumps.push_back({static_cast<std::uint32_t>(rowCount()), static_cast<std::uint32_t>(kept)});
    nextFollowingFileRow_ = kept;
}

LoadedTable TableBuilder::finish(const std::string& fileName, std::optional<std::string> sheetName,
                                 FileBytes source) {
    if (!source_.empty()) cells_.source = std::move(source);
    std::vector<std::string> keys = makeColumnKeys(headers_);
    return LoadedTable(fileName, std::move(sheetName), std::move(headers_), std::move(keys), std::move(cells_));
}

}  // namespace tallyrise
