#include "analysis/column_mapping.hpp"

// Placeholder until the column matching lands.
namespace tallyrise {
std::string simplifyText(std::string_view text) { return std::string(text); }
std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys) { return keys; }
std::string guessColumn(const LoadedTable&, std::string_view, const std::vector<std::string>&) {
    return {};
}
}  // namespace tallyrise
