#pragma once
// Reading back the numbers a report writes as text, for the views that draw
// or align them: money as formatMoney writes it ("-1,234.50"), percentages as
// formatPercent writes them ("-7.9%", "100%") and whole counts ("42"). Only
// those exact forms are accepted, so a cell that merely starts with a digit
// (a month "2026-06", a customer "42 Ltd") is not taken for a number.
// Pure functions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

// The amount of a money text: an optional "-", digits grouped by "," in
// threes, "." and exactly two decimals. Nothing otherwise.
std::optional<double> parseMoneyText(std::string_view text);

// The ratio of a percentage text (an optional "-", digits, optionally "."
// and digits, then "%"): "15.5%" gives 0.155. Nothing otherwise.
std::optional<double> parsePercentText(std::string_view text);

// Whether the text is money, a percentage or a whole count (digits with an
// optional "-") as above.
bool isNumberText(std::string_view text);

// The number text for reading: a leading "-" becomes the minus sign U+2212,
// which is as wide as "+" and does not break from its digits. Other text is
// returned unchanged.
std::string numberForDisplay(std::string_view text);

}  // namespace tallyrise
