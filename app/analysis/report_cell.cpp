/*
 * Turns typed figures into text and into the rounded number that goes with that text. A percent
 * stays a ratio inside the cell, so the factor 100 comes in only when it is tested, written or
 * rounded. shownNumber() asks isFigure() first, so a NaN or infinite number never reaches the
 * rounding.
 */
#include "analysis/report_cell.hpp"

#include <charconv>
#include <cmath>

#include "analysis/number_format.hpp"

namespace tallyrise {

Cell Cell::share(double part, double base, int decimals) {
    return percent(base != 0 ? part / base : kNotGiven, decimals);
}

bool Cell::operator==(const Cell& other) const {
    // NaN is unequal even to itself, so without the second test two cells made with kNotGiven
    // would differ.
    const bool sameNumber = number == other.number || (std::isnan(number) && std::isnan(other.number));
    return kind == other.kind && sameNumber && text == other.text && decimals == other.decimals;
}

std::string cellText(const Cell& cell, const NumberStyle& style) {
    switch (cell.kind) {
    case CellKind::empty: return {};
    case CellKind::text:
    case CellKind::month: return cell.text;
    case CellKind::count: return std::isfinite(cell.number) ? std::to_string(std::size_t(cell.number)) : "-";
    case CellKind::money:
    case CellKind::ratio: return formatMoney(cell.number, style);
    case CellKind::percent: return formatPercent(cell.number, cell.decimals, style);
    }
    return {};
}

std::string cellText(const Cell& cell) { return cellText(cell, NumberStyle{}); }

bool isFigure(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::count:
    case CellKind::money:
    case CellKind::ratio: return std::isfinite(cell.number);
    // A percent is shown times 100, and a finite ratio can overflow there: 1e307 becomes infinity.
    case CellKind::percent: return std::isfinite(cell.number * 100);
    default: return false;
    }
}

namespace {

// The double nearest to the decimal that formatFixed writes.
double roundedAt(double value, int decimals) {
    const std::string digits = formatFixed(value, decimals);
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed);
    return rounded;
}

}  // namespace

double shownNumber(const Cell& cell) {
    if (!isFigure(cell)) return 0;
    switch (cell.kind) {
    case CellKind::money:
    case CellKind::ratio: return roundedAt(cell.number, 2);
    // With one decimal, 0.5957 becomes 59.57, is rounded to 59.6 and returns as 0.596.
    case CellKind::percent: return roundedAt(cell.number * 100, cell.decimals) / 100;
    default: return cell.number;
    }
}

}  // namespace tallyrise
