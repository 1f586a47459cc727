/*
 * Checks how a report cell turns its kind and value into text, whether it counts as a figure, and
 * which number is read back from it. A table runs one cell of each sort through cellText, isFigure
 * and shownNumber, so the three are held to agree on the same cell. A second test covers when two
 * cells are equal.
 */
#include "analysis/report_cell.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tallyrise {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each kind of cell as every output writes it, whether views treat it as a
// figure, and the number a chart or heat colour reads from it.
TEST(ReportCell, EachKindWritesItsTextOnce) {
    struct Case {
        const char* name;
        Cell cell;
        const char* text;
        bool figure;
        double shown;
    };
    // The last column is the number as shown, not as stored: 0.15486 is written 15.5% and so reads
    // 0.155, and money of 0.125 reads 0.13. Cells that are not figures read 0, whether they hold a
    // dash, a month or text such as "42".
    const Case cases[] = {
        {"money groups thousands", Cell::money(1234567.5), "1,234,567.50", true, 1234567.5},
        {"money rounds half away", Cell::money(0.125), "0.13", true, 0.13},
        {"a loss keeps its minus", Cell::money(-50), "-50.00", true, -50},
        {"noise below a cent has no minus", Cell::money(-1e-17), "0.00", true, 0},
        {"money not finite", Cell::money(kInfinity), "-", false, 0},
        {"ratio is written as a plain number", Cell::ratio(1.5), "1.50", true, 1.5},
        {"ratio without lost MRR", Cell::ratio(kNotGiven), "-", false, 0},
        {"percent with one decimal", Cell::percent(0.15486), "15.5%", true, 0.155},
        {"percent below zero", Cell::percent(-0.0786), "-7.9%", true, -0.079},
        {"percent noise has no minus", Cell::percent(-0.0004), "0.0%", true, 0},
        {"cohort share, whole percent", Cell::percent(0.596, 0), "60%", true, 0.6},
        {"percent not finite", Cell::percent(kInfinity), "-", false, 0},
        {"share of nothing", Cell::share(3, 0), "-", false, 0},
        {"share of a base", Cell::share(1, 4), "25.0%", true, 0.25},
        {"count, no grouping", Cell::count(199998), "199998", true, 199998},
        {"month", Cell::month("2026-06"), "2026-06", false, 0},
        {"text that looks like a number", Cell::plain("42"), "42", false, 0},
        {"empty", Cell::empty(), "", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellText(c.cell), c.text) << c.name;
        EXPECT_EQ(isFigure(c.cell), c.figure) << c.name;
        EXPECT_DOUBLE_EQ(shownNumber(c.cell), c.shown) << c.name;
    }
}

TEST(ReportCell, FiguresThatCannotBeGivenAreEqual) {
    EXPECT_EQ(Cell::ratio(kNotGiven), Cell::ratio(kNotGiven));
    // Both cells are written as a dash, yet their kinds keep them apart. The number of decimals
    // counts too, as it changes the text: 50% against 50.0%.
    EXPECT_NE(Cell::ratio(kNotGiven), Cell::money(kNotGiven));
    EXPECT_NE(Cell::percent(0.5, 0), Cell::percent(0.5, 1));
}

}  // namespace
}  // namespace tallyrise
