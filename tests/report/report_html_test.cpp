// The printable report held to its bytes: the sample's whole document against
// a hand-written copy, the escaping table, the date form, the row cap and the
// optional sections.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cell_text.hpp"
#include "count_of.hpp"
#include "report/report_html.hpp"
#include "report/report_print_style.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

// Month and day have one digit each, so the zero padding is tested wherever this date is used.
constexpr ReportDate kFifthOfMarch{2026, 3, 5};

// Shared by the tests that compare a whole document. The presentation style comes from the
// product's own constant, so a change there needs no edit here; the rules around it are written
// out by hand and must be changed together with the writer.
const std::string kHead =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tallyrise report</title><style>"
    "body{font:13px/1.45 system-ui,Segoe UI,sans-serif;color:#101828;margin:28px}h1{font-size:22px;"
    "margin:0}h2{font-size:16px;margin:22px 0 8px}.m{display:flex;flex-wrap:wrap;gap:10px;margin:"
    "14px 0}.c{border:1px solid #d0d5dd;border-radius:10px;padding:8px 12px;min-width:120px}.c b{"
    "display:block;font-size:18px}table{border-collapse:collapse;width:100%;margin-bottom:8px}th,td{"
    "border:1px solid #eaecf0;padding:4px 6px;text-align:left;vertical-align:top}th{background:"
    "#f9fafb}.high{color:#b42318}.medium{color:#b54708}.low{color:#175cd3}.info{color:#475467}"
    "small{color:#667085}@media print{body{margin:10mm}}" +
    std::string(kReportPresentationStyle) +
    ".h0{background:#f0f6ff}.h1{background:#d6e6fd}.h2{background:#b4d1fb}.h3{background:#8ab6f6}"
    ".h4{background:#5e97ee}</style></head><body>";
// Holds both the product name and the date, so a test that uses it has to build its report with
// "Tallyrise" and kFifthOfMarch. The escaped bytes are a middle dot in UTF-8.
const std::string kTitleLine =
    "<h1>Tallyrise</h1><small>Generated 2026-03-05 \xC2\xB7 files analysed on this device</small>";
// The site macro must expand to a string literal, because it is joined to its neighbours by
// adjacency alone.
const std::string kFooter = "<p><small>Made with Tallyrise by Korvanta \xC2\xB7 " TALLYRISE_MAKER_SITE
                            "</small></p></body></html>";

