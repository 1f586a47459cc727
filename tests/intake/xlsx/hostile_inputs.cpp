/*
 * Generates inputs that are extreme in one respect each: repeated references, nesting depth, row
 * width or number of elements. The workbook builders repeat a short piece of XML and pass it to
 * workbookWithSheet, which deflates it, so the repetition packs down well. hostileInputs() pairs
 * each input with the error message or table size that loading it should give.
 */
#include "hostile_inputs.hpp"

#include "archive_builders.hpp"

namespace tallyrise::test {
namespace {

// Compared with the load's error text in full, so a change of wording there has to be made here
// too.
constexpr const char* kInvalidSheet = "The XLSX file contains invalid first worksheet.";
constexpr const char* kInvalidStrings = "The XLSX file contains invalid shared strings.";
constexpr const char* kTooMuchText = "The file's cells hold more than 128 MB of text.";

std::string sheet(const std::string& rows) {
    return "<worksheet><sheetData>" + rows + "</sheetData></worksheet>";
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

}  // namespace

// The extra reference is the header row. With 16,000,000 characters and 200 references, a string
// stored once stands for 201 copies, about 3.2 GB of text.
std::string workbookRepeatingOneString(std::size_t length, int references) {
    const std::string sharedStrings = "<sst><si><t>" + std::string(length, 'x') + "</t></si></sst>";
    const std::string reference = "<row><c t=\"s\"><v>0</v></c></row>";
    return workbookWithSheet(sheet(repeated(reference, references + 1)), sharedStrings);
}

// XFD is column 24 * 676 + 6 * 26 + 4 = 16,384, so two cells span the full width and a reader that
// pads rows would fill in 16,382 more.
std::string workbookOfWideRows(int rows) {
    return workbookWithSheet(sheet(repeated("<row><c r=\"A1\"><v>1</v></c><c r=\"XFD1\"><v>2</v></c></row>", rows)));
}

// All rows are opened before the first is closed, so the XML stays balanced while reaching depth
// levels.
std::string workbookOfNestedRows(int depth) {
    return workbookWithSheet(sheet(repeated("<row><c><v>1</v></c>", depth) + repeated("</row>", depth)));
}

std::string workbookOfNestedCells(int depth) {
    return workbookWithSheet(sheet("<row>" + repeated("<c><v>1</v>", depth) + repeated("</c>", depth) + "</row>"));
}

std::string workbookOfNestedStrings(int depth) {
    return workbookWithSheet(sheet("<row><c t=\"s\"><v>0</v></c></row><row><c t=\"s\"><v>0</v></c></row>"),
                             "<sst>" + repeated("<si><t>s</t>", depth) + repeated("</si>", depth) + "</sst>");
}

// The text itself is depth * length, 32 million characters for 16,000 and 2,000. Collecting all
// the text beneath each cell would instead visit about 256 billion, as the outer cells contain the
// inner ones.
std::string workbookOfNestedInlineCells(int depth, std::size_t length) {
    const std::string cell = "<c t=\"inlineStr\"><is><t>" + std::string(length, 'y') + "</t></is>";
    return workbookWithSheet(sheet("<row>" + repeated(cell, depth) + repeated("</c>", depth) + "</row>"));
}

std::string workbookOfEmptyCells(int count) {
    return workbookWithSheet(sheet("<row><c><v>h</v></c>" + repeated("<c/>", count) + "</row><row><c><v>1</v></c></row>"));
}

// The sheet refers to string 0 alone; the others matter only for what a reader spends on each
// string.
std::string workbookOfEmptyStrings(int count) {
    return workbookWithSheet(sheet("<row><c><v>h</v></c></row><row><c t=\"s\"><v>0</v></c><c><v>1</v></c></row>"),
                             "<sst>" + repeated("<si/>", count) + "</sst>");
}

// With 200 columns and 150,001 rows, 197 cells are absent from each row; padding them would add
// 29,550,197 empty cells.
std::string shortRowsUnderWideHeader(int columns, int rows) {
    std::string text;
    for (int c = 0; c < columns; ++c) text += (c == 0 ? "h" : ",h") + std::to_string(c);
    text += '\n';
    text += repeated("cus_1,2026-01-05,100\n", rows);
    return text;
}

std::vector<HostileInput> hostileInputs() {
    // Row counts leave out the header: 1,830 wide rows give 1,829 data rows, while the delimited
    // file writes its header separately and keeps all 150,001.
    return {
        {"shared-string-200.xlsx", workbookRepeatingOneString(16'000'000, 200), kTooMuchText},
        {"shared-string-1000.xlsx", workbookRepeatingOneString(16'000'000, 1'000), kTooMuchText},
        {"nested-inline-cells.xlsx", workbookOfNestedInlineCells(16'000, 2'000), kInvalidSheet},
        {"nested-rows-30000.xlsx", workbookOfNestedRows(30'000), kInvalidSheet},
        {"nested-rows-100000.xlsx", workbookOfNestedRows(100'000), kInvalidSheet},
        {"nested-cells-30000.xlsx", workbookOfNestedCells(30'000), kInvalidSheet},
        {"nested-cells-100000.xlsx", workbookOfNestedCells(100'000), kInvalidSheet},
        {"nested-strings-30000.xlsx", workbookOfNestedStrings(30'000), kInvalidStrings},
        {"nested-strings-100000.xlsx", workbookOfNestedStrings(100'000), kInvalidStrings},
        {"wide-rows.xlsx", workbookOfWideRows(1'830), "", 1'829, 16'384},
        {"empty-cells.xlsx", workbookOfEmptyCells(8'000'000), "This XLSX file is too large to open safely."},
        {"empty-strings.xlsx", workbookOfEmptyStrings(6'000'000), "", 1, 1},
        {"short-rows.csv", shortRowsUnderWideHeader(200, 150'001), "", 150'001, 200},
    };
}

}  // namespace tallyrise::test
