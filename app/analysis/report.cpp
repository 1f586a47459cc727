/*
 * Turns enum values into fixed names and looks up tables and columns by linear search on their
 * ids, while headers and rows are copied out as strings in their stored order, so text i of a row
 * belongs under header i.
 */
#include "analysis/report.hpp"

#include <algorithm>

namespace tallyrise {

std::string_view severityName(Severity severity) {
    switch (severity) {
    case Severity::high: return "high";
    case Severity::medium: return "medium";
    case Severity::low: return "low";
    case Severity::info: return "info";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is not handled.
    return "info";
}

std::string_view toneName(Tone tone) {
    switch (tone) {
    case Tone::neutral: return "neutral";
    case Tone::good: return "good";
    case Tone::warn: return "warn";
    case Tone::bad: return "bad";
    }
    return "neutral";
}

std::optional<std::size_t> ResultTable::columnIndex(std::string_view columnId) const {
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const TableColumn& column) { return column.id == columnId; });
    if (found == columns.end()) return std::nullopt;
    // The distance from the start is the position: with ids "month", "mrr", looking up "mrr" gives
    // 1.
    return std::size_t(found - columns.begin());
}

const ResultTable* findTable(const AnalysisReport& report, TableId id) {
    const auto found = std::find_if(report.tables.begin(), report.tables.end(),
                                    [&](const ResultTable& table) { return table.id == id; });
    // Points into the report's own vector, so it dangles once the report is destroyed or its
    // tables reallocate.
    return found == report.tables.end() ? nullptr : &*found;
}

std::vector<std::string> columnHeaders(const ResultTable& table) {
    std::vector<std::string> headers;
    headers.reserve(table.columns.size());
    for (const TableColumn& column : table.columns) headers.push_back(column.header);
    return headers;
}

std::vector<std::string> rowTexts(const std::vector<Cell>& row) {
    std::vector<std::string> texts;
    texts.reserve(row.size());
    for (const Cell& cell : row) texts.push_back(cellText(cell));
    return texts;
}

}  // namespace tallyrise