// Opened in binary so that line endings are not translated and the comparison stays byte for byte.
// A file that cannot be opened gives an empty string, which the caller checks for.
std::string readGolden(const char* name) {
    std::ifstream in(std::string(RESULTS_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The golden copy names the default site; a build may set another one.
std::string withConfiguredSite(std::string html) {
    // The closing tags are part of the search text, and the search runs from the end, so only the
    // footer's mention is replaced. Text without it, such as an empty golden copy, comes back
    // unchanged.
    const std::string site = "korvanta.com</small></p></body></html>";
    const std::size_t at = html.rfind(site);
    if (at != std::string::npos) html.replace(at, site.size(), TALLYRISE_MAKER_SITE "</small></p></body></html>");
    return html;
}

// Rows hold the counts 0 to rows - 1, so a row's text tells its place: the 2,000th row reads 1999.
ResultTable numberedTable(std::size_t rows) {
    ResultTable table{TableId::mrrByMonth, "Rows", {{"n", "N"}}, {}};
    for (std::size_t i = 0; i < rows; ++i) table.rows.push_back({Cell::count(i)});
    return table;
}

using test::countOf;

TEST(BuildReportHtml, WritesTheSampleReportExactly) {
    const std::string expected = withConfiguredSite(readGolden("sample-report.html"));
    // Names the likely cause when the file could not be read, instead of a mismatch against the
    // whole document.
    ASSERT_FALSE(expected.empty()) << "golden copy missing";
    EXPECT_EQ(buildReportHtml(test::sampleReport(), "Tallyrise", kFifthOfMarch), expected);
}

TEST(BuildReportHtml, ReportWithoutFindingsOrTablesIsCardsNoteAndFooter) {
    AnalysisReport report;
    // The tone leaves no trace in the expected markup, and with no currency set the card has no
    // small line. The slash in the value becomes a reference too. The data check is left at its
    // defaults, and then its whole section is absent.
    report.cards = {{"A<B", Cell::plain("1/2"), Tone::bad}};
    report.note = "Tom's \"note\" & more";
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine +
                  "<div class=\"m\"><div class=\"c\">A&lt;B<b>1&#47;2</b></div></div>"
                  "<p>Tom&#39;s &quot;note&quot; &amp; more</p>" +
                  kFooter);
}

TEST(BuildReportHtml, DataCheckComesLastWithItsReasonsAndNotes) {
    AnalysisReport report;
    report.note = "n";
    DataCheck& check = report.dataCheck;
    check.rowsRead = 5;
    check.rowsUsed = 2;
    // The counts add up to the five rows read: two used, two with a bad date and one negative. The
    // samples carry the file's row number and the raw cell text, which is printed quoted and
    // escaped, since it comes straight from the user's file.
    check.leftOut = {{LeftOutReason::badDate, 2, {{3, "<soon>"}, {7, "1/2"}}},
                     {LeftOutReason::negativeAmount, 1, {{4, "-5"}}}};
    check.blankCustomer = 1;
    check.lastDate = "2026-02-27";
    // Shows up twice in the expected page: as the bold sentence above the cards, and again beside
    // the last date in the data check.
    check.partialMonth = "2026-02";
    check.currencies = {{"USD", 2}, {"EUR", 1}};
    // One row here, so the text must say "1 row", while the two USD rows above need the plural.
    check.statusWarnings = {{"failed", 1}};
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine + "<p><b>2026-02 is not over yet: the data ends on 2026-02-27.</b></p>" +
                  "<div class=\"m\"></div><p>n</p>" + "<h2>Data check</h2><p>5 rows read, 2 counted as payments.</p>"
                  "<table><thead><tr><th>Left out</th><th>Rows</th><th>First rows</th></tr></thead>"
                  "<tr><td>Unreadable date</td><td>2</td><td>row 3 &quot;&lt;soon&gt;&quot;, row 7 &quot;1&#47;2&quot;</td></tr>"
                  "<tr><td>Negative amount or refund</td><td>1</td><td>row 4 &quot;-5&quot;</td></tr></table>"
                  "<p>Counted rows without a customer: 1. They count together as one customer without a name.</p>"
                  "<p>Data ends on 2026-02-27. 2026-02 is not complete.</p>"
                  "<p>Amounts in more than one currency were added as they stand: USD (2 rows), EUR (1 row).</p>"
                  "<p>Rows whose status says the payment may not have gone through were counted: failed (1 row). "
                  "Choose the Status column to leave them out.</p>" +
                  kFooter);
}

// The headline card names the currency, and the notes say how intervals,
// dates and currencies were read.
TEST(BuildReportHtml, CurrencyBesideTheHeadlineAndTheReadingNotes) {
    AnalysisReport report;
    // Only the first card is expected to get the currency line; ARR stays bare although it is
    // money as well.
    report.cards = {{"MRR (2026-02)", Cell::money(75), Tone::good}, {"ARR", Cell::money(900), Tone::neutral}};
    DataCheck& check = report.dataCheck;
    check.rowsRead = 3;
    check.rowsUsed = 3;
    check.lastDate = "2026-02-28";
    check.currencies = {{"USD", 2}, {"EUR", 1}};
    // The amounts sum to the card's 75.00, so the shares are 60 / 75 = 80.0% and 15 / 75 = 20.0%.
    check.currencyShares = {{"USD", 2, 60}, {"EUR", 1, 15}};
    // The leading 3 is the total of the two intervals listed, two rows of Gold and one of the
    // other. The second name is markup on purpose, to show that interval names are escaped.
    check.unknownIntervals = UnknownIntervals{3, {{"Gold", 2, {2, 4}}, {"<b>", 1, {3}}}, 0};
    // Both 05 and 01 could be a month, so the order is a guess, and that is what brings the
    // sentence asking for the date order. Read day first, the sample becomes 2026-01-05.
    check.dateOrder = DateOrderUse{DateOrder::dmy, DateOrderSource::guess, {2, "05/01/2026"}, "2026-01-05"};
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine +
                  "<div class=\"m\"><div class=\"c\">MRR (2026-02)<b>75.00</b><small>several currencies</small></div>"
                  "<div class=\"c\">ARR<b>900.00</b></div></div><p></p>"
                  "<h2>Data check</h2><p>3 rows read, 3 counted as payments.</p>"
                  "<p>Data ends on 2026-02-28.</p>"
                  "<p>Amounts in more than one currency were added as they stand: USD (2 rows), EUR (1 row).</p>"
                  "<p>Share of the counted amount by currency: USD 80.0% (60.00 in 2 rows), EUR 20.0% (15.00 in 1 row).</p>"
                  "<p>Intervals that name no known period were counted as monthly: &quot;Gold&quot; (2 rows, first rows "
                  "2, 4), &quot;&lt;b&gt;&quot; (1 row, first row 3).</p>"
                  "<p>Dates such as &quot;05&#47;01&#47;2026&quot; (row 2) could put the day or the month first and "
                  "nothing in the file tells which: they were read day first (2026-01-05). Set the date order if they "
                  "are month first.</p>" +
                  kFooter);
    // The currencies list still holds two entries, so the card's line has to follow the emptied
    // shares and the single currency set next. It then reads EUR rather than "several currencies".
    check.currencyShares.clear();
    check.currency = "EUR";
    // The closing div is part of the search text, so nothing may follow the currency inside the
    // card.
    EXPECT_NE(buildReportHtml(report, "Tallyrise", kFifthOfMarch).find("<b>75.00</b><small>EUR</small></div>"),
              std::string::npos);
}

