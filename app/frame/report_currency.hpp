#pragma once
// The one currency of a file's amounts, for the data check's line under the
// cards: the value every row of the amount's currency column holds. The data
// check itself lists the currencies only when there are several.

#include <string>

#include "intake/loaded_table.hpp"

namespace tallyrise {

// Empty without a currency column for the amount, when the column holds more
// than one value, or when its value is too long to be a currency code.
std::string soleCurrency(const LoadedTable& table, const std::string& amountKey);

}  // namespace tallyrise
