// The spreadsheet export read back by the app's own XLSX reader: every sheet
// holds the report's figures as numbers equal to the report's, texts stay
// texts (a formula-like customer key included), and the package's parts are
// sound: DEFLATE that decodes to its input, sheet names a spreadsheet takes.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

#include "analysis/customer_table.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/inflate.hpp"
#include "intake/xlsx_reader.hpp"
#include "intake/zip_container.hpp"
#include "report/deflate_encoder.hpp"
#include "report/report_xlsx.hpp"
#include "report/xlsx_writer.hpp"
#include "report/zip_writer.hpp"
#include "reports_both_ways.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

// The status is checked as well as the bytes, so output that looks right from a stream that never
// reached its end still fails. The move spares a copy, since returning a member of a local does
// not move by itself.
std::string inflated(std::string_view compressed, std::size_t size) {
    InflateResult result = inflateRaw(compressed, size + 1, size);
    EXPECT_EQ(result.status, InflateStatus::finished);
    return std::move(result.bytes);
}

TEST(DeflateRaw, DecodesToItsInput) {
    std::mt19937 random(7);
    // 70,000 bytes is more than one stored DEFLATE block can hold (65,535) and more than twice the
    // 32 KiB window. The fixed seed gives the same noise on every run.
    std::string noise(70'000, '\0');
    for (char& c : noise) c = char(random());
    std::string runs;  // matches of every length, and distances across the whole window
    // Run lengths go from 0 to 299, past DEFLATE's longest match of 258, so long runs need more
    // than one match. The same 40 noise bytes follow each run and can be matched back across it.
    for (int i = 0; i < 2'000; ++i) runs += std::string(std::size_t(i % 300), char('a' + i % 26)) + noise.substr(0, 40);
    const std::string xml = [] {
        std::string out;
        for (int r = 1; r < 5'000; ++r)
            out += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" s=\"2\"><v>" +
                   std::to_string(r * 17.25) + "</v></c></row>";
        return out;
    }();
    // The short inputs are edge cases: an empty one must still give a complete stream, one byte is
    // below the shortest match of three, and "abcabcabcabc" can be coded as a match longer than
    // its distance, which copies bytes it has only just produced.
    for (const std::string& input : {std::string(), std::string("a"), std::string("abcabcabcabc"),
                                     std::string(100'000, 'x'), noise, runs, xml}) {
        const std::string compressed = deflateRaw(input);
        EXPECT_EQ(inflated(compressed, input.size()), input) << "input of " << input.size() << " bytes";
        // A round trip alone would also pass for an encoder that only stores its input, so the
        // size is checked too. Just the XML is held to it, because noise cannot shrink.
        if (input == xml) {
            EXPECT_LT(compressed.size(), xml.size() / 4);
        }
    }
}

TEST(ZipWriter, EntriesReadBackWithTheirCrc) {
    ZipWriter writer;
    writer.add("a.xml", "<a/>");
    writer.add("folder/b.xml", std::string(10'000, 'b'));
    const std::string archive = writer.finish();
    ZipContainer zip = openZipContainer(archive);
    EXPECT_EQ(zip.entries.size(), 2U);
    EXPECT_EQ(readEntry(zip, "a.xml"), "<a/>");
    EXPECT_EQ(readEntry(zip, "folder/b.xml"), std::string(10'000, 'b'));
    // The standard check value of CRC-32. A round trip cannot tell a wrong checksum from a right
    // one when both sides compute it the same way.
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926U);
}

// The reader takes a workbook's first sheet: the same package with only
// sheet `index` (1-based) listed lets it read any of them.
RawRows sheetRows(std::string_view workbook, std::size_t index) {
    // The index is turned into a relationship id, so index 2 lists only rId2. This holds as long
    // as the export numbers its sheet relationships from 1 in sheet order.
    ZipContainer zip = openZipContainer(workbook);
    ZipWriter single;
    for (const auto& [name, info] : zip.entries) {
        (void)info;
        if (name == "xl/workbook.xml") {
            single.add(name, "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                             "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId" +
                                 std::to_string(index) + "\"/></sheets></workbook>");
        } else {
            // The other parts are copied unchanged, so the relationship ids still lead to the same
            // sheets.
            single.add(name, *readEntry(zip, name));
        }
    }
    return readWorkbookRows(single.finish()).rows;
}

// Searches the raw XML for name attributes, in document order. The names come back still escaped,
// and a name attribute on any other element of this part would be listed too.
std::vector<std::string> workbookSheetNames(std::string_view workbook) {
    ZipContainer zip = openZipContainer(workbook);
    const std::string xml = *readEntry(zip, "xl/workbook.xml");
    std::vector<std::string> names;
    for (std::size_t at = xml.find("name=\""); at != std::string::npos; at = xml.find("name=\"", at)) {
        // Skips the six characters of the search text, so that the position is at the name itself
        // and the next search moves on.
        at += 6;
        names.push_back(xml.substr(at, xml.find('"', at) - at));
    }
    return names;
}

// Parsing does not depend on the locale and must use up the whole text: "12 Ltd" fails although it
// starts with a number. A failure is recorded, but the caller still gets a value, 0 if nothing was
// parsed.
double numberOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// A cell read back as the report holds it: a figure as the same number, a
// figure that cannot be given as "-", anything else as its text.
void expectCell(const std::string& read, const Cell& cell, const std::string& where) {
    // Compared exactly, not nearly: the sheet must carry enough digits to give back the same
    // double.
    if (isFigure(cell)) EXPECT_EQ(numberOf(read), cell.number) << where;
    else EXPECT_EQ(read, cellText(cell)) << where;
}

void expectSheet(const RawRows& read, const std::vector<std::string>& headers,
                 const std::vector<std::vector<Cell>>& rows, const std::string& sheet) {
    // Guards the row indexing below. It leaves only this helper, so the caller still goes on to
    // the remaining sheets.
    ASSERT_EQ(read.size(), rows.size() + 1) << sheet;
    EXPECT_EQ(read[0], headers) << sheet;
    // A row may read back shorter than the report's. A missing cell counts as "", which suits a
    // blank cell but fails for a figure, as "" is not a number.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            expectCell(c < read[r + 1].size() ? read[r + 1][c] : "", rows[r][c],
                       sheet + " row " + std::to_string(r + 1) + " column " + std::to_string(c));
}

// Fixes the sheet order as well as the contents. With three tables, Summary is sheet 1, the tables
// are 2 to 4, the customers 5 and the findings 6.
void expectReportReadsBack(const AnalysisReport& report) {
    const std::string workbook = reportToXlsx(report);
    std::vector<std::string> expectedNames{"Summary"};
    // Titles are expected unchanged, so a report passed in here needs titles that are already
    // valid, distinct sheet names.
    for (const ResultTable& table : report.tables) expectedNames.push_back(table.title);
    expectedNames.push_back("MRR by customer");
    expectedNames.push_back("Findings");
    EXPECT_EQ(workbookSheetNames(workbook), expectedNames);

    std::vector<std::vector<Cell>> cards;
    for (const MetricCard& card : report.cards) cards.push_back({Cell::plain(card.label), card.value});
    expectSheet(sheetRows(workbook, 1), {"Metric", "Value"}, cards, "Summary");
    for (std::size_t t = 0; t < report.tables.size(); ++t)
        expectSheet(sheetRows(workbook, t + 2), columnHeaders(report.tables[t]), report.tables[t].rows,
                    report.tables[t].title);
    std::vector<std::vector<Cell>> customers;
    for (std::size_t c = 0; c < report.customers.customerCount(); ++c)
        customers.push_back(customerTableRow(report.customers, c));
    expectSheet(sheetRows(workbook, report.tables.size() + 2), customerTableHeaders(report.customers), customers,
                "MRR by customer");
    // The cells follow the header order checked below; a finding without an amount is expected as
    // an empty cell.
    std::vector<std::vector<Cell>> findings;
    for (const Finding& finding : report.findings)
        findings.push_back({Cell::plain(std::string(severityName(finding.severity))),
                            Cell::plain(findingTitle(finding)), Cell::plain(findingDetail(finding)),
                            Cell::plain(finding.subject), finding.amount.value_or(Cell::empty())});
    expectSheet(sheetRows(workbook, report.tables.size() + 3), {"Severity", "Finding", "Detail", "Customer", "Amount"},
                findings, "Findings");
}

// Read in binary so that line endings and encoding reach the intake untouched. If the outcome is
// not a report, the path is recorded first and std::get then throws, which ends the test.
AnalysisReport reportOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto outcome = tallyrise::testing::reportsBothWays(bytes.str(), path).first;
    EXPECT_TRUE(std::holds_alternative<AnalysisReport>(outcome)) << path;
    return std::get<AnalysisReport>(outcome);
}

TEST(ReportToXlsx, TheSampleReadsBackWithTheReportsNumbers) {
    expectReportReadsBack(test::sampleReport());
}

TEST(ReportToXlsx, FixturesReadBackWithTheReportsNumbers) {
    for (const char* file : {"/intervals/mixed-plans.csv", "/layouts/stripe-payments.csv",
                             "/layouts/paypal-activity-de.csv"}) {
        SCOPED_TRACE(file);
        expectReportReadsBack(reportOfFile(std::string(TALLYRISE_FIXTURES) + file));
    }
}

TEST(ReportToXlsx, TextsFromTheFileStayTextsAndValidXml) {
    AnalysisReport report = test::sampleReport();
    // Each pair is the key put in and the text expected back. Literals are split after an escape
    // where the next letter, b or c, would count as a hex digit.
    const std::vector<std::pair<std::string, std::string>> keys{
        {"=HYPERLINK(\"http://example.invalid\",\"x\")", "=HYPERLINK(\"http://example.invalid\",\"x\")"},
        {"+1-2", "+1-2"},
        {"<b>&amp;</b>", "<b>&amp;</b>"},
        {"a\x01" "b\x1F" "c\xEF\xBF\xBF", "abc"},   // controls and U+FFFF are not XML
        {"bad\xC3", "bad\xEF\xBF\xBD"},              // a cut UTF-8 sequence becomes U+FFFD
        {" two\r\nlines ", " two\r\nlines "},
    };
    // With the sample's own findings gone, key i is on row i + 1, below the header.
    report.findings.clear();
    for (const auto& [key, read] : keys) {
        (void)read;
        report.findings.push_back({Severity::medium, FindingKind::customerStoppedPaying,
                                   {{"customer", Cell::plain(key)}, {"mrr", Cell::money(1)}}, Cell::money(1), key});
    }
    const std::string workbook = reportToXlsx(report);
    const RawRows rows = sheetRows(workbook, report.tables.size() + 3);  // after MRR by customer
    ASSERT_EQ(rows.size(), keys.size() + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(rows[i + 1][3], keys[i].second) << i;

    ZipContainer zip = openZipContainer(workbook);
    // The text alone would not show whether a cell was stored as a formula, so every part of the
    // package is searched for the element itself.
    for (const auto& [name, info] : zip.entries) {
        (void)info;
        EXPECT_EQ(readEntry(zip, name)->find("<f>"), std::string::npos) << name << " holds a formula";
    }
}

TEST(ReportToXlsx, ACustomerTableTooLargeForASheetSaysSoInItsPlace) {
    // One far date makes 36,001 months: 3,001 customers over them would be
    // a hundred million cells built in memory.
    std::string csv = "customer,date,amount\n";
    for (int c = 1; c <= 3000; ++c) csv += "c" + std::to_string(c) + ",2020-01-05,10\n";
    // January 2020 to January 5020 is 3,000 years, or 36,000 months, plus one as both ends count.
    // This customer is also the 3,001st.
    csv += "z,5020-01-05,10\n";
    const auto outcome = tallyrise::testing::reportsBothWays(csv, "far.csv").first;
    ASSERT_TRUE(std::holds_alternative<AnalysisReport>(outcome));
    const AnalysisReport& report = std::get<AnalysisReport>(outcome);
    const RawRows rows = sheetRows(reportToXlsx(report), report.tables.size() + 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<std::string>{"Customer"});
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // and leaves the rest of the message open.
    EXPECT_EQ(rows[1][0].rfind("3,001 customers over 36,001 months are too many for this sheet", 0), 0u) << rows[1][0];
}

TEST(XlsxSheetNames, AreValidAndUnique) {
    const std::string longName(40, 'x');
    // Each case lists the wanted names and the names given. Names are limited to 31 units and
    // compared without regard to case. A suffix counts towards the limit, so the second long name
    // keeps 27 letters before " (2)". A name with nothing usable left, or the reserved "History",
    // becomes "Sheet" and its position.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases{
        {{"MRR by month", "Cohort retention"}, {"MRR by month", "Cohort retention"}},
        {{"a[b]:c*d?e/f\\g"}, {"a-b--c-d-e-f-g"}},
        {{"  'quoted'  ", "tab\there"}, {"quoted", "tab-here"}},
        {{longName}, {std::string(31, 'x')}},
        {{"", "History", "'''"}, {"Sheet 1", "Sheet 2", "Sheet 3"}},
        {{"Summary", "summary", "SUMMARY"}, {"Summary", "summary (2)", "SUMMARY (3)"}},
        {{longName, longName}, {std::string(31, 'x'), std::string(27, 'x') + " (2)"}},
        // 31 UTF-16 units: the emoji takes two and is not cut in half.
        {{std::string(30, 'e') + "\xF0\x9F\x98\x80"}, {std::string(30, 'e')}},
        {{"\xC3\xA9t\xC3\xA9 (2026)"}, {"\xC3\xA9t\xC3\xA9 (2026)"}},
    };
    for (const auto& [wanted, expected] : cases) EXPECT_EQ(xlsxSheetNames(wanted), expected) << wanted.front();
}

}  // namespace
