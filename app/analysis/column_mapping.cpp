/*
 * Picks table columns for column options by comparing column keys with an option's aliases, both
 * reduced to lower-case ASCII letters and digits. autoMapOptionValues drives the work: it asks
 * guessColumn for a key, then tests that key against the table and the aliases before it writes
 * the option's value. guessColumn walks the keys in the order orderColumnKeys gives, so that order
 * settles which of several columns matching the same alias wins. Nothing is kept between calls;
 * results go into the caller's values.
 */
#include "analysis/column_mapping.hpp"

#include <algorithm>
#include <cstdint>

#include "intake/text_rules.hpp"

namespace tallyrise {
namespace {

// Whether the key reads as an array index: "0", or 1 to 10 digits without a
// leading zero, with a value below 4294967295.
bool isArrayIndex(std::string_view key, std::uint64_t& value) {
    // At most ten digits keep the running value below 10^10, so the 64-bit arithmetic cannot
    // overflow before the range test at the end.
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

// The guess counts only when it resembles one of the aliases.
bool resemblesAlias(const std::string& guess, const std::vector<std::string>& aliases) {
    const std::string simpleGuess = simplifyText(guess);
    return std::any_of(aliases.begin(), aliases.end(), [&](const std::string& alias) {
        const std::string simpleAlias = simplifyText(alias);
        return contains(simpleGuess, simpleAlias) || contains(simpleAlias, simpleGuess);
    });
}

bool isKeyOf(const LoadedTable& table, const std::string& key) { return table.columnIndex(key).has_value(); }

}  // namespace

std::string simplifyText(std::string_view text) {
    // Trimming first would change nothing: every trimmed character is removed.
    return lowerAsciiLettersAndDigits(text);
}

// Index-like keys are sorted through pointers into the argument, then a second pass appends the
// others: "10", "b", "2" come out as "2", "10", "b".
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

std::string guessColumn(const LoadedTable& table, std::string_view preferredAlias,
                        const std::vector<std::string>& aliases) {
    if (table.rowCount() == 0) return {};
    const std::vector<std::string> keys = orderColumnKeys(table.keys());
    std::vector<std::string> simpleKeys;
    simpleKeys.reserve(keys.size());
    for (const auto& key : keys) simpleKeys.push_back(simplifyText(key));

    const std::string preferred = simplifyText(preferredAlias);
    // Every column gets the exact test before containment starts: with the preferred alias "date"
    // and the keys "Order Date" and "Date", containment alone would stop at "Order Date".
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (simpleKeys[i] == preferred) return keys[i];

    std::vector<std::string> candidates{preferred};
    for (const auto& alias : aliases) candidates.push_back(simplifyText(alias));
    for (const auto& candidate : candidates)
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (contains(simpleKeys[i], candidate) || contains(candidate, simpleKeys[i])) return keys[i];
    return {};
}

void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values) {
    for (const auto& option : options) {
        if (option.kind != OptionKind::column) continue;
        const auto found = tables.find(option.slot);
        if (found == tables.end() || !found->second) continue;
        const LoadedTable& table = *found->second;
        std::string& value = values[option.id];
        if (isKeyOf(table, value)) continue;
        if (option.aliases.empty()) {
            value.clear();
            continue;
        }
        const std::string guess = guessColumn(table, option.aliases.front(), option.aliases);
        const bool accepted = isKeyOf(table, guess) && resemblesAlias(guess, option.aliases);
        // A required option takes even a guess that was not accepted, which is "" when guessColumn
        // found nothing; only an optional one is cleared for lack of resemblance.
        value = !accepted && option.optional ? std::string() : guess;
    }
}

}  // namespace tallyrise
