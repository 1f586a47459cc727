#pragma once
// Guessing which column holds what, from the column keys of a loaded table.

#include <string>
#include <string_view>
#include <vector>

#include "intake/loaded_table.hpp"
#include "tool/tool_types.hpp"

namespace tallyrise {

// Trimmed, lower-cased (full Unicode), and every run of characters outside
// a-z and 0-9 removed: "Customer ID" gives "customerid", "Montant (€)"
// gives "montant".
std::string simplifyText(std::string_view text);

// Keys that look like array indices (0, or 1 to 10 digits without a leading
// zero, below 4294967295) first, by numeric value; the rest in file order.
std::vector<std::string> orderColumnKeys(const std::vector<std::string>& keys);

// The key that best matches the aliases: an exact pass on the preferred alias,
// then a containment pass with the aliases as the outer loop, so an earlier
// alias beats an earlier column. "" when none matches or the table has no rows.
std::string guessColumn(const LoadedTable& table, std::string_view preferredAlias,
                        const std::vector<std::string>& aliases);

// Fills every column option with its best column, in the options' order. An option whose value still names a column of its slot's
// table keeps it; an option without a table is left alone; a guess counts
// only when it resembles an alias, and an optional option without an
// accepted guess becomes "" (no column).
void autoMapOptionValues(const std::vector<ToolOption>& options, const TableMap& tables, OptionValues& values);

}  // namespace tallyrise
