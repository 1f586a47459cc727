#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "intake/csv_reader.hpp"
#include "intake/csv_scanner.hpp"
#include "intake/csv_table.hpp"

namespace tallyrise {
namespace {

using Rows = RawRows;

TEST(DetectDelimiter, CountsCandidatesOutsideQuotesInTheFirstEightLines) {
    const struct {
        const char* text;
        char expected;
    } cases[] = {
        {"name;amount\nA;1,5", ';'},             // one comma against two semicolons
        {"a,b;c", ','},                           // a tie goes to the comma
        {"a;b\tc", ';'},                          // and the semicolon beats the tab
        {"a\tb\tc\n1\t2,5\t3", '\t'},
        {"amount\n100\n", ','},                   // no candidate at all
        {"\"a;b;c\",d", ','},                     // quoted candidates do not count
        {"\"x\"\"y;z\";w;v,u", ';'},             // an escaped quote keeps quoting open
        {"a,b\n1,2\n3,4\n5,6\n7,8\n9,10\n11,12\n13,14\n;;;;;;;;;;", ','},  // line 9 unread
        {"a;b\r\n1;2\r\n", ';'},
        {"", ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(detectDelimiter(c.text), c.expected);
    }
}

// The quoting cases, read both by the record parser and by the table reader.
struct QuotingCase {
    const char* name;
    std::string text;
    Rows expected;
};

const std::vector<QuotingCase>& quotingCases() {
    static const std::vector<QuotingCase> cases = {
        {"CR LF endings", "customer,date,amount\r\nacme,2026-01-05,100\r\n",
         {{"customer", "date", "amount"}, {"acme", "2026-01-05", "100"}}},
        {"semicolons", "name;amount\nA;1,5", {{"name", "amount"}, {"A", "1,5"}}},
        {"one column", "amount\n100\n200", {{"amount"}, {"100"}, {"200"}}},
        {"quoted delimiter", "\"Smith, J\",100", {{"Smith, J", "100"}}},
        {"escaped quotes", "\"He said \"\"hi\"\"\",1", {{"He said \"hi\"", "1"}}},
        {"quote inside an unquoted field", "ab\"c,d\"e", {{"abc,de"}}},
        {"quoted line feed", "a,\"line1\nline2\"\nb,c", {{"a", "line1\nline2"}, {"b", "c"}}},
        {"unclosed quote", "a,b\n\"open,x\ny,z", {{"a", "b"}, {"open,x\ny,z"}}},
        {"blank lines dropped", "\n\na,b\n\n,,,\n \t ,\n1,2\n\n", {{"a", "b"}, {"1", "2"}}},
        {"fields are not trimmed", " a , b \n", {{" a ", " b "}}},
        {"CR alone never ends a record", "a,b\r1,2\r", {{"a", "b\r1", "2"}}},
        {"only the last CR of a record goes", "a\r,b\r\r\n", {{"a\r", "b\r"}}},
        {"quoted CR at the end goes too", "a,\"b\r\"\n", {{"a", "b"}}},
        {"empty quoted fields", "\"\",\"\",x", {{"", "", "x"}}},
        {"quote right before the end", "a,\"", {{"a", ""}}},
        {"tabs", "a\tb\n1\t2", {{"a", "b"}, {"1", "2"}}},
        {"ragged records kept as they are", "a,b,c\n1\n1,2,3,4", {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}},
        {"nothing at all", "", {}},
    };
    return cases;
}

TEST(ParseCsv, SplitsRecordsAndFieldsByTheQuotingRules) {
    for (const auto& c : quotingCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseCsv(c.text), c.expected);
    }
}

// Every cell of a table, its headers first, or the message it failed with.
template <class Read>
Rows cellsOrError(Read read) {
    try {
        const LoadedTable table = read();
        Rows cells{table.headers()};
        for (std::size_t r = 0; r < table.rowCount(); ++r) {
            auto& row = cells.emplace_back();
            for (std::size_t c = 0; c < table.columnCount(); ++c) row.emplace_back(table.cell(r, c));
        }
        return cells;
    } catch (const FileReadError& error) {
        return {{"error", error.what()}};
    }
}

// The reader the app and the tool use splits by the same rules: its table
// holds the cells that the expected records make, whether it copies them or
// keeps them as views into the file's text (which starts past a byte-order
// mark there). A header record of its own, as wide as the widest record,
// puts every expected record among the data rows, where no cell is lost.
TEST(ReadCsvTable, SplitsCellsByTheSameQuotingRules) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    for (const auto& c : quotingCases()) {
        SCOPED_TRACE(c.name);
        std::size_t width = 1;
        for (const auto& record : c.expected) width = std::max(width, record.size());
        Rows records{{}};
        std::string text;
        for (std::size_t i = 0; i < width; ++i) {
            records.front().push_back("h" + std::to_string(i + 1));
            text += (i == 0 ? "" : std::string(1, detectDelimiter(c.text))) + records.front().back();
        }
        text += "\n" + c.text;
        records.insert(records.end(), c.expected.begin(), c.expected.end());

        const Rows expected = cellsOrError([&] { return buildLoadedTable(records, "t.csv", std::nullopt); });
        EXPECT_EQ(cellsOrError([&] { return readCsvTable(text, "t.csv"); }), expected);
        EXPECT_EQ(cellsOrError([&] { return readCsvTable(byteOrderMark + text, byteOrderMark.size(), "t.csv"); }),
                  expected);
    }
}

// The scanner finds the stops of 64 bytes at a time: each stop, quoted run
// and doubled quote is found wherever it falls against those blocks, and in
// the shorter last block too. Each snippet is read after padding of every
// length from 0 to 130 bytes (which lengthens its first field) and before a
// tail of 0 or 70 bytes (its last).
TEST(ParseCsv, FindsEveryStopWhereverItFallsAgainstTheScannedBlocks) {
    const struct {
        const char* name;
        std::string text;
        Rows expected;
    } cases[] = {
        {"delimiters and line feeds", "a,b\nc,,d\n", {{"a", "b"}, {"c", "", "d"}}},
        {"quoted delimiters, line feeds and a doubled quote", "a,\"b,\"\"c\"\nd\r\n,\"e\nf\"",
         {{"a", "b,\"c"}, {"d"}, {"", "e\nf"}}},
        {"a quoted run longer than a block", "a,\"" + std::string(100, 'q') + "\",z",
         {{"a", std::string(100, 'q'), "z"}}},
        {"text beside the quotes", "a\"x,y\"b,c", {{"ax,yb", "c"}}},
        {"a quote never closed", "a,\"b,c\nd", {{"a", "b,c\nd"}}},
    };
    for (const auto& c : cases) {
        for (const std::size_t tail : {0, 70}) {
            for (std::size_t padding = 0; padding <= 130; ++padding) {
                SCOPED_TRACE(std::string(c.name) + ", padding " + std::to_string(padding) + ", tail " +
                             std::to_string(tail));
                Rows expected = c.expected;
                expected.front().front().insert(0, padding, 'p');
                // The tail lengthens the last field, unless a line feed ends the text.
                const bool tailOwnRecord = c.text.back() == '\n';
                if (tail > 0 && tailOwnRecord) expected.push_back({std::string(tail, 't')});
                if (tail > 0 && !tailOwnRecord) expected.back().back() += std::string(tail, 't');
                EXPECT_EQ(parseCsv(std::string(padding, 'p') + c.text + std::string(tail, 't')), expected);
            }
        }
    }
}

std::string recordsOfOneLine(std::size_t dataRecords) {
    std::string text = "amount\n";
    for (std::size_t i = 0; i < dataRecords; ++i) text += "1\n\n";  // blank lines do not count
    return text;
}

TEST(ParseCsv, AcceptsTwoHundredThousandDataRecordsAndNoMore) {
    EXPECT_EQ(parseCsv(recordsOfOneLine(200'000)).size(), 200'001u);
    try {
        parseCsv(recordsOfOneLine(200'001));
        FAIL() << "no error";
    } catch (const FileReadError& error) {
        EXPECT_STREQ(error.what(), "The file has more than 200000 rows.");
    }
}

}  // namespace
}  // namespace tallyrise
