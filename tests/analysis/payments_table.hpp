#pragma once
// Small payments tables for the engine tests, written as comma-separated
// lines (no quoting); the header cells are used as the column keys.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/tool_definition.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise::testing {

inline std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

inline LoadedTablePtr paymentsTable(std::string_view csv) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= csv.size();) {
        const std::size_t end = std::min(csv.find('\n', start), csv.size());
        lines.push_back(csv.substr(start, end - start));
        start = end + 1;
    }
    const std::vector<std::string> keys = splitCells(lines.front());
    std::string text;
    std::vector<std::uint32_t> ends;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        std::vector<std::string> cells = splitCells(lines[r]);
        cells.resize(keys.size());
        for (const std::string& cell : cells) {
            text += cell;
            ends.push_back(std::uint32_t(text.size()));
        }
    }
    return std::make_shared<const LoadedTable>("payments.csv", std::nullopt, keys, keys,
                                               std::move(text), std::move(ends));
}

// The tables map of a run with the options customer, date, amount and, when
// the table has one, interval, each naming the column of the same key.
inline TableMap payTables(std::string_view csv) { return {{"pay", paymentsTable(csv)}}; }

inline OptionValues standardOptions(bool withInterval = true) {
    OptionValues options{{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}};
    if (withInterval) options["interval"] = "interval";
    return options;
}

}  // namespace tallyrise::testing
