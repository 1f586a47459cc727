// Figures as the views and the printable report show them: a true minus on
// figures only, and which columns line up as figures.
#include <gtest/gtest.h>

#include <limits>

#include "report/figure_display.hpp"

using namespace tallyrise;

namespace {

TEST(FigureForDisplay, TrueMinusOnFiguresOnly) {
    const std::pair<Cell, std::string_view> cases[] = {
        {Cell::percent(-0.079), "\xE2\x88\x92" "7.9%"},
        {Cell::money(-50), "\xE2\x88\x92" "50.00"},
        {Cell::ratio(-1.5), "\xE2\x88\x92" "1.50"},
        {Cell::percent(0.431), "43.1%"},
        {Cell::money(kNotGiven), "-"},  // the card's "no value" mark
        {Cell::plain("-acme"), "-acme"},
        {Cell::plain("-3"), "-3"},  // text that looks like a number stays text
        {Cell::month("2026-06"), "2026-06"},
        {Cell::empty(), ""},
    };
    for (const auto& [cell, shown] : cases) EXPECT_EQ(figureForDisplay(cell), shown) << cellText(cell);
}

TEST(FigureColumns, EveryFilledCellOfTheListedRowsIsAFigure) {
    ResultTable table{TableId::cohortRetention,
                      "Cohort retention",
                      {{"cohort", "Cohort"}, {"customers", "Customers"}, {"m1", "M1"}, {"m2", "M2"}},
                      {{Cell::month("2026-01"), Cell::count(2), Cell::percent(1, 0), Cell::empty()},
                       {Cell::month("2026-02"), Cell::count(1), Cell::empty(), Cell::empty()}}};
    // A column still all blank lines up with the figures beside it.
    EXPECT_EQ(figureColumns(table, 2), (std::vector<bool>{false, true, true, true}));
    // A figure that cannot be given ("-") is no figure: its column is text,
    // unless the row holding it is not listed.
    table.rows[1][1] = Cell::ratio(kNotGiven);
    EXPECT_EQ(figureColumns(table, 2), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(figureColumns(table, 1), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(figureColumns(table, 0), (std::vector<bool>(4, false)));
}

}  // namespace
