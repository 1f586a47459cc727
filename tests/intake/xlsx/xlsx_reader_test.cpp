// The first-worksheet reader: real workbooks from real producers, and
// hand-made workbooks for each rule of parts, rows and cells.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "archive_builders.hpp"
#include "intake/load_table.hpp"
#include "intake/table_builder.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise {
namespace {

using test::workbookWithSheet;
using test::ZipWriter;
using Rows = RawRows;

// The file is read in binary mode, so the bytes arrive unchanged. One that cannot be opened gives
// an empty string, not an exception, so a caller has to check for that itself.
std::string fixture(const std::string& name) {
    std::ifstream file(std::string(TALLYRISE_FIXTURES) + "/xlsx/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Turns a refusal into text that a test can compare, and drops the rows of a reading that
// succeeds. Only FileReadError is caught: another exception type escapes and fails the test. The
// "(no error)" result lets the same comparison state that a workbook must be accepted.
std::string errorOf(const std::string& bytes) {
    try {
        readWorkbookRows(bytes);
    } catch (const FileReadError& error) {
        return error.what();
    }
    return "(no error)";
}

// The message of loading the bytes as the app and the tool do.
std::string loadError(const std::string& bytes) {
    try {
        loadTableFile(bytes, "a.xlsx");
    } catch (const FileReadError& error) {
        return error.what();
    }
    return "(no error)";
}

// Takes only the content of sheetData and puts the elements around it. A refusal is not caught
// here, so a test that expects one has to call errorOf with the whole sheet instead.
Rows rowsOfSheet(std::string_view sheetData, std::string_view sharedStrings = {}, std::string_view styles = {},
                 std::string_view workbook = {}) {
    // The string_view is copied into a std::string first, because the two cannot be joined with +
    // directly.
    return readWorkbookRows(workbookWithSheet("<worksheet><sheetData>" + std::string(sheetData) +
                                                  "</sheetData></worksheet>",
                                              sharedStrings, styles, workbook))
        .rows;
}

// ---- Workbooks from real producers ----

const Rows kLibreOfficeRows = {
    {"Customer", "Paid at", "Amount", "Renewed", "Check", "Term"},
    {"Acme Ltd", "2023-03-15", "12.5", "1", "", "30"},
    {"Acme Ltd", "2023-04-15", "-3", "0"},
    {"Beta & Co", "", "", "0.015"},
    {"Gamma Labs", "2024-02-29"},
};

// Rows are ragged: a row is as long as its own last cell, not as the header, so one ends at
// "FALSE" and another runs two cells past "Note". Empty strings hold the place of gaps before a
// later cell, and the spaces of " kept " must survive.
const Rows kOpenpyxlRows = {
    {"Customer", "Paid at", "Amount", "Active", "Note"},
    {"cus_001", "2023-03-15", "12.5", "TRUE", " kept "},
    {"cus_002", "2023-03-15", "99", "FALSE"},
    {"cus_003", "", "7", "", "", "", "past the headers"},
};

TEST(XlsxFixtures, ReadTheFirstSheetOfEachProducer) {
    // The expected rows are held by pointer, so several files can be checked against one list.
    struct Case {
        const char* file;
        const Rows* rows;
    };
    // The 1904 workbooks store other serials for the same dates.
    const Case cases[] = {
        {"libreoffice-payments.xlsx", &kLibreOfficeRows}, {"libreoffice-1904.xlsx", &kLibreOfficeRows},
        {"first-sheet-not-sheet1.xlsx", &kLibreOfficeRows}, {"openpyxl-payments.xlsx", &kOpenpyxlRows},
        {"openpyxl-1904.xlsx", &kOpenpyxlRows}, {"prefixed.xlsx", &kOpenpyxlRows},
    };
    for (const Case& c : cases) {
        const std::string bytes = fixture(c.file);
        // An unreadable fixture stops here with its name, before the reader can refuse the empty
        // bytes with a message that hides the cause.
        ASSERT_FALSE(bytes.empty()) << c.file;
        const WorkbookRows workbook = readWorkbookRows(bytes);
        EXPECT_EQ(workbook.sheetName, "Payments") << c.file;
        EXPECT_EQ(workbook.rows, *c.rows) << c.file;
    }
}

// Loading a workbook straight into a table gives what building the table
// from its rows gives.
TEST(XlsxFixtures, LoadAsTheirRowsBuildThem) {
    for (const char* file : {"libreoffice-payments.xlsx", "libreoffice-1904.xlsx", "first-sheet-not-sheet1.xlsx",
                             "openpyxl-payments.xlsx", "openpyxl-1904.xlsx", "prefixed.xlsx"}) {
        const std::string bytes = fixture(file);
        const WorkbookRows workbook = readWorkbookRows(bytes);
        // The expected table takes the longer way: rows first, then the builder, with the same
        // file name and sheet name as the direct load gets.
        const LoadedTable built = buildLoadedTable(workbook.rows, file, workbook.sheetName);
        const LoadedTable loaded = loadTableFile(bytes, file);
        EXPECT_EQ(loaded.sheetName(), built.sheetName()) << file;
        EXPECT_EQ(loaded.headers(), built.headers()) << file;
        EXPECT_EQ(loaded.keys(), built.keys()) << file;
        // This has to be an ASSERT: the loops below index both tables by the size of the built
        // one, so with fewer loaded rows they would ask for cells that do not exist.
        ASSERT_EQ(loaded.rowCount(), built.rowCount()) << file;
        for (std::size_t r = 0; r < built.rowCount(); ++r)
            for (std::size_t c = 0; c < built.columnCount(); ++c)
                EXPECT_EQ(loaded.cell(r, c), built.cell(r, c)) << file << " " << r << "," << c;
    }
}

// ---- Parts ----

TEST(XlsxParts, EachBadPartIsNamedInTheMessage) {
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    // An element without its end tag is not well-formed XML. It takes the place of one part at a
    // time while the others stay readable, so the message can only come from that part.
    const std::string bad = "<unclosed>";
    // The sheet carries a relationship id because the reader opens the relationships only to look
    // one up.
    const std::string workbookWithId =
        "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>";
    EXPECT_EQ(errorOf(workbookWithSheet(sheet, {}, {}, bad)), "The XLSX file contains invalid workbook metadata.");
    EXPECT_EQ(errorOf(workbookWithSheet(sheet, bad)), "The XLSX file contains invalid shared strings.");
    EXPECT_EQ(errorOf(workbookWithSheet(sheet, {}, bad)), "The XLSX file contains invalid styles.");
    // A part can fail in two ways here: a row closed by the wrong end tag, and, in the next check,
    // a part with no content at all, which is invalid and not an empty sheet.
    EXPECT_EQ(errorOf(workbookWithSheet("<worksheet><row></worksheet>")),
              "The XLSX file contains invalid first worksheet.");
    EXPECT_EQ(errorOf(workbookWithSheet("")), "The XLSX file contains invalid first worksheet.");
    // Built part by part, since the arguments of workbookWithSheet used in these tests cover the
    // sheet, strings, styles and workbook but not the relationships.
    const std::string badRelationships = ZipWriter()
                                             .deflated("xl/workbook.xml", workbookWithId)
                                             .deflated("xl/_rels/workbook.xml.rels", bad)
                                             .deflated("xl/worksheets/sheet1.xml", sheet)
                                             .build()
                                             .bytes;
    EXPECT_EQ(errorOf(badRelationships), "The XLSX file contains invalid workbook relationships.");
    // Without a relationship id the relationships are never parsed.
    const std::string unused = ZipWriter()
                                   .deflated("xl/workbook.xml", "<workbook><sheet/></workbook>")
                                   .deflated("xl/_rels/workbook.xml.rels", bad)
                                   .deflated("xl/worksheets/sheet1.xml", sheet)
                                   .build()
                                   .bytes;
    EXPECT_EQ(errorOf(unused), "(no error)");
}

TEST(XlsxParts, RefusesDeclarationsInAnyLetterCase) {
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    // The keywords come in upper, lower and mixed case, so a comparison of exact letters would let
    // some through. The check cannot rest on "<!" alone either, since comments and CDATA sections
    // begin the same way and have to pass.
    for (const std::string declaration : {"<!DOCTYPE worksheet>", "<!doctype x>", "<!EnTiTy e 'x'>"}) {
        EXPECT_EQ(errorOf(workbookWithSheet(declaration + sheet)),
                  "The XLSX file contains unsupported XML declarations.")
            << declaration;
        // Here the declaration lies inside the root element of another part, so the refusal covers
        // more than the start of the worksheet and comes before the general "invalid shared
        // strings" message.
        EXPECT_EQ(errorOf(workbookWithSheet(sheet, "<sst>" + declaration + "</sst>")),
                  "The XLSX file contains unsupported XML declarations.")
            << declaration;
    }
    // Comments and CDATA are fine.
    EXPECT_EQ(errorOf(workbookWithSheet("<!-- x --><worksheet><![CDATA[y]]></worksheet>")), "(no error)");
}

TEST(XlsxParts, MissingPartsAndSheets) {
    const std::string sheet = "<worksheet/>";
    // The worksheet is present at its usual path, yet without the workbook part nothing is read
    // from it.
    EXPECT_EQ(errorOf(ZipWriter().deflated("xl/worksheets/sheet1.xml", sheet).build().bytes),
              "The XLSX file is missing xl/workbook.xml.");
    EXPECT_EQ(errorOf(workbookWithSheet(sheet, {}, {}, "<workbook><sheets/></workbook>")),
              "No worksheet was found in this XLSX file.");
    // A sheet without a relationship id falls back to xl/worksheets/sheet1.xml, so that is the
    // path named as missing.
    EXPECT_EQ(errorOf(ZipWriter().deflated("xl/workbook.xml", "<workbook><sheet/></workbook>").build().bytes),
              "The XLSX file is missing xl/worksheets/sheet1.xml.");
    // The message names the resolved path: the target worksheets/gone.xml is taken relative to
    // xl/, the folder of the workbook. A target that leads nowhere does not fall back to the
    // default part.
    EXPECT_EQ(errorOf(ZipWriter()
                          .deflated("xl/workbook.xml", "<workbook><sheet r:id=\"a\"/></workbook>")
                          .deflated("xl/_rels/workbook.xml.rels",
                                    "<Relationships><Relationship Id=\"a\" Target=\"worksheets/gone.xml\"/>"
                                    "</Relationships>")
                          .build()
                          .bytes),
              "The XLSX file is missing xl/worksheets/gone.xml.");
}

TEST(XlsxParts, ByteOrderMarkAndMalformedUtf8) {
    // The byte-order mark before the root is skipped. The byte E9 opens a three-byte sequence in
    // UTF-8, but "<" follows it, so that one byte is replaced by U+FFFD (EF BF BD) and the
    // workbook is still read.
    const Rows rows = rowsOfSheet("<row><c t=\"s\"><v>0</v></c></row>",
                                  "\xEF\xBB\xBF<sst><si><t>caf\xE9</t></si></sst>");
    EXPECT_EQ(rows, (Rows{{"caf\xEF\xBF\xBD"}}));
}

TEST(XlsxSheetChoice, FollowsTheFirstSheetsRelationship) {
    // The two sheets differ only in this word, so the text that comes back tells which part was
    // read.
    const std::string other = "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>wrong</t></is></c></row>"
                              "</sheetData></worksheet>";
    const std::string chosen = "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>right</t></is></c></row>"
                               "</sheetData></worksheet>";
    // The first sheet listed points to rId7, which is the second relationship and lies in
    // sheet3.xml. Choosing by part name, by the lowest id or by the order of the relationships
    // would all give "wrong".
    const std::string workbook = "<workbook xmlns:r=\"rel\"><sheets><sheet name=\"Chosen\" r:id=\"rId7\"/>"
                                 "<sheet name=\"Other\" r:id=\"rId1\"/></sheets></workbook>";
    // Four spellings of one part, xl/worksheets/sheet3.xml: relative to xl/, absolute with a
    // leading slash, up out of xl/ and back in, and with steps that cancel out ("." stays in
    // place, "x/.." goes in and out again).
    for (const char* target : {"worksheets/sheet3.xml", "/xl/worksheets/sheet3.xml", "../xl/worksheets/sheet3.xml",
                               "worksheets/./x/../sheet3.xml"}) {
        const std::string bytes =
            ZipWriter()
                .deflated("xl/workbook.xml", workbook)
                .deflated("xl/_rels/workbook.xml.rels",
                          std::string("<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                                      "<Relationship Id=\"rId7\" Target=\"") +
                              target + "\"/></Relationships>")
                .deflated("xl/worksheets/sheet1.xml", other)
                .deflated("xl/worksheets/sheet3.xml", chosen)
                .build()
                .bytes;
        const WorkbookRows result = readWorkbookRows(bytes);
        EXPECT_EQ(result.sheetName, "Chosen") << target;
        EXPECT_EQ(result.rows, (Rows{{"right"}})) << target;
    }
    // No name: "Sheet1"; an id without a matching relationship, or a match
    // with an empty target: the default part.
    for (const char* relationships : {"<Relationships/>", "<Relationships><Relationship Id=\"x\" Target=\"\"/>"
                                                          "<Relationship Id=\"x\" Target=\"worksheets/s3.xml\"/>"
                                                          "</Relationships>"}) {
        // In the second set two relationships share the id x. The first match decides even though
        // its target is empty, so the later one, which leads to s3.xml and the text "right", is
        // not tried.
        const std::string bytes = ZipWriter()
                                      .deflated("xl/workbook.xml", "<workbook><sheet id=\"x\"/></workbook>")
                                      .deflated("xl/_rels/workbook.xml.rels", relationships)
                                      .deflated("xl/worksheets/sheet1.xml", other)
                                      .deflated("xl/worksheets/s3.xml", chosen)
                                      .build()
                                      .bytes;
        const WorkbookRows result = readWorkbookRows(bytes);
        EXPECT_EQ(result.sheetName, "Sheet1");
        EXPECT_EQ(result.rows, (Rows{{"wrong"}})) << relationships;
    }
}

// ---- Rows and cells ----

TEST(XlsxRows, PositionsFollowReferencesAndTheRunningColumn) {
    struct Case {
        const char* what;
        const char* sheetData;
        Rows rows;
    };
    // The column comes from the letters of a reference, and a cell without one takes the column
    // after the cell before it: after B1 comes column C. XFD is column 16384 (24*676 + 6*26 + 4),
    // the last one kept, so XFE and a cell running on after XFD are dropped. The row number adds
    // no empty rows: a lone row 5 is the first row of the result. A space and an error value both
    // count as blank, so a row holding only these is left out.
    const Case cases[] = {
        {"gap before C5", "<row r=\"5\"><c r=\"C5\"><v>3</v></c></row>", {{"", "", "3"}}},
        {"no references", "<row><c><v>a</v></c><c><v>b</v></c></row>", {{"a", "b"}}},
        {"running after a reference", "<row><c r=\"B1\"><v>b</v></c><c><v>c</v></c></row>", {{"", "b", "c"}}},
        {"later cell replaces", "<row><c r=\"A1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>", {{"2"}}},
        {"lower-case reference", "<row><c r=\"b2\"><v>x</v></c></row>", {{"", "x"}}},
        {"past XFD ignored", "<row><c r=\"A1\"><v>a</v></c><c r=\"XFE1\"><v>b</v></c></row>", {{"a"}}},
        {"running past XFD ignored", "<row><c r=\"XFD1\"><v>z</v></c><c><v>y</v></c></row>",
         {[] { std::vector<std::string> r(16'384); r.back() = "z"; return r; }()}},
        {"blank rows left out, rows in document order",
         "<row r=\"9\"><c><v>a</v></c></row><row/><row><c><v> </v></c><c t=\"e\"><v>#N/A</v></c></row>"
         "<row r=\"2\"><c><v>b</v></c></row>",
         {{"a"}, {"b"}}},
        {"prefixed", "<x:row xmlns:x=\"m\"><x:c r=\"B1\"><x:v>7</x:v></x:c></x:row>", {{"", "7"}}},
        {"elements a sheet does not read", "<row><c><f>A1</f><extLst><x/></extLst><v>a</v></c><extLst/></row><x/>",
         {{"a"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(rowsOfSheet(c.sheetData), c.rows) << c.what;
}

// Rows, cells, values, inline strings and their texts are read where a
// worksheet has them and nowhere else; met anywhere else below sheetData,
// they make the sheet invalid, however deep they lie.
TEST(XlsxRows, ElementsOutOfPlaceMakeTheSheetInvalid) {
    // Each entry is well-formed XML, so the refusal can only come from where an element stands. An
    // unknown element may be skipped, but what lies inside it is still checked for these names.
    const char* const invalid[] = {
        "<row><row><c><v>1</v></c></row></row>",
        "<row><c><v>a</v></c><x><row><c><v>b</v></c></row></x></row>",
        "<x><row><c><v>1</v></c></row></x>",
        "<row><c><v>a</v><c><v>b</v></c></c></row>",
        "<row><x><c><v>1</v></c></x></row>",
        "<row><c><v>1<v>2</v></v></c></row>",
        "<row><c><f><v>1</v></f></c></row>",
        "<row><c><t>1</t></c></row>",
        "<row><c t=\"inlineStr\"><is><is><t>1</t></is></is></c></row>",
        "<row><c t=\"inlineStr\"><is><x><t>1</t></x></is></c></row>",
        "<row><c t=\"inlineStr\"><is><r><r><t>1</t></r></r></is></c></row>",
        "<row><c t=\"inlineStr\"><is><t>1<t>2</t></t></is></c></row>",
        // Out of place in a cell that is not read, or in a value that is not used.
        "<row><c r=\"XFE1\"><v><c/></v></c></row>",
        "<row><c t=\"inlineStr\"><v><row/></v><is><t>1</t></is></c></row>",
        "<row><c t=\"s\"><v>0</v><is><c/></is></c></row>",
    };
    for (const char* sheetData : invalid) {
        EXPECT_EQ(errorOf(workbookWithSheet("<worksheet><sheetData>" + std::string(sheetData) +
                                            "</sheetData></worksheet>")),
                  "The XLSX file contains invalid first worksheet.")
            << sheetData;
    }
    // Outside sheetData nothing is read, rows included.
    EXPECT_EQ(readWorkbookRows(workbookWithSheet("<worksheet><row><c><v>0</v></c></row><sheetData>"
                                                 "<row><c><v>1</v></c></row></sheetData><x><c><row/></c></x>"
                                                 "</worksheet>"))
                  .rows,
              (Rows{{"1"}}));
}

TEST(XlsxSharedStrings, ElementsOutOfPlaceMakeThemInvalid) {
    // The sheet itself is valid and asks for string 0, so a refusal can only come from the
    // strings.
    const std::string sheet = "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    // The cases nest a string in a string, a text in a text and a run in a run, hide a text or a
    // string below an unknown element, and put a text straight under the root.
    for (const char* strings : {"<sst><si><si><t>1</t></si></si></sst>", "<sst><si><t>1<t>2</t></t></si></sst>",
                                "<sst><si><x><t>1</t></x></si></sst>", "<sst><si><r><r><t>1</t></r></r></si></sst>",
                                "<sst><x><si/></x></sst>", "<sst><t>1</t></sst>"}) {
        EXPECT_EQ(errorOf(workbookWithSheet(sheet, strings)), "The XLSX file contains invalid shared strings.")
            << strings;
    }
    // Strings are the si elements of the first sst; other texts of a string
    // are ignored.
    EXPECT_EQ(rowsOfSheet("<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>",
                          "<x><si><t>no</t></si><sst><si>skipped<t>a</t><rPh><t>b</t></rPh><phoneticPr/></si>"
                          "<si><r><rPr><b/></rPr><t>c</t></r></si></sst></x>"),
              (Rows{{"ab", "c"}}));
}

// A reference to a surrogate or past U+10FFFF names no character: it reads as
// U+FFFD, one per reference, so every cell is valid UTF-8. CDATA holds no
// references.
TEST(XlsxCellsInSheet, CharacterReferencesToNoCharacterReadAsReplacement) {
    // The three UTF-8 bytes of U+FFFD.
    const std::string replacement = "\xEF\xBF\xBD";
    // The first cell tries each limit in hexadecimal and decimal: 1114112 is 110000 in hexadecimal
    // and 55296 is D800. The last reference, 100000041 in hexadecimal, would become 41, the letter
    // A, if the number were cut to 32 bits. The second cell holds references that must survive:
    // leading zeros, the highest character, and an escaped ampersand, which is decoded once and so
    // leaves the text of a reference. In the shared string, the CDATA opening inside a comment
    // must not count as one.
    const Rows rows = rowsOfSheet(
        "<row><c t=\"inlineStr\"><is><t>a&#xD800;b&#x110000;c&#1114112;d&#55296;&#x100000041;</t></is></c>"
        "<c t=\"inlineStr\"><is><t>&#x41;&#0065;&#x10FFFF;&#xFFFD;&amp;#xD800;</t></is></c>"
        "<c t=\"s\"><v>0</v></c><c r=\"E1\" t=\"str\"><v>&#xDFFF;</v></c></row>",
        "<sst><!-- &#xD800; <![CDATA[ --><si><t><![CDATA[&#xD800;]]>&#xDBFF;<?pi &#xD800;?></t></si></sst>");
    // The line below reads the first row, so its existence has to be certain first.
    ASSERT_EQ(rows.size(), 1u);
    // The fourth cell of the expected row is empty because the sheet jumps from the shared string
    // in column C to E1.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a" + replacement + "b" + replacement + "c" + replacement + "d" +
                                                     replacement + replacement,
                                                 "AA\xF4\x8F\xBF\xBF\xEF\xBF\xBD&#xD800;",
                                                 "&#xD800;" + replacement, "", replacement}));
}

TEST(XlsxRows, FileRowsAreTheSheetsRowNumbers) {
    // Row 2 is absent, row 5 has only a blank cell, rows without a number
    // follow the one before; the header need not be row 1.
    const std::string sheet =
        "<worksheet><sheetData>"
        "<row r=\"1\"><c><v>h</v></c></row>"
        "<row r=\"3\"><c><v>a</v></c></row>"
        "<row><c><v>b</v></c></row>"
        "<row r=\"5\"><c><v> </v></c></row>"
        "<row r=\"7\"><c><v>c</v></c></row>"
        "<row r=\"x\"><c><v>d</v></c></row>"
        "</sheetData></worksheet>";
    // The first row becomes the header, so table row 0 is sheet row 3. The row after it has no
    // number and counts as 4. Row 5 is blank and gives no table row, and "x" is no number, so that
    // row follows 7 as 8.
    const LoadedTable table = loadTableFile(workbookWithSheet(sheet), "a.xlsx");
    ASSERT_EQ(table.rowCount(), 4u);
    EXPECT_EQ((std::vector<std::size_t>{table.fileRow(0), table.fileRow(1), table.fileRow(2), table.fileRow(3)}),
              (std::vector<std::size_t>{3, 4, 7, 8}));

    const LoadedTable later = loadTableFile(
        workbookWithSheet("<worksheet><sheetData><row r=\"4\"><c><v>h</v></c></row><row><c><v>a</v></c></row>"
                          "</sheetData></worksheet>"),
        "b.xlsx");
    // The count starts from the header's own number, 4, and not from its place in the file, so the
    // unnumbered row after it is 5.
    EXPECT_EQ(later.fileRow(0), 5u);
}

// A small sheet must not make the reader hold more than a refused file
// would: rows that each end at column XFD, and rows past the row limit.
TEST(XlsxRows, LimitsAreEnforcedWhileReading) {
    // 2,000 rows of 16,384 columns make 32,768,000 cells, past the limit of 30,000,000, though the
    // sheet names just one cell in each row. The empty cells before XFD count because the result
    // has to hold them.
    std::string wide;
    for (int row = 0; row < 2'000; ++row) wide += "<row><c r=\"XFD1\"><v>1</v></c></row>";
    EXPECT_EQ(errorOf(workbookWithSheet("<worksheet><sheetData>" + wide + "</sheetData></worksheet>")),
              "The file has more than 30000000 cells.");

    // A header ending at column XFD over a few thousand rows: a grid past
    // its bound, though each row stores one cell.
    std::string tall = "<row><c r=\"XFD1\"><v>h</v></c></row>";
    // The loop runs once more than the whole number of header widths that fit into kMaxTableGrid,
    // so the data rows times 16,384 columns pass the bound whatever its value.
    for (std::size_t row = 0; row <= kMaxTableGrid / 16'384; ++row) tall += "<row><c><v>1</v></c></row>";
    EXPECT_EQ(loadError(workbookWithSheet("<worksheet><sheetData>" + tall + "</sheetData></worksheet>")),
              "The file has more than 30000000 cells.");

    std::string many;
    // One row more than the 200,000 allowed.
    for (int row = 0; row < 200'001; ++row) many += "<row><c><v>1</v></c></row>";
    EXPECT_EQ(errorOf(workbookWithSheet("<worksheet><sheetData>" + many + "</sheetData></worksheet>")),
              "The file has more than 200000 rows.");
    // Cuts exactly one row off the end, which leaves 200,000: the limit itself is still accepted.
    many.resize(many.size() - std::string("<row><c><v>1</v></c></row>").size());
    EXPECT_EQ(readWorkbookRows(workbookWithSheet("<worksheet><sheetData>" + many + "</sheetData></worksheet>"))
                  .rows.size(),
              200'000u);
}

TEST(XlsxCellsInSheet, TypesAndSharedStrings) {
    // Four strings, with indexes 0 to 3. The runs of string 1 are joined, including the run that
    // is a single space. In string 2 the phonetic text is joined to the base text. String 3 mixes
    // CDATA, an entity and a character reference, which come out as one text.
    const std::string sharedStrings =
        "<sst><si><t>plain</t></si>"
        "<si><r><t>rich</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> </t></r><r><t>text</t></r></si>"
        "<si><t>\xE6\x9D\xB1</t><rPh sb=\"0\" eb=\"1\"><t>\xE3\x81\xA8</t></rPh></si>"
        "<si><t><![CDATA[a<b]]> &amp; &#x41;</t></si></sst>";
    struct Case {
        const char* cell;
        const char* text;
    };
    // A shared string index may have spaces around it, but one that is past the end (4), negative
    // or not a number gives an empty cell and no refusal. A boolean is stricter: only the exact
    // value "1" is TRUE, so " 1" and a missing value are FALSE. Numbers keep their stored
    // spelling, as 12.50 shows, and an unknown type is read by its value while the formula is
    // passed over.
    const Case cases[] = {
        {"<c t=\"s\"><v>0</v></c>", "plain"},
        {"<c t=\"s\"><v>1</v></c>", "rich text"},
        {"<c t=\"s\"><v>2</v></c>", "\xE6\x9D\xB1\xE3\x81\xA8"},
        {"<c t=\"s\"><v>3</v></c>", "a<b & A"},
        {"<c t=\"s\"><v> 1 </v></c>", "rich text"},
        {"<c t=\"s\"><v>4</v></c>", ""},
        {"<c t=\"s\"><v>-1</v></c>", ""},
        {"<c t=\"s\"><v>x</v></c>", ""},
        {"<c t=\"s\"/>", ""},
        {"<c t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>", "inline"},
        {"<c t=\"b\"><v>1</v></c>", "TRUE"},
        {"<c t=\"b\"><v>0</v></c>", "FALSE"},
        {"<c t=\"b\"/>", "FALSE"},
        {"<c t=\"b\"><v> 1</v></c>", "FALSE"},
        {"<c t=\"e\"><v>#DIV/0!</v></c>", ""},
        {"<c><v>1.5E-2</v></c>", "1.5E-2"},
        {"<c t=\"n\"><v>12.50</v></c>", "12.50"},
        {"<c t=\"str\"><v>formula text</v></c>", "formula text"},
        {"<c t=\"custom\"><f>A1</f><v>7</v></c>", "7"},
    };
    for (const Case& c : cases) {
        // The leading cell keeps the row from being blank. Without it, each case that reads as
        // empty would have its whole row left out, and there would be nothing to compare.
        const std::string row = std::string("<row><c><v>first</v></c>") + c.cell + "</row>";
        const Rows rows = rowsOfSheet(row, sharedStrings);
        ASSERT_EQ(rows.size(), 1u) << c.cell;
        // "(none)" sets a missing cell apart from an empty one: an empty cell at the end of a row
        // must still hold its place.
        const std::string cell = rows[0].size() > 1 ? rows[0][1] : "(none)";
        EXPECT_EQ(cell, c.text) << c.cell;
    }
}

TEST(XlsxCellsInSheet, DateStylesConvertSerials) {
    // The s attribute of a cell counts the xf elements of cellXfs from 0. The one under
    // cellStyleXfs must not be counted, or each index would shift by one and style 0 would become
    // a date. Formats 14 and 22 are built in and so are not listed in numFmts. In format 165 the
    // letters of "days" are quoted text, not date codes, so it stays a number format. The entry
    // whose id is "x" has to be passed over.
    const std::string styles =
        "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot; days&quot;\"/>"
        "<numFmt numFmtId=\"x\" formatCode=\"yyyy\"/></numFmts>"
        "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf/><xf numFmtId=\"22\"/></cellXfs></styleSheet>";
    struct Case {
        const char* cell;
        const char* text;
    };
    // Only a serial under a date style is converted, and its time of day is dropped: 45000.75
    // gives the same date as 45000. A style without a format (4) or past the list (9) leaves the
    // number as it is. Text that is no number, or a number too large to be a date such as 9e99, is
    // kept as stored.
    const Case cases[] = {
        {"<c s=\"1\"><v>45000</v></c>", "2023-03-15"},
        {"<c s=\"2\"><v>45000</v></c>", "2023-03-15"},
        {"<c s=\"3\"><v>45000</v></c>", "45000"},
        {"<c s=\"0\"><v>45000</v></c>", "45000"},
        {"<c s=\"4\"><v>45000</v></c>", "45000"},
        {"<c s=\"5\"><v>45000.75</v></c>", "2023-03-15"},
        {"<c s=\"9\"><v>45000</v></c>", "45000"},
        {"<c s=\"1\" t=\"str\"><v>not a number</v></c>", "not a number"},
        {"<c s=\"1\"><v> 45000 </v></c>", "2023-03-15"},
        {"<c s=\"1\"><v>9e99</v></c>", "9e99"},
    };
    for (const Case& c : cases) {
        const Rows rows = rowsOfSheet(std::string("<row>") + c.cell + "</row>", {}, styles);
        ASSERT_EQ(rows.size(), 1u) << c.cell;
        EXPECT_EQ(rows[0][0], c.text) << c.cell;
    }
    // The flag is accepted in capitals too. Day counts from 1904 start 1,462 days later than the
    // usual ones, so 45000 moves from 2023-03-15 to 2027-03-16.
    const std::string workbook1904 = "<workbook><workbookPr date1904=\"TRUE\"/><sheet/></workbook>";
    EXPECT_EQ(rowsOfSheet("<row><c s=\"1\"><v>45000</v></c></row>", {}, styles, workbook1904),
              (Rows{{"2027-03-16"}}));
}

// A row of inline strings at sheet row `number`.
std::string inlineRow(int number, std::initializer_list<const char*> texts) {
    // The texts go into the XML as they are, so they must not contain "&" or "<".
    std::string row = "<row r=\"" + std::to_string(number) + "\">";
    // The column is a single letter, so a row can hold at most 26 texts.
    char column = 'A';
    for (const char* text : texts) {
        // An empty text writes no cell, but the column still moves on below, so the next text
        // keeps its own place.
        if (*text) row += std::string("<c r=\"") + column + std::to_string(number) + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
        ++column;
    }
    return row + "</row>";
}

TEST(XlsxTable, ReportTitleRowsAboveTheHeaderAreLeftOutAndCounted) {
    // Rows 3 and 6 are absent on purpose: the first tests the count of lines above the header, the
    // second the row numbers of the data.
    const std::string sheet = "<worksheet><sheetData>" + inlineRow(1, {"Customer Payments"}) +
                              inlineRow(2, {"From 2026-01-01 to 2026-02-28"}) +
                              inlineRow(4, {"Payment Number", "Date", "Customer Name", "Amount", "Notes"}) +
                              inlineRow(5, {"1", "2026-01-20", "Algoa Bakery", "500"}) +
                              inlineRow(7, {"2", "2026-02-20", "Algoa Bakery", "500", "late"}) +
                              "</sheetData></worksheet>";
    const LoadedTable table = loadTableFile(workbookWithSheet(sheet), "payments.xlsx");
    EXPECT_EQ(table.headers(), (std::vector<std::string>{"Payment Number", "Date", "Customer Name", "Amount", "Notes"}));
    EXPECT_EQ(table.rowCount(), 2u);
    // Counts sheet rows, not title texts: the header is in row 4, so three rows lie above it,
    // although only two of them are in the file.
    EXPECT_EQ(table.linesAboveHeader(), 3u);
    EXPECT_EQ(table.fileRow(0), 5u);  // rows keep their numbers in the sheet
    EXPECT_EQ(table.fileRow(1), 7u);

    // A header in the first row is kept, whatever follows it.
    const LoadedTable plain = loadTableFile(
        workbookWithSheet("<worksheet><sheetData>" + inlineRow(2, {"customer", "amount"}) +
                                inlineRow(3, {"Total"}) + inlineRow(4, {"acme", "10"}) + "</sheetData></worksheet>"),
        "plain.xlsx");
    EXPECT_EQ(plain.headers(), (std::vector<std::string>{"customer", "amount"}));
    // Here nothing was left out, so the count is 0 even though the header is in sheet row 2 and
    // row 1 is absent.
    EXPECT_EQ(plain.linesAboveHeader(), 0u);
    // Sheet row 3 is the short "Total" row. It stays as data and does not make the reader look for
    // a header further down.
    EXPECT_EQ(plain.fileRow(0), 3u);
}

}  // namespace
}  // namespace tallyrise
