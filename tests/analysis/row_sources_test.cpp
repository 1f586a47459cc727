// The payment pass fed by the loaded table and straight by the file's scan
// makes the same report, errors and data check included: on every fixture
// and corpus file, delimited or workbook, on the shapes of text where the
// scan differs most from the table (assembled cells, blank records, rows
// too many), and on the workbook shapes where the sheet's stream does
// (titles above the header, row numbers that jump, date serials, sheets
// left to the parser).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "archive_builders.hpp"
#include "intake/xlsx_row_source.hpp"
#include "reports_both_ways.hpp"

namespace tallyrise {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kThroughValues = {"", kThroughLastCompleteMonth, kThroughBeforeFarDates};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the outcome is a report rather than an error.
bool reported(const testing::ReportOutcome& outcome) { return outcome.index() == 0; }

// Whether the pass reads the workbook from its sheet's stream, not from a table.
bool streamsItsSheet(const std::string& bytes, const std::string& name) {
    try {
        const XlsxRows file(FileBytes(bytes), name, kEvidenceRows);
        return dynamic_cast<const XlsxRowSource*>(&file.rows()) != nullptr;
    } catch (const FileReadError&) {
        return false;
    }
}

TEST(RowSources, EveryFixtureAndCorpusFileReportsAlikeBothWays) {
    std::size_t compared = 0;
    std::size_t reports = 0;
    std::size_t workbooks = 0;
    std::size_t streamed = 0;  // workbooks the pass read from the sheet's stream
    for (const fs::path& root : {fs::path(TALLYRISE_FIXTURES), fs::path(TALLYRISE_FUZZ_CORPORA)}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = bytesOf(entry.path());
            const std::string name = entry.path().filename().string();
            const bool workbook = readsAsWorkbook(bytes, name, kUserFileMaxBytes);
            if (!workbook && !readsAsDelimitedText(bytes, name, kUserFileMaxBytes)) continue;
            for (const std::string& through : kThroughValues) {
                const auto [whole, scanned] = testing::reportsBothWays(bytes, name, through);
                EXPECT_TRUE(whole == scanned) << entry.path() << " through '" << through << "'";
                ++compared;
                reports += reported(whole);
                workbooks += workbook;
            }
            if (workbook) streamed += streamsItsSheet(bytes, name);
        }
    }
    // The fixtures hold a few hundred delimited files, most of them reports,
    // and twenty workbooks with the fuzz corpus's, most read from the stream.
    EXPECT_GT(compared, 300u);
    EXPECT_GT(reports, 100u);
    EXPECT_GE(workbooks, 3 * 20u);
    EXPECT_GE(streamed, 10u);
}

TEST(RowSources, TextShapesReportAlikeBothWays) {
    const std::vector<std::string> texts = {
        // Blank records before the header and between rows keep their row numbers.
        "\n ,\ncustomer,date,amount\n\na,2024-01-05,10\n , ,\nb,2024-13-01,5\nc,,5\n",
        // Quoted cells with doubled quotes are assembled, and must last as
        // customer keys and status values after their row is gone.
        "customer,date,amount,status\n\"a \"\"x\"\"\",2024-01-05,10,\"pa\"\"id\"\n"
        "\"a \"\"x\"\"\",2024-02-05,10,\"pa\"\"id\"\n\"b\"\"\",2024-02-05,\"1,5\",paid\n",
        // Carriage returns, a title line above the header, a column asked for twice.
        "Payments export\r\n\r\nEmail,Created,Amount,Interval\r\nx@y.z,03/04/2024,9.00,month\r\n,04/05/2024,9,yearly\r\n",
        // Quoted line feeds, delimiters and doubled quotes after the columns
        // read, which the scan skips to the record's end.
        "customer,date,amount,note,plan\na,2024-01-05,10,\"one\ntwo \"\"q\"\", x\",\"P1M\"\n"
        "b,05/02/2024,5,\"\"\"\",\"\nyear\"\nc,2024-03-05,7,x\"y\nz\",P1Y\n",
        // Cells past the header's width only make their row not blank.
        "customer,date,amount\n,,,,extra\na,2024-01-01,3,more\n",
        // Nothing counts: the data check still agrees.
        "customer,date,amount\na,2024-01-01,0\nb,bad,4\n",
    };
    for (const std::string& text : texts) {
        const auto [whole, scanned] = testing::reportsBothWays(text, "shapes.csv");
        EXPECT_TRUE(whole == scanned) << text;
    }
}