TEST(BuildReportHtml, DataCheckListsStatusesAndTypesWithTheirMoneyThenTheirNotes) {
    AnalysisReport report;
    report.note = "n";
    DataCheck& check = report.dataCheck;
    check.rowsRead = 9;
    check.rowsUsed = 3;
    check.lastDate = "2026-02-27";
    RowMeaningCheck& meaning = check.rowMeaning;
    // An entry holds the text as the file has it, a lower-case form, the reason, whether the user
    // chose to count it, the rows with their amount, and the first row numbers. The page prints
    // the first of the two texts. For Trial the flag is true, so its meaning reads "counted by
    // choice" and the unknown-status reason is not shown.
    meaning.statuses.values = {{"<Pending>", "pending", LeftOutReason::notPaid, false, {2, 1234.5}, {3, 8}},
                               {"Trial", "trial", LeftOutReason::unknownStatus, true, {1, 9}, {4}}};
    // Sums up the values not listed by name: 3 rows and 30.00. With no single meaning and no row
    // numbers to give, those two cells stay empty.
    meaning.statuses.others = {3, 30};
    meaning.types.values = {{"Payout", "payout", LeftOutReason::notSale, false, {1, 50}, {5}}};
    meaning.testMode = {1, 49};
    meaning.oneOff = {2, 240};
    meaning.recurringUnused = "Subscription ID";
    // The row and its 40.00 are the counted payment, and the 10 refunded is kept in a field of its
    // own. The sentence prints both, without taking one from the other.
    meaning.partlyRefunded = {1, 40};
    meaning.refunded = 10;
    meaning.blankStatus = 1;
    // The order is part of what is held: statuses, row types, the last date, and then the notes on
    // test payments, one-off revenue, the unused column, refunds and blank statuses.
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine + "<div class=\"m\"></div><p>n</p>" +
                  "<h2>Data check</h2><p>9 rows read, 3 counted as payments.</p>"
                  "<table><thead><tr><th>Statuses</th><th>Meaning</th><th>Rows</th><th>Amount</th><th>First rows</th>"
                  "</tr></thead>"
                  "<tr><td>&lt;Pending&gt;</td><td>did not go through</td><td>2</td><td>1,234.50</td><td>rows 3, 8</td></tr>"
                  "<tr><td>Trial</td><td>counted by choice</td><td>1</td><td>9.00</td><td>row 4</td></tr>"
                  "<tr><td>Other values</td><td></td><td>3</td><td>30.00</td><td></td></tr></table>"
                  "<table><thead><tr><th>Row types</th><th>Meaning</th><th>Rows</th><th>Amount</th><th>First rows</th>"
                  "</tr></thead>"
                  "<tr><td>Payout</td><td>no sale</td><td>1</td><td>50.00</td><td>row 5</td></tr></table>"
                  "<p>Data ends on 2026-02-27.</p>"
                  "<p>Test payments left out, which moved no money: 1 row, 49.00.</p>"
                  "<p>One-off revenue, left out of MRR: 2 rows, 240.00.</p>"
                  "<p>The Subscription ID column is blank on every row: the file does not fill it, so no row was "
                  "taken for a one-off sale.</p>"
                  "<p>Counted in full though refunded in part, as refunds do not change MRR: 1 row, 40.00, refunded "
                  "10.00.</p>"
                  "<p>Counted rows with a blank status: 1.</p>" +
                  kFooter);
}

