#pragma once
// Small files that once made a load take gigabytes or minutes: a workbook
// that repeats one huge shared string, elements nested where a workbook
// never nests them, rows that end far to the right, millions of empty shared
// strings, and a delimited file of short rows under a wide header. The tests
// check what each gives; write_hostile_inputs writes them out so the tool's
// time and memory on them can be measured from outside.

#include <cstddef>
#include <string>
#include <vector>

namespace tallyrise::test {

struct HostileInput {
    std::string name;      // a file name, with the format's extension
    std::string bytes;
    std::string expected;  // the load's error message, or "" when it gives a table
    std::size_t rows = 0;  // the table's data rows and columns
    std::size_t columns = 0;
};

// Every input; the large ones take a second or so to build.
std::vector<HostileInput> hostileInputs();

// A workbook whose one shared string of `length` characters is referenced
// by the header and by `references` data rows.
std::string workbookRepeatingOneString(std::size_t length, int references);

// A workbook whose sheet has `rows` rows, each with a cell in column A and
// one in column XFD.
std::string workbookOfWideRows(int rows);

// `depth` elements nested in each other in a sheet or in the shared strings.
std::string workbookOfNestedRows(int depth);
std::string workbookOfNestedCells(int depth);
std::string workbookOfNestedStrings(int depth);
// `depth` inline-string cells nested in each other, each holding `length`
// characters.
std::string workbookOfNestedInlineCells(int depth, std::size_t length);

// A workbook whose one row holds `count` empty cells: a tree of
// millions of tiny elements.
std::string workbookOfEmptyCells(int count);

// A workbook with `count` empty shared strings and a two-row sheet.
std::string workbookOfEmptyStrings(int count);

// `columns` headers, then `rows` rows of three cells.
std::string shortRowsUnderWideHeader(int columns, int rows);

}  // namespace tallyrise::test
