/*
 * Builds the printable report as one HTML string with its style rules in the head. Each part
 * appends to the same string, so the order of calls in buildReportHtml is the order on the page:
 * cover, cards, charts and findings, then the result tables with their formulas and notes, then
 * the long customer lists, the data check and the appendix. appendEscaped is where plain text
 * becomes HTML here, and htmlEscape offers the same conversion to the other parts of the report.
 * The report's date is an argument, and localDateToday gives the current one.
 */
#include "report/report_html.hpp"

#include <algorithm>
#include <ctime>

#include "analysis/number_format.hpp"
#include "analysis/retention.hpp"
#include "base/printable_text.hpp"
#include "base/utf8.hpp"
#include "report/data_check_text.hpp"
#include "report/report_cover_html.hpp"
#include "report/figure_display.hpp"
#include "report/finding_groups.hpp"
#include "report/partial_month.hpp"
#include "report/report_charts.hpp"
#include "report/report_charts_svg.hpp"
#include "report/report_language.hpp"
#include "report/report_findings_html.hpp"
#include "report/report_movers_html.hpp"
#include "report/report_print_style.hpp"
#include "report/report_table_html.hpp"

namespace tallyrise {
namespace {

// These rules come first in the page's style element. The presentation, heat, right-to-left and
// wide page styles follow them, so at equal specificity a later rule overrides one from here.
constexpr std::string_view kStyleSheet =
    "body{font:13px/1.45 system-ui,Segoe UI,sans-serif;color:#101828;margin:28px}"
    "h1{font-size:22px;margin:0}h2{font-size:16px;margin:22px 0 8px}"
    ".m{display:flex;flex-wrap:wrap;gap:10px;margin:14px 0}"
    ".c{border:1px solid #d0d5dd;border-radius:10px;padding:8px 12px;min-width:120px}"
    ".c b{display:block;font-size:18px}"
    "table{border-collapse:collapse;width:100%;margin-bottom:8px}"
    "th,td{border:1px solid #eaecf0;padding:4px 6px;text-align:left;vertical-align:top}"
    "th{background:#f9fafb}.high{color:#b42318}.medium{color:#b54708}.low{color:#175cd3}"
    ".info{color:#475467}small{color:#667085}@media print{body{margin:10mm}}";

// "·" (U+00B7) in UTF-8.
constexpr std::string_view kMiddleDot = "\xC2\xB7";

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Markup characters as references; controls, bidirectional formatting and
// bytes that are not UTF-8 as U+FFFD, so that a file's text can neither
// reorder the page's lines nor carry NUL or ESC into it. Tab and line
// breaks stay: HTML shows them as spaces.
void appendEscaped(std::string& out, std::string_view text) {
    // The loop has no step of its own: each branch moves `at` past what it has read, one byte for
    // ASCII or a malformed byte, the whole sequence for a decoded character.
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // char may be signed, and bytes from 0x80 up would then be negative, so the test needs the
        // cast. Past this branch c is ASCII, which lets the comparison with 0x20 below work on a
        // plain char.
        if (static_cast<unsigned char>(c) >= 0x80) {
            const Utf8Char next = decodeUtf8At(text, at);
            if (!next.wellFormed) {
                // Only one byte is given up, so a good character right after a broken sequence
                // survives: 0xC3 followed by "a" gives U+FFFD and then "a".
                out += kReplacement;
                ++at;
                continue;
            }
            // One replacement stands for the whole character, however many bytes it takes.
            if (actsOnDisplay(next.codePoint))
                out += kReplacement;
            else
                out.append(text, at, next.length);
            at += next.length;
            continue;
        }
        ++at;
        switch (c) {
        case '&': out += "&amp;"; break;
        // Both kinds of quote are escaped as well, so the result also fits inside a quoted
        // attribute value.
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '/': out += "&#47;"; break;
        case '\t':
        case '\n':
        case '\r': out += c; break;
        default:
            // 0x7F is the DEL control, which lies apart from the range below 0x20.
            if (c < 0x20 || c == 0x7F)
                out += kReplacement;
            else
                out += c;
        }
    }
}

// Expects a month or a day: 7 becomes "07" and 12 stays "12".
void appendTwoDigits(std::string& out, int value) {
    if (value < 10) out += '0';
    out += std::to_string(value);
}

// Year, month and day run from largest to smallest, so 5 March 2026 gives "2026-03-05".
void appendDate(std::string& out, ReportDate date) {
    out += std::to_string(date.year);
    out += '-';
    appendTwoDigits(out, date.month);
    out += '-';
    appendTwoDigits(out, date.day);
}

// The headline card names the currency the figures are in, under its value.
void appendCards(std::string& out, const AnalysisReport& report, const ReportLanguage& lang) {
    // A month not over yet is said before its figures, with the month before it.
    if (const std::optional<PartialMonth> partial = partialMonthOf(report, lang.numberStyle())) {
        out += "<p><b>";
        out += partialMonthWords(*partial, lang);
        out += "</b>";
        // The sentence about the complete month can be empty, and the space before it is then left
        // out too.
        if (const std::string complete = completeMonthWords(*partial, lang); !complete.empty()) {
            out += " ";
            out += complete;
        }
        out += "</p>";
    }
    const std::string currency = headlineCurrency(report.dataCheck, lang);
    out += "<div class=\"m\">";
    for (const MetricCard& card : report.cards) {
        out += "<div class=\"c\">";
        appendEscaped(out, lang.text(card.label));
        out += "<b>";
        appendEscaped(out, lang.figure(card.value));
        out += "</b>";
        // The address comparison picks out the first card, which works because `card` is a
        // reference into report.cards. With no currency to name, that card looks like the others.
        if (&card == &report.cards.front() && !currency.empty()) {
            out += "<small>";
            appendEscaped(out, currency);
            out += "</small>";
        }
        out += "</div>";
    }
    out += "</div><p>";
    appendEscaped(out, lang.text(report.note));
    out += "</p>";
}

// How the table's columns are computed, one column to a line.
void appendFormulas(std::string& out, const ResultTable& table, const ReportLanguage& lang) {
    const std::span<const ColumnFormula> formulas = columnFormulas(table.id);
    if (formulas.empty()) return;
    out += "<ul>";
    for (const ColumnFormula& formula : formulas) {
        const std::optional<std::size_t> column = table.columnIndex(formula.columnId);
        // A formula for a column this table does not have is skipped. The label is the table's own
        // header, not the column id.
        if (!column) continue;
        out += "<li>";
        appendEscaped(out, lang.text(table.columns[*column].header));
        out += ": ";
        appendEscaped(out, lang.text(formula.formula));
        out += "</li>";
    }
    out += "</ul>";
}

void appendParagraph(std::string& out, std::string_view text) {
    out += "<p>";
    appendEscaped(out, text);
    out += "</p>";
}

// The statuses or row types that left rows out, or count by choice: one
// row per value with what it means, its rows, their amount and first rows.
void appendValueList(std::string& out, std::string_view title, const ValueList& list, const ReportLanguage& lang) {
    if (list.empty()) return;
    out += "<table><thead><tr><th>";
    appendEscaped(out, lang.text(title));
    out += "</th><th>" + lang.html("Meaning") + "</th><th>" + lang.html("Rows") + "</th><th>" + lang.html("Amount") +
           "</th><th>" + lang.html("First rows") + "</th></tr></thead>";
    // Both kinds of row below go through this lambda, which keeps their five cells in line with
    // the header. Only the meaning is translated here: a value from the data is shown as it was
    // written, so a caller with a fixed label has to translate it first, as the "Other values"
    // call does.
    const auto row = [&](std::string_view value, std::string_view meaning, const MoneyRows& money,
                         const std::string& firstRows) {
        out += "<tr><td>";
        appendEscaped(out, value);
        out += "</td><td>";
        appendEscaped(out, lang.text(meaning));
        out += "</td><td>";
        out += lang.count(money.rows);
        out += "</td><td>";
        out += lang.money(money.amount);
        out += "</td><td>";
        appendEscaped(out, firstRows);
        out += "</td></tr>";
    };
    for (const ValueRows& value : list.values)
        row(value.value, value.counted ? "counted by choice" : valueMeaningLabel(value.meaning), value.money,
            fileRowsText(value.firstRows, lang));
    // The remaining values share one last row, without a meaning or first rows of their own. If
    // there are none, the row is left out.
    if (list.others.rows > 0) row(lang.text("Other values"), "", list.others, "");
    out += "</table>";
}

// The summary, a table of the reasons rows were left out, the statuses and
// row types that left rows out, then the notes.
void appendDataCheck(std::string& out, const DataCheck& check, const ReportLanguage& lang) {
    out += "<h2>";
    out += lang.html(kDataCheckTitle);
    out += "</h2>";
    appendParagraph(out, dataCheckSummary(check, lang));
    if (!check.leftOut.empty()) {
        out += "<table><thead><tr><th>" + lang.html("Left out") + "</th><th>" + lang.html("Rows") + "</th><th>" +
               lang.html("First rows") + "</th></tr></thead>";
        for (const LeftOutRows& rows : check.leftOut) {
            out += "<tr><td>";
            appendEscaped(out, lang.text(leftOutReasonLabel(rows.reason)));
            out += "</td><td>";
            out += lang.count(rows.count);
            out += "</td><td>";
            appendEscaped(out, rowExamples(rows.examples, lang));
            out += "</td></tr>";
        }
        out += "</table>";
    }
    appendValueList(out, kStatusListTitle, check.rowMeaning.statuses, lang);
    appendValueList(out, kTypeListTitle, check.rowMeaning.types, lang);
    // The notes go into the page as they are, so dataCheckNotes has to return them as HTML
    // already.
    for (const std::string& note : dataCheckNotes(check, lang, true)) out += "<p>" + note + "</p>";
}

}  // namespace

