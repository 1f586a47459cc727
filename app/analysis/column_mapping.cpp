/*
 * Matches a table's headers and column keys against alias lists, and fills column options with the
 * key of the column recognised for their role. Headers and aliases are compared folded, keys as
 * they stand. Columns with index-like keys are tried before the others, which settles the order
 * among columns that match the same alias. autoMapOptionValues takes its choice from
 * recognizeColumns and keeps each table's recognition, so that further options on that table reuse
 * it.
 */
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
    // Ten digits reach at most 9999999999, which the 64-bit value holds without overflow. On a
    // false return the value may be unset or half read, so callers use it only after true.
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
    // UTF-8 continuation bytes have the top bits 10 and are left out: "成功" is six bytes but counts
    // as 2.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Shorter texts than this match an alias only when they hold it: a key such
// as "id" or "no" lies inside too many aliases.
constexpr std::size_t kMinReverseMatch = 4;

// The alias must not be empty, since an empty one lies inside every text; matchFoldedAliases skips
// those beforehand. In the reverse direction "cust", with four characters, matches the alias
// "customer".
bool matches(std::string_view text, std::string_view alias) {
    if (text.empty()) return false;
    return contains(text, alias) || (characterCount(text) >= kMinReverseMatch && contains(alias, text));
}

bool isKeyOf(const LoadedTable& table, const std::string& key) { return table.columnIndex(key).has_value(); }

// The column positions in the order of orderColumnKeys.
std::vector<std::size_t> columnsInKeyOrder(const std::vector<std::string>& keys) {
    // Pairs of numeric value and column position. Keys "b", "10", "a", "2" come out as positions
    // 3, 1, 0, 2.
    std::vector<std::pair<std::uint64_t, std::size_t>> indices;
    std::vector<std::size_t> ordered;
    ordered.reserve(keys.size());
    for (std::size_t c = 0; c < keys.size(); ++c) {
        std::uint64_t value;
        if (isArrayIndex(keys[c], value)) indices.emplace_back(value, c);
    }
    // Equal values can only come from equal keys, as leading zeros are refused; the stable sort
    // leaves such duplicates in file order.
    std::stable_sort(indices.begin(), indices.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& index : indices) ordered.push_back(index.second);
    for (std::size_t c = 0; c < keys.size(); ++c) {
        std::uint64_t value;
        if (!isArrayIndex(keys[c], value)) ordered.push_back(c);
    }
    return ordered;
}

}  // namespace

std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> ordered;
    ordered.reserve(keys.size());
    for (const std::size_t column : columnsInKeyOrder(keys)) ordered.push_back(keys[column]);
    return ordered;
}

std::vector<std::string> matchAliases(const LoadedTable& table, const std::vector<std::string>& aliases) {
    std::vector<std::string> headers;
    headers.reserve(table.columnCount());
    for (const std::string& header : table.headers()) headers.push_back(foldHeaderText(header));
    std::vector<std::string> folded;
    folded.reserve(aliases.size());
    for (const auto& alias : aliases) folded.push_back(foldHeaderText(alias));
    return matchFoldedAliases(table, headers, folded);
}

// The folded headers are indexed by column without a check, so there must be one for each key of
// the table.
std::vector<std::string> matchFoldedAliases(const LoadedTable& table, const std::vector<std::string>& foldedHeaders,
                                            std::span<const std::string> foldedAliases) {
    std::vector<std::string> found;
    if (table.rowCount() == 0 || foldedAliases.empty()) return found;
    const std::vector<std::size_t> order = columnsInKeyOrder(table.keys());
    // Indexed by place in the trying order, like `at` in the lambdas below, not by column number;
    // order[at] translates.
    std::vector<bool> taken(order.size());
    const auto add = [&](std::size_t at) {
        if (!taken[at]) found.push_back(table.keys()[order[at]]);
        taken[at] = true;
    };
    const auto headerAt = [&](std::size_t at) -> const std::string& { return foldedHeaders[order[at]]; };
    const auto keyAt = [&](std::size_t at) -> const std::string& { return table.keys()[order[at]]; };
    // Without this pass a column "amount due" standing before "amount" would win for the alias
    // "amount", because both hold it.
    const std::string& first = foldedAliases.front();
    for (std::size_t at = 0; at < order.size(); ++at)
        if (!first.empty() && (headerAt(at) == first || keyAt(at) == first)) add(at);
    // With the aliases "price", "total", "amount" and the columns "amount", "total", the result is
    // "total", then "amount". Columns already found keep their earlier place.
    for (const std::string& alias : foldedAliases) {
        if (alias.empty()) continue;
        for (std::size_t at = 0; at < order.size(); ++at)
            if (matches(headerAt(at), alias) || matches(keyAt(at), alias)) add(at);
    }
    return found;
}

void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values) {
    Recognitions recognised;
    autoMapOptionValues(options, tables, values, recognised);
}

void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values,
                         Recognitions& recognised) {
    // Recognised once per table, on the first option that needs it.
    for (const auto& option : options) {
        if (option.kind != OptionKind::column) continue;
        const auto found = tables.find(option.slot);
        // Without a table there is nothing to check the value against, so it stays as it was,
        // unlike the clearing below.
        if (found == tables.end() || !found->second) continue;
        const LoadedTable& table = *found->second;
        // Creates an empty entry when the option had none, so each column option with a table ends
        // up with one.
        std::string& value = values[option.id];
        if (isKeyOf(table, value)) continue;
        const std::optional<ColumnRole> role = columnRoleNamed(option.id);
        // The option's id has to name a role. Without a role or aliases nothing can be recognised,
        // and a value that names no column of this table must not linger.
        if (!role || option.aliases.empty()) {
            value.clear();
            continue;
        }
        // Keyed by the table's address, so an entry must not be used after its table is gone. The
        // recognition is made from all the options, not just this one, and a later call with other
        // options but the same map gets the earlier answer.
        auto known = recognised.find(&table);
        if (known == recognised.end()) known = recognised.emplace(&table, recognizeColumns(table, options)).first;
        const RoleColumn* column = known->second.column(*role);
        value = column ? column->key : std::string();
    }
}

}  // namespace tallyrise
