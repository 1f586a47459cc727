#include "analysis/column_mapping.hpp"

#include <algorithm>
#include <cstdint>
#include <map>

#include "analysis/column_roles.hpp"
#include "analysis/header_folding.hpp"

namespace tallyrise {
namespace {

// Whether the key reads as an array index: "0", or 1 to 10 digits without a
// leading zero, with a value below 4294967295.
bool isArrayIndex(std::string_view key, std::uint64_t& value) {
    if (key.empty() || key.size() > 10) return false;
    if (key.size() > 1 && key.front() == '0') return false;
    value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value < 4'294'967'295u;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Characters, not bytes: a two-letter Chinese header is as short as "id".
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Shorter texts than this match an alias only when they hold it: a key such
// as "id" or "no" lies inside too many aliases.
constexpr std::size_t kMinReverseMatch = 4;

bool matches(std::string_view text, std::string_view alias) {
    if (text.empty()) return false;
    return contains(text, alias) || (characterCount(text) >= kMinReverseMatch && contains(alias, text));
}

bool isKeyOf(const LoadedTable& table, const std::string& key) { return table.columnIndex(key).has_value(); }

}  // namespace

std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::uint64_t, const std::string*>> indices;
    std::vector<std::string> ordered;
    ordered.reserve(keys.size());
    for (const auto& key : keys) {
        std::uint64_t value;
        if (isArrayIndex(key, value)) indices.emplace_back(value, &key);
    }
    std::stable_sort(indices.begin(), indices.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& index : indices) ordered.push_back(*index.second);
    for (const auto& key : keys) {
        std::uint64_t value;
        if (!isArrayIndex(key, value)) ordered.push_back(key);
    }
    return ordered;
}

std::vector<std::string> matchAliases(const LoadedTable& table, const std::vector<std::string>& aliases) {
    std::vector<std::string> found;
    if (table.rowCount() == 0 || aliases.empty()) return found;
    struct Column {
        std::string key;
        std::string header;  // folded
    };
    std::vector<Column> columns;
    for (std::string& key : orderColumnKeys(table.keys())) {
        std::string header = foldHeaderText(table.headers()[*table.columnIndex(key)]);
        columns.push_back({std::move(key), std::move(header)});
    }
    std::vector<std::string> folded;
    folded.reserve(aliases.size());
    for (const auto& alias : aliases) folded.push_back(foldHeaderText(alias));

    const auto add = [&](const Column& column) {
        if (std::find(found.begin(), found.end(), column.key) == found.end()) found.push_back(column.key);
    };
    for (const Column& column : columns)
        if (!folded.front().empty() && (column.header == folded.front() || column.key == folded.front())) add(column);
    for (const std::string& alias : folded) {
        if (alias.empty()) continue;
        for (const Column& column : columns)
            if (matches(column.header, alias) || matches(column.key, alias)) add(column);
    }
    return found;
}

void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values) {
    // Recognised once per table, on the first option that needs it.
    std::map<const LoadedTable*, ColumnRecognition> recognised;
    for (const auto& option : options) {
        if (option.kind != OptionKind::column) continue;
        const auto found = tables.find(option.slot);
        if (found == tables.end() || !found->second) continue;
        const LoadedTable& table = *found->second;
        std::string& value = values[option.id];
        if (isKeyOf(table, value)) continue;
        const std::optional<ColumnRole> role = columnRoleNamed(option.id);
        if (!role || option.aliases.empty()) {
            value.clear();
            continue;
        }
        auto known = recognised.find(&table);
        if (known == recognised.end()) known = recognised.emplace(&table, recognizeColumns(table, options)).first;
        const RoleColumn* column = known->second.column(*role);
        value = column ? column->key : std::string();
    }
}

}  // namespace tallyrise