ReportDate localDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // Both calls fill the caller's own std::tm instead of a shared static one, but they take their
    // two arguments in opposite order.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026. Its day of
    // the month already starts at 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string htmlEscape(std::string_view text) {
    std::string out;
    // Enough room when nothing is replaced. The string can still grow, since one "&" becomes five
    // characters.
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string buildReportHtml(const AnalysisReport& report, std::string_view productName, ReportDate date,
                            std::string_view sourceName, const ReportLanguage& lang, std::string_view title) {
    std::string out;
    out += "<!DOCTYPE html>";
    out += htmlStartTag(lang);
    out += "<head><meta charset=\"utf-8\"><title>";
    // Without a title the page's title is the product name filled into "{product} report", while
    // the heading below shows the bare product name. A given title is used for both.
    if (title.empty())
        appendEscaped(out, lang.fill("{product} report", {{"product", productName}}));
    else
        appendEscaped(out, title);
    out += "</title><style>";
    out += kStyleSheet;
    out += kReportPresentationStyle;
    appendHeatStyle(out);
    out += rightToLeftStyle(lang);
    // The tables are checked before any is written because the style belongs in the head. One wide
    // table is enough to switch the style of the whole document.
    if (std::any_of(report.tables.begin(), report.tables.end(),
                    [&](const ResultTable& table) { return printsWide(table, lang); }))
        out += kWidePageStyle;
    out += "</style></head><body>";

    out += "<h1>";
    appendEscaped(out, title.empty() ? productName : title);
    out += "</h1><small>";
    std::string day;
    appendDate(day, date);
    out += lang.html("Generated {date} \u00b7 files analysed on this device", {{"date", day}});
    out += "</small>";
    appendReportCover(out, report, sourceName, lang);

    appendCards(out, report, lang);
    if (const std::optional<ReportCharts> charts = chartsForReport(report, lang.numberStyle())) appendChartsSvg(out, *charts, lang);
    // Grouped once and used twice, here for the table and short lists and after the result tables
    // for the long lists, so both calls work from the same groups.
    const GroupedFindings grouped = groupFindings(report.findings);
    appendFindingsSection(out, report.findings, grouped, lang);
    // The tables keep the report's order. The movers and the retention notes are tied to a table's
    // id and not to its position, so they follow their table wherever it stands.
    for (const ResultTable& table : report.tables) {
        appendReportTable(out, table, lang);
        appendFormulas(out, table, lang);
        if (table.id == TableId::mrrByMonth) appendLargestMovers(out, report, lang);
        if (table.id == TableId::retentionByMonth) appendRetentionNotes(out, report, lang);
    }
    appendLongFindingGroups(out, report.findings, grouped, lang);
    // Comes after the tables and the long lists, and is left out with its heading when there is
    // nothing to tell.
    if (hasDataCheck(report.dataCheck)) appendDataCheck(out, report.dataCheck, lang);
    appendCustomerAppendix(out, report, lang);

    out += "<p><small>";
    out += lang.html("Made with {product} by Korvanta", {{"product", productName}});
    out += " ";
    out += kMiddleDot;
    out += " ";
    out += TALLYRISE_MAKER_SITE;
    out += "</small></p></body></html>";
    return out;
}

}  // namespace tallyrise
