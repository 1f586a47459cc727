/*
 * Feeds delimited text, workbook-like bytes and ready rows to the table loaders, and compares the
 * finished table, or the message of its FileReadError, with what each case expects. The loading
 * paths are also held against each other: reading in one pass against parsing and then building,
 * kept or mapped bytes against copied ones, and repeated scans of a mapping against a loaded
 * table. Small helpers turn tables and failures into plain values that compare in one step. Tests
 * that need a real file write a temporary one that lasts as long as its scope.
 */
#include <gtest/gtest.h>

#if defined(__unix__)
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "analysis/tool_definition.hpp"
#include "intake/csv_reader.hpp"
#include "intake/delimited_rows.hpp"
#include "intake/load_table.hpp"
#include "intake/table_builder.hpp"
#include "intake/text_decoding.hpp"
#include "intake/xlsx_reader.hpp"

namespace tallyrise {
namespace {

using namespace std::string_literals;
using Cells = std::vector<std::string>;

// Success becomes the text "(no error)", so a case table can expect success and failure in the
// same column. Only FileReadError is caught; another exception type escapes and fails the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileReadError& error) {
        return error.what();
    }
    return "(no error)";
}

std::string loadError(const std::string& bytes, const std::string& name, std::size_t maxBytes = kDefaultMaxFileBytes) {
    return errorOf([&] { loadTableFile(bytes, name, maxBytes); });
}

