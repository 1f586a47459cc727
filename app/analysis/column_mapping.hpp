#pragma once
// Guessing which column holds what, from the column keys of a loaded table.

#include <string>
#include <string_view>
#include <vector>

#include "intake/loaded_table.hpp"

namespace tallyrise {

// Trimmed, lower-cased, and every run of characters outside a-z and 0-9 removed.
std::string simplifyText(std::string_view text);

// Keys that look like array indices first, by numeric value; the rest in file order.
std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys);

// The key that best matches the aliases: an exact pass on the preferred alias,
// then a containment pass with the aliases as the outer loop. "" when none
// matches or the table has no rows.
std::string guessColumn(const LoadedTable& table, std::string_view preferredAlias,
                        const std::vector<std::string>& aliases);

}  // namespace tallyrise
