#include "frame/report_currency.hpp"

#include "analysis/column_roles.hpp"

namespace tallyrise {
namespace {

// Longer than any code or symbol a billing system writes: not a currency.
constexpr std::size_t kLongestCurrency = 8;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string soleCurrency(const LoadedTable& table, const std::string& amountKey) {
    const std::optional<std::size_t> amount = table.columnIndex(amountKey);
    if (!amount) return {};
    const std::optional<std::size_t> column = currencyColumnFor(table, *amount);
    if (!column) return {};
    std::string_view sole;
    // Stops at the second value, so a column of many stays one comparison a row.
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const std::string_view value = trimmed(table.cell(row, *column));
        if (value.empty()) continue;
        if (value.size() > kLongestCurrency) return {};
        if (sole.empty())
            sole = value;
        else if (value != sole)
            return {};
    }
    return std::string(sole);
}

}  // namespace tallyrise
