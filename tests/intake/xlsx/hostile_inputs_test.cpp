// Each hostile input ends with its clear message or the table it holds;
// its time and memory are measured from outside with write_hostile_inputs.
#include <gtest/gtest.h>

#include "archive_builders.hpp"
#include "hostile_inputs.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

TEST(HostileInputs, EndWithAMessageOrTheirTable) {
    for (const test::HostileInput& input : test::hostileInputs()) {
        SCOPED_TRACE(input.name);
        try {
            const LoadedTable table = loadTableFile(input.bytes, input.name, kUserFileMaxBytes);
            EXPECT_EQ(input.expected, "");
            EXPECT_EQ(table.rowCount(), input.rows);
            EXPECT_EQ(table.columnCount(), input.columns);
        } catch (const FileReadError& error) {
            EXPECT_EQ(error.what(), input.expected);
        }
    }
}

TEST(HostileInputs, WideRowsAreATableWithoutPadding) {
    const LoadedTable table = loadTableFile(test::workbookOfWideRows(1'830), "wide.xlsx");
    ASSERT_EQ(table.columnCount(), 16'384u);
    ASSERT_EQ(table.rowCount(), 1'829u);
    EXPECT_EQ(table.keys()[16'383], "2");
    EXPECT_EQ(table.cell(1'828, 0), "1");
    EXPECT_EQ(table.cell(1'828, 1), "");
    EXPECT_EQ(table.cell(1'828, 16'382), "");
    EXPECT_EQ(table.cell(1'828, 16'383), "2");
}

TEST(HostileInputs, ShortRowsUnderAWideHeaderLoad) {
    const LoadedTable table = loadTableFile(test::shortRowsUnderWideHeader(200, 150'001), "short.csv",
                                            kUserFileMaxBytes);
    ASSERT_EQ(table.columnCount(), 200u);
    ASSERT_EQ(table.rowCount(), 150'001u);
    EXPECT_EQ(table.cell(150'000, 2), "100");
    EXPECT_EQ(table.cell(150'000, 3), "");
    EXPECT_EQ(table.cell(150'000, 199), "");
}

// The text a table may hold is counted while the sheet is read, and a
// header is refused before its text is copied.
TEST(HostileInputs, TextBudgetCountsEveryCopyOfASharedString) {
    // 8 copies of 16 MB fit; the 9th passes 128 MiB.
    EXPECT_EQ(loadTableFile(test::workbookRepeatingOneString(16'000'000, 7), "s.xlsx").rowCount(), 7u);
    const std::string tooMuch = "The file's cells hold more than 128 MB of text.";
    try {
        loadTableFile(test::workbookRepeatingOneString(16'000'000, 8), "s.xlsx");
        ADD_FAILURE() << "loaded";
    } catch (const FileReadError& error) {
        EXPECT_EQ(error.what(), tooMuch);
    }
    std::string header;
    for (int i = 0; i < 9; ++i) header += "<c t=\"s\"><v>0</v></c>";
    const std::string wideHeader = test::workbookWithSheet(
        "<worksheet><sheetData><row>" + header + "</row><row><c><v>1</v></c></row></sheetData></worksheet>",
        "<sst><si><t>" + std::string(16'000'000, 'h') + "</t></si></sst>");
    try {
        loadTableFile(wideHeader, "h.xlsx");
        ADD_FAILURE() << "loaded";
    } catch (const FileReadError& error) {
        EXPECT_EQ(error.what(), tooMuch);
    }
}

}  // namespace
}  // namespace tallyrise
