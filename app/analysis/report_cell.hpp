#pragma once
// One value of a report table or card, kept as what it is (an amount, a
// share, a count, a month) so that charts, sorting and alignment read the
// number itself. cellText() writes it as every output shows it; that is the
// only place a cell becomes text.
//
//   kind      number        text written
//   money     amount        two decimals, "," thousands: "-1,234.50"
//   ratio     ratio         as money: the quick ratio 1.5 gives "1.50"
//   percent   ratio         ratio x 100 with `decimals`, then "%": "15.5%"
//   count     count         plain digits: "1234"
//   month     -             the month key as given: "2026-06"
//   text      -             as given
//   empty     -             "" (a month not reached, growth without a base)
//
// A number that is not finite, and a share without a base, write "-": a
// figure that cannot be given.

#include <cstddef>
#include <limits>
#include <string>

#include "analysis/number_style.hpp"

namespace tallyrise {

// The number of a figure that cannot be given (no customers to share the MRR).
inline constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

enum class CellKind { empty, text, month, count, money, ratio, percent };

struct Cell {
    CellKind kind = CellKind::empty;
    double number = 0;  // the amount, ratio or count; NaN when the figure cannot be given
    std::string text;   // the month key or the text
    int decimals = 1;   // of a percent

    static Cell money(double amount) { return {CellKind::money, amount, {}, 2}; }
    static Cell ratio(double value) { return {CellKind::ratio, value, {}, 2}; }
    static Cell percent(double ratio, int decimals = 1) { return {CellKind::percent, ratio, {}, decimals}; }
    static Cell count(std::size_t n) { return {CellKind::count, double(n), {}, 0}; }
    static Cell month(std::string key) { return {CellKind::month, 0, std::move(key), 0}; }
    static Cell plain(std::string text) { return {CellKind::text, 0, std::move(text), 0}; }
    static Cell empty() { return {}; }
    // A share of nothing: part / base is not given when the base is zero.
    static Cell share(double part, double base, int decimals = 1);

    // Two figures that cannot be given are the same figure, "-".
    bool operator==(const Cell& other) const;
};

// The cell as the outputs write it (the table above).
std::string cellText(const Cell& cell);
// The same with the numbers in an interface language's style ("9.960,00",
// "40,9 %"); the default style gives cellText(cell). Months, texts and
// counts read the same in every style.
std::string cellText(const Cell& cell, const NumberStyle& style);

// Whether the cell holds a figure (money, ratio, percent or count) that can be
// given: what views align, sort and draw as a number.
bool isFigure(const Cell& cell);

// A figure's number rounded as its text shows it (a percent as its ratio:
// "59.6%" gives 0.596), so that a chart or a heat colour agrees with the
// figure next to it; 0 for a cell that is no figure.
double shownNumber(const Cell& cell);

}  // namespace tallyrise