TEST(BuildReportHtml, WritesEveryFindingWithItsSeverityAsClassAndText) {
    AnalysisReport report;
    // The last two findings are equal on purpose: both must be printed and counted, so nothing may
    // merge duplicates. They also have no amount, which leaves an empty cell that keeps its class,
    // so the columns stay aligned.
    report.findings = {test::generalFinding(Severity::low, "<script>", "a/b", Cell::money(1000)),
                       test::generalFinding(Severity::info, "Same", "x"),
                       test::generalFinding(Severity::info, "Same", "x")};
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine + "<div class=\"m\"></div><p></p>" +
                  "<h2>Findings (3)</h2><table><thead><tr><th>Severity</th><th>Finding</th><th>Detail</th>"
                  "<th class=\"n\">Amount</th></tr></thead><tbody>"
                  "<tr><td class=\"low\">low</td><td>&lt;script&gt;</td><td>a&#47;b</td><td class=\"n\">1,000.00</td></tr>"
                  "<tr><td class=\"info\">info</td><td>Same</td><td>x</td><td class=\"n\"></td></tr>"
                  "<tr><td class=\"info\">info</td><td>Same</td><td>x</td><td class=\"n\"></td></tr>"
                  "</tbody></table>" +
                  kFooter);
}

TEST(BuildReportHtml, TableWithoutRowsKeepsTitleAndHeaders) {
    AnalysisReport report;
    // An empty table is still announced, with a count of 0 in its heading and an empty body, so
    // the reader can tell "no rows" from a table that was left out.
    report.tables = {test::textTable("Net MRR / month", {"Month", "A&B"}, {})};
    EXPECT_EQ(buildReportHtml(report, "Tallyrise", kFifthOfMarch),
              kHead + kTitleLine + "<div class=\"m\"></div><p></p>" +
                  "<h2>Net MRR &#47; month (0)</h2><table><thead><tr><th>Month</th><th>A&amp;B</th></tr></thead>"
                  "<tbody></tbody></table>" +
                  kFooter);
}

TEST(BuildReportHtml, ListsTwoThousandRowsAndNotesTheRest) {
    const std::string capNote = "<small>First 2,000 rows shown; export the CSV for all rows.</small>";
    struct Case {
        std::size_t rows;
        std::size_t listed;
        bool noted;
    };
    // The cap lies between the second and third case: 2000 rows fit without a note, and one more
    // row brings it.
    for (const Case& c : {Case{1999, 1999, false}, Case{2000, 2000, false}, Case{2001, 2000, true},
                          Case{2500, 2000, true}}) {
        AnalysisReport report;
        // The small second table shows that the cap and its note belong to one table and do not
        // carry over to the next.
        report.tables = {numberedTable(c.rows), numberedTable(3)};
        const std::string html = buildReportHtml(report, "Tallyrise", kFifthOfMarch);
        SCOPED_TRACE(c.rows);
        // The heading gives the full number of rows, even when fewer are listed.
        EXPECT_NE(html.find("<h2>Rows (" + std::to_string(c.rows) + ")</h2>"), std::string::npos);
        // Header cells are th, so this text matches body rows only. The 3 are the second table's
        // rows; with 2001 rows the count is 2000 + 3 = 2003.
        EXPECT_EQ(countOf(html, "<tr><td class=\"n\">"), c.listed + 3);
        // Rows are numbered from 0, so with 2000 listed the last one reads 1999. Joined to the
        // note and the next heading below, it pins where the list stops and that the note sits
        // directly after the table.
        const std::string lastListed =
            "<tr><td class=\"n\">" + std::to_string(c.listed - 1) + "</td></tr></tbody></table>";
        EXPECT_NE(html.find(lastListed + (c.noted ? capNote : "") + "<h2>Rows (3)</h2>"), std::string::npos);
        EXPECT_EQ(countOf(html, capNote), c.noted ? 1u : 0u);
    }
}

