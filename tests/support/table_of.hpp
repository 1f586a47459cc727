#pragma once
// A loaded table built straight from cells, for tests that need one without
// going through a reader. Its headers are its keys.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "intake/loaded_table.hpp"

namespace tallyrise::test {

inline LoadedTable makeTable(const std::string& fileName, const std::vector<std::string>& keys,
                             const std::vector<std::vector<std::string>>& rows,
                             std::optional<std::string> sheetName = std::nullopt) {
    std::string text;
    std::vector<std::uint32_t> ends;
    for (const auto& row : rows)
        for (std::size_t column = 0; column < keys.size(); ++column) {
            if (column < row.size()) text += row[column];
            ends.push_back(static_cast<std::uint32_t>(text.size()));
        }
    return LoadedTable(fileName, std::move(sheetName), keys, keys, std::move(text), std::move(ends));
}

}  // namespace tallyrise::test
