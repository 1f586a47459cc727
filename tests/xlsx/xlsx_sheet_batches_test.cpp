// Reading a large sheet a batch of rows at a time must give exactly what
// reading it whole gives, whatever the text around the cut points holds.
#include <gtest/gtest.h>

#include <string>

#include "archive_builders.hpp"
#include "intake/xlsx_reader.hpp"
#include "intake/xlsx_sheet_batches.hpp"

namespace tallyrise {
namespace {

// Checks the cutter alone first, then the whole reader. cutSheet splits the text into a skeleton
// without rows and batches of complete rows. The later tests build workbooks in memory and compare
// what readWorkbookRows returns with rows worked out without the reader. They put row and
// sheetData tags where they are no boundaries, place rows outside or inside other elements, and
// break the XML after many good rows.
TEST(SheetCut, ProposesRowBoundariesInsideSheetData) {
    const std::string text = "<x:worksheet><x:sheetData a=\"b>\">"
                             "<x:row><x:c/></x:row><x:row><x:c/></x:row ><x:row/></x:sheetData></x:worksheet>";
    // The size of 5 is shorter than even the 8 characters of <x:row/>, so each row becomes a batch
    // of its own and none is split.
    const std::optional<SheetCut> cut = cutSheet(text, 5);
    ASSERT_TRUE(cut);
    // The > inside the quoted attribute must not end the start tag, or the skeleton would be cut
    // in the wrong place.
    EXPECT_EQ(cut->skeleton, "<x:worksheet><x:sheetData a=\"b>\"></x:sheetData></x:worksheet>");
    // sheetDataName is an offset into the skeleton; the 11 characters from there are the name with
    // its prefix.
    EXPECT_EQ(cut->skeleton.substr(cut->sheetDataName, 11), "x:sheetData");
    ASSERT_EQ(cut->batches.size(), 3u);
    EXPECT_EQ(cut->batches[0], "<x:row><x:c/></x:row>");
    EXPECT_EQ(cut->batches[1], "<x:row><x:c/></x:row >");
    EXPECT_EQ(cut->batches[2], "<x:row/>");
    // Neither text can be cut: the first element is empty, and the second merely ends in the same
    // letters.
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

// An empty `second` stands for rows of one cell, not for a second cell without text.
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
    // Each trap hides </row> where XML does not treat it as a tag. Cutting there would split a row
    // and change the result. Where the text is cell content, as in the CDATA case, it must also
    // come back unchanged.
    const Case cases[] = {
        {"plain", "", ""},
        {"end tag in CDATA", "<c><v><![CDATA[</row>]]></v></c>", "</row>"},
        {"end tag in a comment", "<!-- </row> --><c><v>x</v></c>", "x"},
        {"end tag in an attribute", "<c r=\"B1\" note=\"</row>\"><v>y</v></c>", "y"},
        {"end tag in a processing instruction", "<?pi </row>?><c><v>z</v></c>", "z"},
    };
    for (const Case& c : cases) {
        // The comments hold sheetData tags on both sides of the real element, so a plain text
        // search would find the wrong start or end.
        const std::string sheet = "<worksheet><!-- <sheetData> --><sheetData>" + rowsXml(kRows, c.trap) +
                                  "</sheetData><!-- </sheetData> --></worksheet>";
        EXPECT_EQ(readWorkbookRows(test::workbookWithSheet(sheet)).rows, expectedRows(kRows, c.second)) << c.what;
    }
}

TEST(SheetBatches, RowsOutsideSheetDataKeepTheirPlace) {
    const std::string sheet = "<worksheet><row><c><v>before</v></c></row><sheetData>" + rowsXml(30'000, "") +
                              "</sheetData><row><c><v>after</v></c></row></worksheet>";
    RawRows expected = expectedRows(30'000, "");
    // Rows outside sheetData are read too and keep document order: "before", then r0 to r29999,
    // then "after".
    expected.insert(expected.begin(), {"before"});
    expected.push_back({"after"});
    EXPECT_EQ(readWorkbookRows(test::workbookWithSheet(sheet)).rows, expected);
}

TEST(SheetBatches, NestedRowsAndDefectsAfterTheFirstBatch) {
    const std::string nested = "<x><row><c><v>inner</v></c></row></x>";
    std::string sheet = "<worksheet><sheetData>";
    // Each pass adds two rows, an outer one and one nested inside it, so 20,000 passes give 40,000
    // rows.
    for (int i = 0; i < 20'000; ++i) sheet += "<row><c><v>outer</v></c>" + nested + "</row>";
    sheet += "</sheetData></worksheet>";
    const RawRows rows = readWorkbookRows(test::workbookWithSheet(sheet)).rows;
    ASSERT_EQ(rows.size(), 40'000u);
    // The outer row collects the nested cell as well as its own and comes first; the nested row
    // then follows with its cell alone.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"inner"}));

    // The unclosed cell comes after 30,000 good rows, so rows already read must not turn the
    // defect into a partial result.
    std::string broken = "<worksheet><sheetData>" + rowsXml(30'000, "") + "<row><c></row>" +
                         rowsXml(10, "") + "</sheetData></worksheet>";
    EXPECT_THROW(
        {
            try {
                readWorkbookRows(test::workbookWithSheet(broken));
            } catch (const FileReadError& error) {
                EXPECT_STREQ(error.what(), "The XLSX file contains invalid first worksheet.");
                // Thrown again so that EXPECT_THROW sees it; the inner catch only checks the
                // message, and would not notice if nothing were thrown.
                throw;
            }
        },
        FileReadError);
}

}  // namespace
}  // namespace tallyrise