TEST(RowSources, RowsPastTheLimitGiveTheTablesErrorBothWays) {
    std::string text = "customer,date,amount\n";
    for (int r = 0; r < 200'001; ++r) text += "c" + std::to_string(r % 97) + ",2024-01-01,5\n";
    const auto [whole, scanned] = testing::reportsBothWays(text, "many.csv");
    ASSERT_FALSE(reported(whole));
    EXPECT_TRUE(whole == scanned);
}

// A worksheet of these rows (each "<row ...>...</row>") with a date format
// as style 1 and a shared string "s0".
std::string workbookOf(const std::string& rows, const std::string& workbookXml = {}) {
    return test::workbookWithSheet("<worksheet><sheetData>" + rows + "</sheetData></worksheet>",
                                   "<sst><si><t>s0</t></si></sst>",
                                   "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>",
                                   workbookXml);
}

// A row of cells "A1=text" (an inline string), "B1#45300" (a number) or
// "C1@45300" (a number in the date format), in the order given.
std::string row(int number, std::initializer_list<std::string> cells) {
    std::string xml = "<row r=\"" + std::to_string(number) + "\">";
    for (const std::string& cell : cells) {
        const std::size_t mark = cell.find_first_of("=#@");
        const std::string ref = cell.substr(0, mark), value = cell.substr(mark + 1);
        if (cell[mark] == '=')
            xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
        else
            xml += "<c r=\"" + ref + "\"" + (cell[mark] == '@' ? " s=\"1\"" : "") + "><v>" + value + "</v></c>";
    }
    return xml + "</row>";
}

std::string header(int number) {
    return row(number, {"A" + std::to_string(number) + "=customer", "B" + std::to_string(number) + "=date",
                        "C" + std::to_string(number) + "=amount", "D" + std::to_string(number) + "=paid on"});
}

TEST(RowSources, WorkbookShapesReportAlikeBothWays) {
    struct Shape {
        const char* what;
        std::string bytes;
        bool streamed;  // the sheet's stream reads it, rather than the parser
    };
    const std::vector<Shape> shapes = {
        {"dates as serials, a date column not read, a shared string, blank rows and gaps",
         workbookOf(header(1) + row(2, {"A2=a", "B2@45300", "C2#10", "D2@45301"}) + row(3, {"A3= ", "B3= "}) +
                    "<row r=\"5\"><c r=\"A5\" t=\"s\"><v>0</v></c><c r=\"B5\" s=\"1\"><v>45340.75</v></c>"
                    "<c r=\"C5\"><v>4.5</v></c><c r=\"H5\" t=\"b\"><v>1</v></c></row>" +
                    row(6, {"A6=b", "B6@x", "C6#3"}) + row(7, {"A7=c", "B7#45301", "C7#5"})),
         true},
        {"a title above the header, then rows numbered below it and backwards",
         workbookOf(row(1, {"A1=Payments of 2024"}) + header(4) + row(5, {"A5=a", "B5@45300", "C5#10"}) +
                    row(2, {"A2=b", "B2=bad", "C2#5"}) + row(9, {"A9=c", "B9@45400", "C9#7"})),
         true},
        {"the 1904 date system",
         workbookOf(header(1) + row(2, {"A2=a", "B2@43838", "C2#10"}) + row(3, {"A3=a", "B3@43900", "C3#12"}),
                    "<workbook><workbookPr date1904=\"1\"/><sheets><sheet name=\"S\"/></sheets></workbook>"),
         true},
        {"a comment among the rows leaves the sheet to the parser",
         workbookOf(header(1) + "<!-- note -->" + row(2, {"A2=a", "B2@45300", "C2#10"})), false},
        {"nothing counts", workbookOf(header(1) + row(2, {"A2=a", "B2@45300", "C2#0"})), true},
        {"no data rows: refused", workbookOf(header(1)), false},
    };
    for (const Shape& shape : shapes) {
        const auto [whole, scanned] = testing::reportsBothWays(shape.bytes, "shapes.xlsx");
        EXPECT_TRUE(whole == scanned) << shape.what;
        EXPECT_EQ(streamsItsSheet(shape.bytes, "shapes.xlsx"), shape.streamed) << shape.what;
    }
}

// Data rows 2..rows+1 after the header, more than the head's rows and the
// stream's first batch, so that what follows them is met by the pass's own reading.
std::string manyRows(int rows, bool withAmount = true) {
    std::string xml = withAmount ? header(1) : row(1, {"A1=customer", "B1=date"});
    for (int r = 2; r <= rows + 1; ++r) {
        const std::string n = std::to_string(r);
        xml += withAmount ? row(r, {"A" + n + "=c" + std::to_string(r % 7), "B" + n + "@" + std::to_string(45000 + r), "C" + n + "#5"})
                          : row(r, {"A" + n + "=c", "B" + n + "@45300"});
    }
    return xml;
}

TEST(RowSources, WorkbookEndsTheStreamCannotReadDecideAsTheTableDoes) {
    struct Case {
        const char* what;
        std::string bytes;
        bool reports;
    };
    const std::vector<Case> cases = {
        {"a comment after the first batch: the table's rows go on from there",
         workbookOf(manyRows(1500) + "<!-- note -->" + row(1600, {"A1600=late", "B1600@46000", "C1600#9"})), true},
        {"a cell the worksheet cannot have after the first rows: refused",
         workbookOf(manyRows(1500) + "<row r=\"1600\"><v>1</v></row>"), false},
        {"no amount column, and a refusal after the first rows: the refusal comes first",
         workbookOf(manyRows(1500, false) + "<row r=\"1600\"><v>1</v></row>"), false},
    };
    for (const Case& c : cases) {
        const auto [whole, scanned] = testing::reportsBothWays(c.bytes, "late.xlsx");
        EXPECT_EQ(reported(whole), c.reports) << c.what;
        EXPECT_TRUE(whole == scanned) << c.what;
        EXPECT_TRUE(streamsItsSheet(c.bytes, "late.xlsx")) << c.what;
    }
}

TEST(RowSources, WorkbookRowsPastTheLimitGiveTheTablesErrorBothWays) {
    std::string rows = header(1);
    for (int r = 2; r <= 200'001; ++r) {
        const std::string n = std::to_string(r);
        rows += row(r, {"A" + n + "=c", "B" + n + "@45300", "C" + n + "#5"});
    }
    const auto [whole, scanned] = testing::reportsBothWays(workbookOf(rows), "many.xlsx");
    ASSERT_FALSE(reported(whole));
    EXPECT_TRUE(whole == scanned);
}

}  // namespace
}  // namespace tallyrise
