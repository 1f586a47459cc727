#pragma once
// The fixed-decimal writing of report numbers: money with thousands
// separators, percentages, growth and cohort shares.
//
// Rounding is half away from zero on the exact value of the double: 0.125
// gives 0.13, while 1.005, stored slightly below, gives 1.00. The digits are
// written out in full at any magnitude (1e21 gives 1,000,000,000,000,000,000,000.00),
// never in scientific notation. A value that rounds to zero shows no minus
// sign (floating-point noise such as -1e-17 is not a loss). A value that is
// not finite (a sum past the largest double, 0/0) writes "-", as a figure
// that cannot be given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/number_style.hpp"

namespace tallyrise {

// The value with exactly `decimals` decimals (0 to 17), "-" when it is negative,
// no grouping: -7.86 with 1 gives "-7.9"; -0.04 with 1 gives "0.0".
std::string formatFixed(double value, int decimals);

// The same with the style's decimal mark and minus: -7.86 with 1 in German
// gives "-7,9".
std::string formatFixed(double value, int decimals, const NumberStyle& style);

// Two decimals, "," between groups of three digits, "-" for a negative
// amount (never for zero): 9960 gives "9,960.00".
std::string formatMoney(double value);
// Two decimals in the style: 9960 gives "9.960,00" in German.
std::string formatMoney(double value, const NumberStyle& style);

// The amount in whole cents as formatMoney shows it (0.125 gives 13);
// nothing when it is not finite or beyond a 64-bit count of cents.
std::optional<std::int64_t> moneyCents(double value);
// A count with "," between groups of three digits: 199998 gives "199,998".
std::string formatCount(std::size_t count);
std::string formatCount(std::size_t count, const NumberStyle& style);

// ratio x 100 with the given decimals, followed by "%": 0.15486 gives "15.5%";
// "-" when ratio x 100 is not finite.
std::string formatPercent(double ratio, int decimals = 1);
// The same in the style: 0.409 gives "40,9 %" in German, "%40,9" in Turkish.
std::string formatPercent(double ratio, int decimals, const NumberStyle& style);

}  // namespace tallyrise
