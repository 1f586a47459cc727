// Reading a large sheet a batch of rows at a time must give exactly what
// reading it whole gives, whatever the text around the cut points holds.
#include <gtest/gtest.h>

#include <string>

#include "archive_builders.hpp"
#include "intake/xlsx_reader.hpp"
#include "intake/xlsx_sheet_batches.hpp"

namespace tallyrise {
namespace {

TEST(SheetCut, ProposesRowBoundariesInsideSheetData) {
    const std::string text = "<x:worksheet><x:sheetData a=\"b>\">"
                             "<x:row><x:c/></x:row><x:row><x:c/></x:row ><x:row/></x:sheetData></x:worksheet>";
    const std::optional<SheetCut> cut = cutSheet(text, 5);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->skeleton, "<x:worksheet><x:sheetData a=\"b>\"></x:sheetData></x:worksheet>");
    EXPECT_EQ(cut->skeleton.substr(cut->sheetDataName, 11), "x:sheetData");
    ASSERT_EQ(cut->batches.size(), 3u);
    EXPECT_EQ(cut->batches[0], "<x:row><x:c/></x:row>");
    EXPECT_EQ(cut->batches[1], "<x:row><x:c/></x:row >");
    EXPECT_EQ(cut->batches[2], "<x:row/>");
    EXPECT_FALSE(cutSheet("<worksheet><sheetData/></worksheet>", 5));
    EXPECT_FALSE(cutSheet("<worksheet><mysheetData></mysheetData></worksheet>", 5));
}

// Rows of one inline-string cell each, "r0", "r1", ...; `trap` goes into
// every row's second cell.
std::string rowsXml(int count, const std::string& trap) {
    std::string xml;
    for (int i = 0; i < count; ++i)
        xml += "<row><c t=\"inlineStr\"><is><t>r" + std::to_string(i) + "</t></is></c>" + trap + "</row>";
    return xml;
}

RawRows expectedRows(int count, const std::string& second) {
    RawRows rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({"r" + std::to_string(i)});
        if (!second.empty()) rows.back().push_back(second);
    }
    return rows;
}

TEST(SheetBatches, LargeSheetsReadAsIfWhole) {
    constexpr int kRows = 40'000;  // about 2.5 MiB: several batches
    struct Case {
        const char* what;
        std::string trap;
        std::string second;
    };
    const Case cases[] = {
        {"plain", "", ""},
        {"end tag in CDATA", "<c><v><![CDATA[</row>]]></v></c>", "</row>"},
        {"end tag in a comment", "<!-- </row> --><c><v>x</v></c>", "x"},
        {"end tag in an attribute", "<c r=\"B1\" note=\"</row>\"><v>y</v></c>", "y"},
        {"end tag in a processing instruction", "<?pi </row>?><c><v>z</v></c>", "z"},
    };
    for (const Case& c : cases) {
        const std::string sheet = "<worksheet><!-- <sheetData> --><sheetData>" + rowsXml(kRows, c.trap) +
                                  "</sheetData><!-- </sheetData> --></worksheet>";
        EXPECT_EQ(readWorkbookRows(test::workbookWithSheet(sheet)).rows, expectedRows(kRows, c.second)) << c.what;
    }
}

TEST(SheetBatches, RowsOutsideSheetDataAreNotRead) {
    const std::string sheet = "<worksheet><row><c><v>before</v></c></row><sheetData>" + rowsXml(30'000, "") +
                              "</sheetData><row><c><v>after</v></c></row></worksheet>";
    EXPECT_EQ(readWorkbookRows(test::workbookWithSheet(sheet)).rows, expectedRows(30'000, ""));
}

std::string invalidSheetError(const std::string& sheet) {
    try {
        readWorkbookRows(test::workbookWithSheet(sheet));
    } catch (const FileReadError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(SheetBatches, NestedRowsAndDefectsAfterTheFirstBatch) {
    const std::string invalid = "The XLSX file contains invalid first worksheet.";
    // A nested row far into the sheet, where the cut of batches may fall
    // inside it or around it.
    const std::string nested = "<row><c><v>outer</v></c><x><row><c><v>inner</v></c></row></x></row>";
    for (const std::string& after : {std::string(), rowsXml(20'000, "")})
        EXPECT_EQ(invalidSheetError("<worksheet><sheetData>" + rowsXml(20'000, "") + nested + after +
                                    "</sheetData></worksheet>"),
                  invalid);

    std::string broken = "<worksheet><sheetData>" + rowsXml(30'000, "") + "<row><c></row>" +
                         rowsXml(10, "") + "</sheetData></worksheet>";
    EXPECT_EQ(invalidSheetError(broken), invalid);
}

// Shared strings are read a batch at a time as well: empty-element strings
// and millions of them give what reading them whole gives.
TEST(SheetBatches, SharedStringsInBatches) {
    std::string strings = "<sst>";
    std::string row = "<row>";
    for (int i = 0; i < 200'000; ++i) strings += i % 2 == 0 ? "<si/>" : "<si><t>s" + std::to_string(i) + "</t></si>";
    strings += "</sst>";
    for (const int index : {0, 1, 99'999, 199'999, 200'000})
        row += "<c t=\"s\"><v>" + std::to_string(index) + "</v></c>";
    row += "</row>";
    const RawRows rows =
        readWorkbookRows(test::workbookWithSheet("<worksheet><sheetData>" + row + "</sheetData></worksheet>", strings))
            .rows;
    EXPECT_EQ(rows, (RawRows{{"", "s1", "s99999", "s199999", ""}}));
}

}  // namespace
}  // namespace tallyrise
