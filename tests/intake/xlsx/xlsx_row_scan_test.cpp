// Scanning a sheet's rows straight from its text, whole or as it is
// decoded, must read every workbook exactly as parsing it does: the same
// rows and table, or the same refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive_builders.hpp"
#include "hostile_inputs.hpp"
#include "intake/loaded_table.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise {
namespace {

// All a reading gives, as one comparable text: the sheet's name and rows
// (or the refusal) unless only the table is asked for, then the table's
// headers, size, file rows and cells (the first million positions: a
// hostile sheet's grid is far larger).
std::string outcome(const std::string& bytes, SheetReading reading, bool tableOnly = false) {
    std::string out;
    if (!tableOnly) try {
        const WorkbookRows rows = readWorkbookRows(bytes, reading);
        out += rows.sheetName + "\n";
        for (const auto& row : rows.rows) {
            for (const auto& cell : row) out += "[" + cell + "]";
            out += "\n";
        }
    } catch (const FileReadError& error) {
        out += std::string("refused: ") + error.what() + "\n";
    }
    try {
        const LoadedTable table = readWorkbookTable(bytes, "a.xlsx", reading);
        for (const auto& header : table.headers()) out += "<" + header + ">";
        out += "\n" + std::to_string(table.rowCount()) + " rows\n";
        std::size_t positions = 0;
        for (std::size_t r = 0; r < table.rowCount() && positions < 1'000'000; ++r) {
            out += std::to_string(table.fileRow(r)) + ":";
            for (std::size_t c = 0; c < table.columnCount(); ++c, ++positions)
                out += "[" + std::string(table.cell(r, c)) + "]";
            out += "\n";
        }
    } catch (const FileReadError& error) {
        out += std::string("table refused: ") + error.what() + "\n";
    }
    return out;
}

void expectSameReading(const std::string& bytes, const std::string& what, bool tableOnly = false) {
    const std::string parsed = outcome(bytes, SheetReading::parsed, tableOnly);
    EXPECT_EQ(outcome(bytes, SheetReading::scanned, tableOnly), parsed) << what;
    EXPECT_EQ(outcome(bytes, SheetReading::streamed, tableOnly), parsed) << "streamed: " << what;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(SheetRowScan, ReadsEveryFixtureAndCorpusWorkbookAsParsed) {
    const std::filesystem::path fixtures = TALLYRISE_FIXTURES;
    int files = 0;
    for (const auto& folder : {fixtures / "xlsx", fixtures / ".." / ".." / "fuzz" / "corpus" / "workbook"})
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            expectSameReading(fileBytes(entry.path()), entry.path().string());
            ++files;
        }
    EXPECT_GE(files, 15);
}

TEST(SheetRowScan, ReadsEveryHostileWorkbookAsParsed) {
    for (const test::HostileInput& input : test::hostileInputs())
        // Their rows of padded strings would take gigabytes: the table bounds them.
        if (input.name.ends_with(".xlsx")) expectSameReading(input.bytes, input.name, true);
}

constexpr std::string_view kStrings = "<sst><si><t> shared </t></si><si><r><t>ri</t></r><r><t>ch</t></r></si></sst>";
// Style 1 is a date format.
constexpr std::string_view kStyles =
    "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";

// Rows the scan reads, to put before and after a case so that it lies
// inside a batch, after the first one.
std::string plainRows(int count) {
    std::string xml;
    for (int i = 0; i < count; ++i)
        xml += "<row r=\"" + std::to_string(i + 2) + "\"><c r=\"A" + std::to_string(i + 2) +
               "\" t=\"s\"><v>0</v></c><c s=\"1\"><v>45000.5</v></c><c><v>" + std::to_string(i) + "</v></c></row>";
    return xml;
}

// Each case is the content of sheetData, in a small sheet and inside a large
// one; what the scan reads, what it leaves to the parser and what makes the
// sheet invalid.
TEST(SheetRowScan, ReadsEachFormAsParsed) {
    const std::vector<std::string> cases = {
        // Read by the scan.
        "<row><c><v>1</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v> 0 </v></c><c t=\"s\"><v>9</v></c></row>",
        "<row><c t=\"b\"><v>1</v></c><c t=\"b\"><v>0</v></c><c t=\"b\"/><c t=\"e\"><v>#N/A</v></c></row>",
        "<row><c t=\"inlineStr\"><is><t> a</t><t xml:space=\"preserve\">b </t></is></c><c t=\"inlineStr\"/></row>",
        "<row><c t=\"inlineStr\"><v>ignored</v><is><t>x</t></is><is><t>y</t></is></c></row>",
        "<row><c s=\"1\"><v>45000.75</v></c><c s=\"1\"><v>abc</v></c><c s=\"1\"><v></v></c><c s=\"1\"/></row>",
        "<row><c s=\"1\" t=\"n\"><v>-1</v></c><c s=' 1'><v>2</v></c><c s=\"2\"><v>3</v></c></row>",
        "<row r=\"7\"><c r=\"C7\"><v>c</v></c><c><v>d</v></c><c r=\"A7\"><v>a</v></c><c r=\"C7\"><v>c2</v></c></row>",
        "<row r=\"0\"><c><v>1</v></c></row><row r=\"x\"/><row r=\"1048577\"><c><v>2</v></c></row><row/>",
        "<row r=\"3\" r=\"9\" spans='1:2'><c r=\"B3\" r=\"A3\" t=\"s\" t=\"b\"><v>1</v><v>0</v></c></row>",
        "<row>\n\t<c\n r = \"A1\"\tt='s' ><f t=\"shared\" si=\"0\"/><v>0</v></c>\n</row>\n",
        "<row><c><f>IF(A1&gt;0,\"&amp;\",\"\")</f><v>1</v></c><c r=\"B1>\"><v>2</v></c></row>",
        "<row><c r=\"XFD1\"><v>far</v></c><c><v>past</v></c><c r=\"ZZZZ1\"><v>beyond</v></c></row>",
        "<row><c><v>  </v></c><c><v/></c><c/></row><row><c><v>x</v></c></row>",
        // Left to the parser, read the same.
        "<row><c><v>a&amp;b&#65;&#x42;</v></c><c><v>cr\r\nlf</v></c></row>",
        "<row><c t=\"inlineStr\"><is><t>&lt;t&gt;</t><r><t>run</t></r></is></c></row>",
        "<x:row><x:c><x:v>prefixed</x:v></x:c></x:row><row><c><v>after</v></c></row>",
        "<row><!-- note --><c><v>1</v></c><?pi x?><c><v><![CDATA[<v>]]></v></c></row>",
        "<row><c a=\"x&amp;y\" b=\"tab\there\"><v>1</v></c><c r=\"B\r1\"><v>2</v></c></row>",
        "<row><extLst><ext/></extLst><c><v>1</v><extLst/></c></row>",
        "<row><c><v>1</v></c></row >stray text<row><c><v>2</v></c ></row>",
        "<row><c><v foo=\"1\">1</v></c><c r=\"\xC3\xA9\"><v>2</v></c><c \xC3\xA9=\"1\"><v>3</v></c></row>",
        "<row><c><v>1</v></c>text in a row<c><v>2</v></c></row><row><c>text in a cell<v>3</v></c></row>",
        // Invalid, or not well-formed.
        "<row><c><v>1<x/>2</v></c></row>",
        "<row><c><f><v/></f></c></row>",
        "<row><c><v>1</v><row/></c></row>",
        "<row><c t=\"inlineStr\"><is><t><t/></t></is></c></row>",
        "<row><c></row>",
        "<row><c><v>1</v></c></rows>",
        "<row><c r=A1><v>1</v></c></row>",
        "<row><c r><v>1</v></c></row>",
        "<row><c r=\"A1\"t=\"s\"><v>1</v></c></row>",
        "<row/ ><row><c><v>1</v></c></row>",
        "<row><c><v>1</v></c></row><row><c><v>unclosed",
        std::string("<row><c><v>nul") + '\0' + "byte</v></c></row>",
        std::string("<row><c><v>1</v></c>") + '\0' + "<c><v>2</v></c></row>",
        // The parser ends a text at "<" and a null character after it, and
        // skips a byte-order mark at a text's start: the batch is parsed
        // whole, never from the row where the scan stopped.
        std::string("<row><c><v>1</v></c></row>\n<") + '\0' + "<row><c>",
        std::string("<row><c><v>1</v></c></row>\xEF\xBB\xBF<") + '\0' + "<row><c>",
    };
    const std::string before = plainRows(15'000);  // about 1.2 MB: the case falls in the second batch
    const std::string after = plainRows(100);
    for (const std::string& rows : cases) {
        for (const std::string& sheetData : {rows, before + rows + after}) {
            const std::string sheet = "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>";
            expectSameReading(test::workbookWithSheet(sheet, kStrings, kStyles), rows);
        }
    }
}

// What surrounds sheetData's content decides whether the rows stand: the
// streamed reading sees it only after the rows, and must end as the whole
// reading does. Each case is put around a large sheet (rows across many
// windows) and a small one.
TEST(SheetRowScan, StreamedSheetEndsAsReadWhole) {
    struct Frame {
        const char* what;
        std::string head;  // up to sheetData's content
        std::string tail;  // from sheetData's end tag
    };
    const std::string open = "<worksheet><sheetData>";
    const std::string close = "</sheetData></worksheet>";
    const std::string longRow = "<row><c t=\"inlineStr\"><is><t>" + std::string(600'000, 'x') + "</t></is></c></row>";
    const std::vector<Frame> frames = {
        {"plain", open, close},
        {"byte-order mark", "\xEF\xBB\xBF" + open, close},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + open, close},
        {"prefixed", "<x:worksheet xmlns:x=\"s\"><x:sheetData>", "</x:sheetData></x:worksheet>"},
        {"more parts", "<?xml version=\"1.0\"?><worksheet><dimension ref=\"A1\"/><cols><col min=\"1\"/></cols><sheetData >",
         "</sheetData ><mergeCells><mergeCell ref=\"A1:B1\"/></mergeCells></worksheet>"},
        {"a large head", "<worksheet><cols>" + std::string(300'000, ' ') + "</cols><sheetData>", close},
        {"a declaration after", open, close + "<!DOCTYPE x>"},
        {"a malformed tail", open, "</sheetData></worksheet"},
        {"malformed UTF-8 after", open, "</sheetData><x a=\"\xC3\"/></worksheet>"},
        {"a bad character reference after", open, "</sheetData><x a=\"&#xD800;\"/></worksheet>"},
        {"a second sheetData", open, "</sheetData><sheetData></sheetData></worksheet>"},
        {"a sheetData in a comment first", "<worksheet><!-- <sheetData> -->" + open.substr(11), close},
        {"an empty sheetData first", "<worksheet><sheetData/>" + open.substr(11), close},
        {"rows after sheetData", open, "</sheetData><row><c><v>9</v></c></row></worksheet>"},
        {"a row longer than a window", open + longRow, close},
        {"malformed UTF-8 in a late row", open, "<row><c><v>\xFF</v></c></row>" + close},
        {"no end tag", open, "</worksheet>"},
    };
    for (const Frame& frame : frames)
        for (const std::string& rows : {plainRows(3), plainRows(15'000)}) {
            const std::string sheet = frame.head + rows + frame.tail;
            expectSameReading(test::workbookWithSheet(sheet, kStrings, kStyles), frame.what, true);
        }
}

// A damaged sheet part: cut short, or stored rather than deflated.
TEST(SheetRowScan, StreamedDamagedPartEndsAsReadWhole) {
    const std::string sheet = "<worksheet><sheetData>" + plainRows(15'000) + "</sheetData></worksheet>";
    const std::string bytes = test::workbookWithSheet(sheet, kStrings, kStyles);
    // The sheet part is the last entry written: its directory record is the
    // last one, and a smaller compressed size there cuts its stream short.
    for (const std::size_t keep : {std::size_t{100}, std::size_t{20'000}, std::size_t{60'000}}) {
        std::string cut = bytes;
        const std::size_t record = cut.rfind(std::string("PK\x01\x02", 4));
        ASSERT_NE(record, std::string::npos);
        test::put32(cut, record + 20, static_cast<std::uint32_t>(keep));
        expectSameReading(cut, "cut to " + std::to_string(keep), true);
    }
    const std::string stored = test::ZipWriter()
                                   .stored("xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>")
                                   .stored("xl/sharedStrings.xml", std::string(kStrings))
                                   .stored("xl/worksheets/sheet1.xml", sheet)
                                   .build()
                                   .bytes;
    expectSameReading(stored, "stored", true);
}

// A row the table refuses stands only when its batch is well formed, as
// when the batch was parsed before its rows were read.
TEST(SheetRowScan, RefusesAtTheRowLimitAsParsed) {
    std::string rows;
    for (int i = 0; i < 200'001; ++i) rows += "<row><c><v>1</v></c></row>";
    for (const std::string& tail : {std::string(), std::string("<row><c></row>")}) {
        const std::string sheet = "<worksheet><sheetData>" + rows + tail + "</sheetData></worksheet>";
        const std::string bytes = test::workbookWithSheet(sheet);
        expectSameReading(bytes, tail);
        EXPECT_EQ(outcome(bytes, SheetReading::scanned).substr(0, 9), "refused: ");
    }
}

}  // namespace
}  // namespace tallyrise
