/*
 * Runs findHeaderRow over short texts with and without title lines, and holds both halves of its
 * answer, the lines skipped and the byte offset, to the same line count.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/header_row.hpp"

namespace tallyrise {
namespace {

TEST(FindHeaderRow, SkipsTitleLinesAboveTheHeaderOnly) {
    const struct {
        const char* name;
        std::string text;
        // 0 also stands for blank lines before the header: they are left for the reader to drop,
        // and the offset stays 0.
        std::size_t lines;  // above the header; the header starts after them
    } cases[] = {
        {"a header on the first line", "customer,date,amount\nacme,2026-01-05,10", 0},
        {"a title, a period and a blank line", "Payments\nFrom 2026-01-01\n\nClient,Amount,Method\nacme,10,card", 3},
        {"a title padded with delimiters", "Report;;\nKunde;Datum;Betrag\nacme;05.01.2026;10", 1},
        {"blank lines before the header are no title", "\n\ncustomer,date\nacme,2026-01-05", 0},
        {"a file of one column", "customer\nacme\nbolt", 0},
        {"rows of numbers are not headers", "Totals\n1,2,3\n4,5,6", 0},
        {"a header needs a data row under it", "Title\nA,B\nonly one", 0},
        {"a title longer than a line can be", "Title\n" + std::string(kMaxHeaderSearchLineBytes + 1, ',') + "\na,b", 0},
        {"quoted names", "Export\n\"Client, Name\",\"Amount\"\n\"acme\",\"10\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeaderRowStart start = findHeaderRow(c.text);
        EXPECT_EQ(start.lines, c.lines);
        std::size_t offset = 0;
        // Steps past one line feed per skipped line. For "Payments", "From 2026-01-01" and a blank
        // line the offset goes 9, 25, 26, which is where "Client" starts.
        for (std::size_t line = 0; line < c.lines; ++line) offset = c.text.find('\n', offset) + 1;
        EXPECT_EQ(start.offset, offset);
    }
}

}  // namespace
}  // namespace tallyrise