TEST(BuildReportHtml, WritesTheDateWithTwoDigitMonthAndDay) {
    // Month and day are padded to two digits, but the year is written as it is: 999 gets no
    // leading zero.
    const std::pair<ReportDate, std::string> cases[] = {
        {{2026, 3, 5}, "2026-03-05"},
        {{2026, 12, 31}, "2026-12-31"},
        {{2027, 10, 9}, "2027-10-09"},
        {{999, 1, 1}, "999-01-01"},
    };
    for (const auto& [date, text] : cases) {
        // An empty report is enough, because the title line is written whatever the report holds.
        const std::string html = buildReportHtml({}, "Tallyrise", date);
        EXPECT_NE(html.find("<small>Generated " + text + " \xC2\xB7 files"), std::string::npos) << text;
    }
}

TEST(BuildReportHtml, EscapesTheProductName) {
    // The name goes into the page title, the heading and the footer, and has to be escaped in all
    // three.
    const std::string html = buildReportHtml({}, "A&B", kFifthOfMarch);
    EXPECT_NE(html.find("<title>A&amp;B report</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>A&amp;B</h1>"), std::string::npos);
    EXPECT_NE(html.find("Made with A&amp;B by Korvanta"), std::string::npos);
}

TEST(HtmlEscape, MarkupCharactersAsReferencesAndControlsAsReplacements) {
    // An input that is already escaped is escaped again, "&amp;" becoming "&amp;amp;", so callers
    // must pass raw text and do it once. The replacement is U+FFFD, one for a whole character: the
    // two bytes of a C1 control give one, not two. The NUL case states its length of 9, since a
    // plain literal would end at the NUL. Some literals are split so that a hex escape does not
    // take in the digit or letter after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1/2", "1&#47;2"},
        {"a & b", "a &amp; b"},
        {"<b>", "&lt;b&gt;"},
        {"\"q\"", "&quot;q&quot;"},
        {"it's", "it&#39;s"},
        {"&amp;", "&amp;amp;"},
        {"plain text 100%", "plain text 100%"},
        {"", ""},
        {"2\xE2\x80\x93" "3% \xC2\xB7 Caf\xC3\xA9", "2\xE2\x80\x93" "3% \xC2\xB7 Caf\xC3\xA9"},
        // Tab and line breaks stay; NUL, ESC, DEL and C1 controls do not.
        {"a\tb\r\nc", "a\tb\r\nc"},
        {std::string_view("a\0b\x1B[31m\x7F", 9), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD[31m\xEF\xBF\xBD"},
        {"\xC2\x9B" "1m", "\xEF\xBF\xBD" "1m"},
        // A right-to-left override and an isolate, and a byte that is not UTF-8.
        {"inv\xE2\x80\xAEgnp.exe\xE2\x81\xA6", "inv\xEF\xBF\xBDgnp.exe\xEF\xBF\xBD"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(htmlEscape(input), expected) << input;
}

TEST(LocalDateToday, IsAPlausibleCalendarDay) {
    // Read once, so the checks below see one and the same day even if midnight passes. The true
    // date is not known to the test, so only its ranges can be held.
    const ReportDate today = localDateToday();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

}  // namespace