// Copies each cell into a string of its own, so the result does not depend on the table's storage.
// It asks for columnCount() cells in each row, so short rows show their padding as empty strings.
std::vector<Cells> rowsOf(const LoadedTable& table) {
    std::vector<Cells> rows;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        Cells cells;
        for (std::size_t c = 0; c < table.columnCount(); ++c) cells.emplace_back(table.cell(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Binary mode keeps line endings and UTF-16 bytes as they are on disk. A missing fixture gives an
// empty string, which the loader then refuses as an empty file.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(TALLYRISE_FIXTURES) + "/intake/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(LoadTableFile, RefusesEmptyAndOversizedFilesBeforeReadingThem) {
    EXPECT_EQ(loadError("", "a.csv"), "The file is empty.");
    // The limit is inclusive. The four bytes taken off the filler are "a\n" before it and "\nb"
    // after it, so the text is exactly as large as allowed and one more byte is refused.
    const std::string exact = "a\n" + std::string(kDefaultMaxFileBytes - 4, 'x') + "\nb";
    ASSERT_EQ(exact.size(), kDefaultMaxFileBytes);
    EXPECT_EQ(loadTableFile(exact, "a.csv").rowCount(), 2u);
    EXPECT_EQ(loadError(exact + "c", "a.csv"), "The file is larger than 15 MB.");
    // The text has 8 bytes against a limit of 7. The message gives the limit in whole megabytes,
    // hence the 0.
    EXPECT_EQ(loadError("a,b\n1,2\n", "a.csv", 7), "The file is larger than 0 MB.");
    EXPECT_EQ(loadError(std::string(kUserFileMaxBytes + 1, 'x'), "a.csv", kUserFileMaxBytes),
              "The file is larger than 20 MB.");
}

TEST(LoadTableFile, DispatchesOnTheSignatureThenTheName) {
    // Starts like a ZIP archive but is no workbook, so loading fails with the workbook reader's
    // own message. That message shows which reader the file was sent to, whatever its name says.
    const std::string zip = "PK\x03\x04junk";
    const std::string workbookError = errorOf([&] { readWorkbookRows(zip); });
    const std::string notZip = "id,amount\n1,2\n";
    // Taken from the reader separately, so the cases do not assume that plain text and a broken
    // archive fail with the same message.
    const std::string workbookErrorOfText = errorOf([&] { readWorkbookRows(notZip); });
    const struct {
        std::string bytes;
        const char* name;
        std::string expectedError;
    } cases[] = {
        {notZip, "DATA.XLSX", workbookErrorOfText},
        {notZip, "book.xlsm", workbookErrorOfText},
        {zip, "export.csv", workbookError},
        {zip, "legacy.xls", workbookError},
        {zip, "no-extension", workbookError},
        {"id,x\n1,2", "legacy.xls", "Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"id,x\n1,2", "LEGACY.XLS", "Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"Pk,x\n1,2", "pk.csv", "(no error)"},  // the signature is case-sensitive
        {"PK\n1", "short.csv", "(no error)"},    // and at least 5 bytes
        {"id\tx\n1\t2", "payments.tsv", "(no error)"},
        {"id;x\n1;2", "payments.txt", "(no error)"},
        {"id,x\n1,2", "payments", "(no error)"},
        {"id,x\n1,2", "report.xlsx.csv", "(no error)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadError(c.bytes, c.name), c.expectedError);
    }
}

TEST(LoadTableFile, NeedsAHeaderAndAtLeastOneDataRow) {
    // Blank records do not count as data: the second text has three records below its header, but
    // they hold only white space and delimiters.
    const char* const tooShort[] = {"customer,amount", "customer,amount\n\n  \n,,\r\n", "\n\n", " "};
    for (const char* text : tooShort) {
        SCOPED_TRACE(text);
        EXPECT_EQ(loadError(text, "a.csv"), "The file needs a header row and at least one data row.");
    }
}

// A key is the header in lower case with spaces and punctuation dropped. An empty result becomes
// "column" and its position, a repeated key gets a suffix from _2 up, and "constructor" and
// "prototype" are replaced by "column_" and their position. In "Column,constructor,column" the
// second header therefore takes column_2, and the third, finding column and column_2 taken,
// becomes column_3.
TEST(LoadTableFile, FormsUniqueColumnKeysFromTheHeaders) {
    const struct {
        const char* headerLine;
        Cells headers;
        Cells keys;
    } cases[] = {
        {"Customer,,Amount,amount,Constructor",
         {"Customer", "", "Amount", "amount", "Constructor"},
         {"customer", "column2", "amount", "amount_2", "column_5"}},
        {"Amount,amount,AMOUNT", {"Amount", "amount", "AMOUNT"}, {"amount", "amount_2", "amount_3"}},
        {" Date ,Customer ID,Paid at,Montant (\u20AC)",
         {"Date", "Customer ID", "Paid at", "Montant (\u20AC)"},
         {"date", "customerid", "paidat", "montant"}},
        {"\u5BA2\u6237,prototype,\u212Aey", {"\u5BA2\u6237", "prototype", "\u212Aey"}, {"column1", "column_2", "key"}},
        // Keys that the numbering would repeat take the next free suffix.
        {",Column1,column 1", {"", "Column1", "column 1"}, {"column1", "column1_2", "column1_3"}},
        {"Column,constructor,column", {"Column", "constructor", "column"}, {"column", "column_2", "column_3"}},
        {"a_2,a,a", {"a_2", "a", "a"}, {"a2", "a", "a_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headerLine);
        // One short data row is enough to get past the check for data; its missing cells read as
        // empty.
        const LoadedTable table = loadTableFile(std::string(c.headerLine) + "\n1", "a.csv");
        EXPECT_EQ(table.headers(), c.headers);
        EXPECT_EQ(table.keys(), c.keys);
    }
}

TEST(LoadTableFile, TrimsCellsPadsShortRowsAndDropsExtraCells) {
    // White space is trimmed inside quotes too: the last record's first cell loses a no-break
    // space in front, and a line break and an ideographic space behind. The byte-order mark does
    // not become part of the first header.
    const LoadedTable table = loadTableFile(
        "\xEF\xBB\xBF" " Date ,Amount\r\n"
        "\t2026-01-05 , 42 \r\n"
        "2026-02-05\r\n"
        "\r\n"
        "2026-03-05,7,extra,cells\r\n"
        ",,x\r\n"
        "\"\xC2\xA0quoted\r\n\xE3\x80\x80\",\"\"\r\n",
        "payments.csv");
    EXPECT_EQ(table.fileName(), "payments.csv");
    EXPECT_FALSE(table.sheetName().has_value());
    EXPECT_EQ(table.headers(), (Cells{"Date", "Amount"}));
    EXPECT_EQ(table.keys(), (Cells{"date", "amount"}));
    EXPECT_EQ(rowsOf(table), (std::vector<Cells>{
                                 {"2026-01-05", "42"},
                                 {"2026-02-05", ""},
                                 {"2026-03-05", "7"},
                                 {"", ""},  // not blank: its third cell holds text
                                 {"quoted", ""},
                             }));
    EXPECT_EQ(table.row(1).cell("amount"), "");
    // An unknown key reads as an empty cell, just like the padded one above, and is no error.
    EXPECT_EQ(table.row(0).cell("other"), "");
}

TEST(LoadTableFile, FileRowsCountEveryRecordAsASpreadsheetShowsIt) {
    struct Case {
        const char* what;
        std::string text;
        // One number for each row kept, counting from 1 at the first record. Blank records are
        // dropped but still counted: in the second case a, b and c are records 3, 6 and 7. Line
        // breaks inside quotes do not count.
        std::vector<std::size_t> fileRows;
    };
    const Case cases[] = {
        {"no gaps", "h\na\nb", {2, 3}},
        {"blank and white-space lines", "h\n\na\n \t\n\nb\nc", {3, 6, 7}},
        {"blank lines before the header", "\n\nh\na", {4}},
        {"a quoted cell over three lines is one record", "h,x\n\"a\nb\nc\",1\nd,2\n\ne,3", {2, 3, 5}},
        {"blank record of delimiters", "h,x\n,\na,1", {3}},
        {"CRLF", "h\r\na\r\n\r\nb\r\n", {2, 4}},
    };
    for (const Case& c : cases) {
        const LoadedTable table = loadTableFile(c.text, "rows.csv");
        std::vector<std::size_t> fileRows;
        for (std::size_t r = 0; r < table.rowCount(); ++r) fileRows.push_back(table.fileRow(r));
        EXPECT_EQ(fileRows, c.fileRows) << c.what;
    }
}

TEST(LoadTableFile, AcceptsTwoHundredThousandDataRowsAndNoMore) {
    std::string text = "customer,amount\r\n";
    for (int i = 0; i < 200'000; ++i) text += "c" + std::to_string(i) + ",1\r\n";
    const LoadedTable table = loadTableFile(text, "big.csv", kUserFileMaxBytes);
    EXPECT_EQ(table.rowCount(), 200'000u);
    // Each row carries its own number, so a row lost or doubled on the way would show in the last
    // one.
    EXPECT_EQ(table.cell(199'999, 0), "c199999");
    EXPECT_EQ(loadError(text + "\r\n ; \r\nlast,1", "big.csv", kUserFileMaxBytes),
              "The file has more than 200000 rows.");
}

// Only cells holding text are stored and counted: short rows under a wide
// header cost nothing for their padding.
TEST(LoadTableFile, PaddingCostsNothing) {
    // 1,000 columns over 30,001 one-cell rows: 30 million cells with padding.
    const std::string header = std::string(999, ',') + "last\n";
    // Each row takes two bytes, so 60,002 bytes of rows stand for a grid of 30,001,000 positions.
    std::string rows;
    for (int i = 0; i < 30'001; ++i) rows += "x\n";
    const LoadedTable table = loadTableFile(header + rows, "wide.csv");
    ASSERT_EQ(table.rowCount(), 30'001u);
    EXPECT_EQ(table.cell(30'000, 0), "x");
    EXPECT_EQ(table.cell(30'000, 999), "");
}

// The grid, empty cells included, is bounded all the same: a header as wide
// as a sheet can be over a few thousand short rows is refused, as the rows
// below the bound are read.
TEST(LoadTableFile, RefusesAGridPastItsBound) {
    const std::string header = std::string(16'383, ',') + "last\n";
    // Rounded down, this is the largest number of rows whose grid of 16,384 columns stays within
    // the bound, so a single further row must go past it.
    const std::size_t rowsAtBound = kMaxTableGrid / 16'384;
    std::string rows;
    for (std::size_t i = 0; i < rowsAtBound; ++i) rows += "x\n";
    EXPECT_EQ(loadTableFile(header + rows, "wide.csv").rowCount(), rowsAtBound);
    EXPECT_EQ(loadError(header + rows + "x\n", "wide.csv"), "The file has more than 30000000 cells.");
}

// Every cell of rows with empty cells anywhere reads back as built.
TEST(BuildLoadedTable, CellsAroundEmptyOnesReadBack) {
    // The gaps lie at the start, in the middle and at the end. No row is blank throughout, since
    // such a row would be dropped and the rows after it would no longer match by index.
    const std::vector<Cells> rows = {
        {"a", "", "c", "", "e"}, {"", "", "", "", "e"}, {"a"}, {"", "b"}, {"a", "b", "c", "d", "e"}, {"", "", "c"},
    };
    std::vector<Cells> input = {{"h1", "h2", "h3", "h4", "h5"}};
    input.insert(input.end(), rows.begin(), rows.end());
    const LoadedTable table = buildLoadedTable(input, "gaps.csv", std::nullopt);
    ASSERT_EQ(table.rowCount(), rows.size());
    // The column index runs to 5 although there are five headers: reading one past the last column
    // gives an empty cell.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 6; ++c)
            EXPECT_EQ(table.cell(r, c), c < rows[r].size() ? rows[r][c] : "") << r << "," << c;
}

TEST(LoadTableFile, RefusesMoreColumnsThanSpreadsheetsHave) {
    // 16,383 commas make 16,384 fields, the most that are accepted. The text below puts one more
    // in front.
    const std::string widest = "a" + std::string(16'383, ',') + "\n1";
    EXPECT_EQ(loadTableFile(widest, "wide.csv").columnCount(), 16'384u);
    EXPECT_EQ(loadError("a," + widest, "wider.csv"), "The file has more than 16384 columns.");
    // A blank line of delimiters is no header, however long.
    EXPECT_EQ(loadTableFile(std::string(100'000, ';') + "\na;b\n1;2", "blank.csv").columnCount(), 2u);
    // Rows that do not come from delimited text meet the same limit in the builder.
    EXPECT_EQ(errorOf([] { buildLoadedTable({Cells(16'385, "h"), {"1"}}, "w.xlsx", "Sheet1"); }),
              "The file has more than 16384 columns.");
}

// The fused reader must give what the two documented steps give.
TEST(LoadTableFile, MatchesBuildingFromParsedRecords) {
    // The literals are split because "\xFE" would take the following "a" as another hex digit, and
    // "\0" a following digit as an octal one. The s suffix keeps the zero bytes, at which a
    // conversion from a plain character pointer would stop.
    const std::string inputs[] = {
        "a,b,c\n1,2\n\n3,4,5,6\n",
        "x;y\r\n\"1;2\"\"\";\r\n  ;  \r\n\"\",\"\"\r\nq;\"open\n...",
        "\xFF\xFE" "a\0\t\0b\0\n\0" "1\0\t\0" "2\0"s,
        "\n\n h \n\xA0\n z\r",
    };
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const LoadedTable fused = loadTableFile(bytes, "f.csv");
        // The same work in separate steps: decode to UTF-8, split into records, build. File rows
        // are not compared below, because parseCsv has already dropped the blank records that they
        // count.
        const LoadedTable stepwise = buildLoadedTable(parseCsv(decodeText(bytes).text()), "f.csv", std::nullopt);
        EXPECT_EQ(fused.headers(), stepwise.headers());
        EXPECT_EQ(fused.keys(), stepwise.keys());
        EXPECT_EQ(rowsOf(fused), rowsOf(stepwise));
    }
}

// Keeping the file's bytes changes where cells live, never what they hold.
// A file written for a test, removed with it.
class TemporaryFile {
public:
    // The object's address goes into the name, so several files alive at once do not collide.
    explicit TemporaryFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() /
                ("tallyrise-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    // The destructor deletes the file, so a copy going out of scope would take it away from the
    // object still using it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The bytes are kept as a string or the file mapped, and the table keeps
// them across moves and copies, a string short enough to lie inside its
// own object included.
TEST(LoadTableFile, KeepingTheBytesGivesTheSameTable) {
    const std::string inputs[] = {
        "h\n1\n",
        "a,b,c\n1,2\n\n3,4,5,6\n",
        "x;y\r\n\"1;2\"\"\";\r\n  ;  \r\n\"\",\"\"\r\nq;\"open\n...",
        "\xEF\xBB\xBF" "h,\" k \"\r\n\"a\"b,\"c\"\r\n\" q \" , \xC2\xA0z\r\n",
        "\xFF\xFE" "a\0\t\0b\0\n\0" "1\0\t\0" "2\0"s,
        "caf\xE9,x\n\xE9t\xE9,1\n",  // Latin-1, converted
        "\n\n h \n\xA0\n z\r",
        // Cells around the longest length a view stores in two bytes.
        "a,b\n" + std::string(65'534, 'x') + "," + std::string(65'535, 'y') + "\n" + std::string(70'000, 'z') + ",1\n",
    };
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 80)));
        const LoadedTable copied = loadTableFile(bytes, "f.csv");
        LoadedTable keptString = loadOwnedTableFile(bytes, "f.csv");
        // The table is moved into the initializer list, copied from there into the vector and
        // copied again by push_back. Cells that are views must still find their bytes after each
        // step. The first input is the hard one: a string that short can lie inside its object, so
        // its bytes change address when it moves.
        std::vector<LoadedTable> kept{std::move(keptString)};
        kept.push_back(kept.front());
        // Systems without mapping read files instead.
        const TemporaryFile file(bytes);
        // The limit passed is the exact file size, which is still accepted. Without a mapping the
        // comparison simply covers the tables kept from the string.
        if (const std::optional<FileBytes> mapped = FileBytes::mapFile(file.path(), bytes.size())) {
            EXPECT_EQ(mapped->view(), bytes);
            kept.push_back(loadOwnedTableFile(*mapped, "f.csv"));
        }
        for (const auto& table : kept) {
            EXPECT_EQ(table.headers(), copied.headers());
            EXPECT_EQ(table.keys(), copied.keys());
            EXPECT_EQ(rowsOf(table), rowsOf(copied));
            for (std::size_t r = 0; r < copied.rowCount(); ++r) EXPECT_EQ(table.fileRow(r), copied.fileRow(r));
        }
    }
    // Failures must match as well: a header without data gives the same message through both
    // loaders.
    EXPECT_EQ(errorOf([] { loadOwnedTableFile("a,b\n", "f.csv"); }), errorOf([] { loadTableFile("a,b\n", "f.csv"); }));
}

// A file that cannot be mapped whole is left to be read, which has the
// messages for each case.
TEST(FileBytes, MapsOnlyARegularFileWithinTheLimit) {
    const TemporaryFile empty("");
    const TemporaryFile tenBytes("0123456789");
    // Refusal is an empty result and not an exception, so the caller can fall back to reading. The
    // four cases are an empty file, one a byte over the limit, a directory and a missing path.
    EXPECT_FALSE(FileBytes::mapFile(empty.path(), 100));
    EXPECT_FALSE(FileBytes::mapFile(tenBytes.path(), 9));
    EXPECT_FALSE(FileBytes::mapFile(std::filesystem::temp_directory_path().string(), 100));
    EXPECT_FALSE(FileBytes::mapFile(tenBytes.path() + ".missing", 100));
#if defined(__unix__)
    EXPECT_FALSE(FileBytes::mapFile("/dev/null", 100));
    const std::optional<FileBytes> mapped = FileBytes::mapFile(tenBytes.path(), 10);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->view(), "0123456789");
    // The same address shows that copying shares the mapping and does not map or copy the bytes
    // again.
    EXPECT_EQ(FileBytes(*mapped).view().data(), mapped->view().data());  // copies share the mapping
#endif
}

// Pages let go come back from the file as they were; a string's bytes,
// and bytes outside the view, are never touched. The delimited file's scan
// lets a mapped file's pages go as it reads, and reads the same cells each time.
TEST(FileBytes, ReleasedPagesReadTheSameBytesAgain) {
    // More than 3 MiB, so the text spans many pages and releasing them in parts differs from
    // releasing the whole.
    std::string text = "customer,amount\n";
    for (int r = 0; text.size() < (std::size_t{3} << 20); ++r)
        text += "customer" + std::to_string(r) + "@example.com," + std::to_string(r % 89) + "\n";
    const FileBytes held{std::string(text)};
    held.releasePages(held.view());
    // The held bytes are a copy made from text, so this view has equal content but lies at other
    // addresses.
    held.releasePages(text);  // not its bytes
    EXPECT_EQ(held.view(), text);
#if defined(__unix__)
    const TemporaryFile file(text);
    const std::optional<FileBytes> mapped = FileBytes::mapFile(file.path(), text.size());
    ASSERT_TRUE(mapped);
    // With pages of 4,096 bytes neither end of this range, at 5,000 and 205,000, is a page
    // boundary, so it cuts through a page at both ends.
    mapped->releasePages(mapped->view().substr(5000, 200'000));
    mapped->releasePages(mapped->view());
    EXPECT_EQ(mapped->view(), text);

    const LoadedTable table = loadTableFile(text, "f.csv", kUserFileMaxBytes);
    // The first column of a normally loaded table, joined into one string. The separator after
    // each cell makes text that slipped from one cell into the next visible.
    std::string expected;
    for (std::size_t r = 0; r < table.rowCount(); ++r) expected += std::string(table.cell(r, 0)) + ";";
    const DelimitedRows rows(*mapped, "f.csv", 256, kUserFileMaxBytes);
    // The second pass is the point: the first has let pages go, so the same cells must come back
    // from the file.
    for (int reading = 0; reading < 2; ++reading) {
        std::string cells;
        forEachCell(rows.rows(), 0, [&](std::string_view cell, std::size_t) {
            cells += std::string(cell) + ";";
            return true;
        });
        EXPECT_EQ(cells, expected) << "reading " << reading;
    }
#endif
}

// A mapping shows a file rewritten in place as it changes: the watch tells.
TEST(FileBytes, AWatchSeesTheMappedFileRewrittenInPlace) {
    EXPECT_FALSE(FileBytes(std::string("a,b\n")).watch().fileChanged());  // a copy cannot change
#if defined(__unix__)
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> change;
        // Whether the watch must report the change. Merely reading the file must not count as one.
        bool seen;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"read again", [](const std::string& path) { std::ifstream(path).get(); }, false},
        {"same size, other bytes",
         [](const std::string& path) {
             // Opened for both reading and writing, because an output stream alone would empty the
             // file first. Only the first byte changes and the size stays, so comparing sizes
             // would not reveal it.
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).write("9", 1);
         },
         true},
        {"grown", [](const std::string& path) { std::ofstream(path, std::ios::app) << "more\n"; }, true},
        {"permissions", [](const std::string& path) { ::chmod(path.c_str(), 0600); }, true},
        // Another file took the name: the mapped one lost its link, which
        // is a change too (its bytes are whole, but they are no longer the file).
        {"replaced", [](const std::string& path) {
             // Writes a second file beside the first and renames it over the name. The mapping
             // still shows the old file's bytes.
             const std::string other = path + ".new";
             std::ofstream(other) << "x,y\n";
             std::filesystem::rename(other, path);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh file, set to mode 0644 so that 0600 in the permissions case is a
        // real change.
        const TemporaryFile file("customer,date,amount\na,2026-01-01,10\n");
        ::chmod(file.path().c_str(), 0644);
        const std::optional<FileBytes> mapped = FileBytes::mapFile(file.path(), 1 << 20);
        ASSERT_TRUE(mapped);
        // Taken before the change, since the watch compares with the file as it was at this
        // moment.
        const FileBytes::Watch watch = mapped->watch();
        c.change(file.path());
        EXPECT_EQ(watch.fileChanged(), c.seen);
    }
#endif
}

TEST(BuildLoadedTable, BuildsFromRowsOfCells) {
    // Cells are trimmed, Unicode spaces included. The third row is blank and left out, and "y" is
    // dropped because it has no header above it.
    const LoadedTable table = buildLoadedTable(
        {{" Customer ", "Amount", ""}, {" acme ", "\u00A0100\u3000"}, {"", " ", ""}, {"bolt", "5", "x", "y"}},
        "book.xlsx", "Payments");
    EXPECT_EQ(table.sheetName(), std::optional<std::string>("Payments"));
    EXPECT_EQ(table.headers(), (Cells{"Customer", "Amount", ""}));
    EXPECT_EQ(table.keys(), (Cells{"customer", "amount", "column3"}));
    EXPECT_EQ(rowsOf(table), (std::vector<Cells>{{"acme", "100", ""}, {"bolt", "5", "x"}}));

    // A caller's blank rows are left out, even when no row is left.
    EXPECT_EQ(buildLoadedTable({{"a"}, {" "}}, "b.xlsx", "Sheet1").rowCount(), 0u);
    // A header followed by a blank row gives a table without rows, as checked above, while a
    // header alone is refused. In the last case the empty first row does not serve as a header, so
    // "1" has no data under it.
    const char* const needsRows = "The file needs a header row and at least one data row.";
    EXPECT_EQ(errorOf([] { buildLoadedTable({{"a"}}, "b.xlsx", "Sheet1"); }), needsRows);
    EXPECT_EQ(errorOf([] { buildLoadedTable({}, "b.xlsx", "Sheet1"); }), needsRows);
    EXPECT_EQ(errorOf([] { buildLoadedTable({{}, {"1"}}, "b.xlsx", "Sheet1"); }), needsRows);
}

TEST(LoadTableFile, ReadsTheToolSampleAsSixteenRows) {
    // The sample belongs to the tool definition, so a change to its rows or headers has to be made
    // here too.
    const LoadedTable table = loadTableFile(tallyriseTool().slots.at(0).sampleCsv, "sample-pay.csv");
    EXPECT_EQ(table.keys(), (Cells{"customer", "date", "amount", "interval"}));
    EXPECT_EQ(table.rowCount(), 16u);
    EXPECT_EQ(rowsOf(table).back(), (Cells{"fern", "2026-06-25", "500", "month"}));
}

TEST(LoadTableFile, ReadsTheEncodingsAndDelimitersOfRealExports) {
    // Cells stay as written: "1.200,50" and "05.01.2026" are not converted, and the no-break space
    // within the Latin-1 amount survives because only the ends are trimmed.
    const struct {
        const char* fixture;
        Cells headers;
        Cells firstRow;
        std::size_t rows;
    } cases[] = {
        {"semicolon.csv", {"Kunde", "Datum", "Betrag", "Intervall"}, {"M\u00FCller GmbH", "05.01.2026", "1.200,50", "Jahr"}, 3},
        {"utf16.csv", {"Customer", "Date", "Amount", "Interval"}, {"J\u00F6rg \U0001F600", "2026-01-05", "\u20AC100", "month"}, 3},
        {"latin1.csv", {"Client", "Date", "Montant TTC"}, {"Soci\u00E9t\u00E9 G\u00E9n\u00E9rale", "05/01/2026", "1\u00A0200,00"}, 2},
        {"tabs.tsv", {"customer_email", "created", "amount", "plan interval"}, {"a@example.com", "2026-01-05 10:00", "$1,200.00", "year"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const LoadedTable table = loadTableFile(readFixture(c.fixture), c.fixture);
        EXPECT_EQ(table.headers(), c.headers);
        // Stops at a wrong count, because front() on an empty list of rows would be undefined.
        ASSERT_EQ(table.rowCount(), c.rows);
        EXPECT_EQ(rowsOf(table).front(), c.firstRow);
    }
}

}  // namespace
}  // namespace tallyrise
