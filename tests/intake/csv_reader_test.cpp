#include <gtest/gtest.h>

#include "intake/csv_reader.hpp"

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

TEST(ParseCsv, SplitsRecordsAndFieldsByTheQuotingRules) {
    const struct {
        const char* name;
        std::string text;
        Rows expected;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseCsv(c.text), c.expected);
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
