#pragma once
// Reading a money amount from the text of one cell.

#include <optional>
#include <string_view>

namespace tallyrise {

// Reads exports of any country: currency symbols, codes, letters and spaces
// are dropped; a text wholly in parentheses is negative; with both "," and "."
// the commas are thousands separators; a lone "," is the decimal point only
// when exactly two characters follow it. The number is the longest prefix of
// the form [+-]?(digits[.digits] | .digits); anything after it is ignored.
// Returns nothing when there is no such prefix or the value is not finite.
// Never throws; allocates only for cells longer than a short string.
std::optional<double> parseAmount(std::string_view text);

namespace detail {
// The same by the general steps alone (clean-up, commas, prefix, value),
// which parseAmount skips for most cells; the fuzz target holds the two equal.
std::optional<double> parseAmountInGeneral(std::string_view text);
}  // namespace detail

}  // namespace tallyrise
