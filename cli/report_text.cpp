/*
 * Turns an analysis report into one string of plain text, each helper appending its part to the
 * same string. Metric lines are measured in a first pass and written in a second. Tables take a
 * similar path: their cells are made printable, then measured, then padded, so the widths fit what
 * is really written. The currency sentence, findings, data check and column list can each be left
 * out, and their order in the output is the order of the calls.
 */
#include "report_text.hpp"

#include <algorithm>
#include <vector>

#include "analysis/finding_texts.hpp"
#include "base/printable_text.hpp"
#include "report/data_check_text.hpp"

namespace tallyrise::cli {
namespace {

// Characters on screen, counted as UTF-8 code points.
std::size_t displayWidth(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: "é" is stored as C3 A9 and
    // counts once.
    return std::size_t(std::count_if(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void pad(std::string& out, const std::string& text, std::size_t width, bool right) {
    // The min keeps the unsigned subtraction from wrapping round when the text is wider than the
    // column: width 8 with 5 characters gives 3 spaces, with 11 characters none.
    const std::string spaces(width - std::min(width, displayWidth(text)), ' ');
    out += right ? spaces + text : text + spaces;
}

// Works on its own copy, so the caller's cells stay as they were.
std::vector<std::string> shownCells(std::vector<std::string> cells) {
    for (std::string& cell : cells) cell = printableText(cell, TextPlace::cell);
    return cells;
}

void appendTable(std::string& out, const ResultTable& table) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(table.rows.size());
    // Cells are only turned into text here; appendAlignedTable makes them printable, so doing it
    // here as well would be double work.
    for (const auto& row : table.rows) rows.push_back(rowTexts(row));
    appendAlignedTable(out, table.title, columnHeaders(table), rows);
}

// The examples and notes quote cells of the file: shown printable, like the
// rest of the text report.
void appendDataCheck(std::string& out, const DataCheck& check) {
    out += "\n";
    out += kDataCheckTitle;
    out += "\n  ";
    out += dataCheckSummary(check);
    out += "\n";
    if (!check.leftOut.empty()) out += "  Left out:\n";
    for (const LeftOutRows& rows : check.leftOut) {
        out += "    ";
        out += leftOutReasonLabel(rows.reason);
        out += ": ";
        out += std::to_string(rows.count);
        out += "  (";
        out += printableText(leftOutExamples(rows));
        out += ")\n";
    }
    // The pairs hold pointers, so neither value list is copied; both point into check, which
    // outlives the loop.
    for (const auto& [title, list] : {std::pair{kStatusListTitle, &check.rowMeaning.statuses},
                                      std::pair{kTypeListTitle, &check.rowMeaning.types}}) {
        if (list->empty()) continue;
        out += "  ";
        out += title;
        out += ":\n";
        for (const std::string& line : valueListLines(*list)) {
            out += "    ";
            out += printableText(line);
            out += "\n";
        }
    }
    for (const std::string& note : dataCheckNotes(check)) {
        out += "  ";
        out += printableText(note);
        out += "\n";
    }
}

// After everything else, so that scripts reading the sections above find
// them where they were.
void appendColumnsRead(std::string& out, const DataCheck& check) {
    if (check.layout.empty() && check.columns.empty()) return;
    out += "\nColumns read\n  Layout: ";
    out += check.layout.empty() ? std::string("no known layout") : printableText(check.layout);
    out += "\n";
    for (const ColumnUse& use : check.columns) {
        out += "  ";
        out += use.role;
        // Pads the role to 10 bytes but leaves at least one space: a role of 6 gets 4 spaces, one
        // of 9 or more gets 1.
        out += std::string(10 - std::min<std::size_t>(use.role.size(), 9), ' ');
        out += printableText(use.key + " (" + use.header + ")");
        out += ": ";
        out += columnReasonName(use.reason);
        out += "\n";
    }
}

}  // namespace

void appendAlignedTable(std::string& out, const std::string& title, const std::vector<std::string>& headers,
                        const std::vector<std::vector<std::string>>& cells) {
    out += printableText(title) + "\n";
    const std::vector<std::string> columns = shownCells(headers);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(cells.size());
    for (const auto& row : cells) rows.push_back(shownCells(row));
    std::vector<std::size_t> widths(columns.size(), 0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        widths[c] = displayWidth(columns[c]);
        // A row may have fewer cells than there are headers, so each is checked before it is
        // measured. Cells beyond the last header have no width and are not written.
        for (const auto& row : rows)
            if (c < row.size()) widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    // The first column names the row; the others hold numbers.
    const auto appendRow = [&](const std::vector<std::string>& shown) {
        std::string line;
        for (std::size_t c = 0; c < shown.size() && c < widths.size(); ++c) {
            if (c > 0) line += "  ";
            // With widths 6 and 4, "Jan" and "12" become "Jan", three spaces of padding, the
            // two-space gap, then two spaces and "12".
            pad(line, shown[c], widths[c], c > 0);
        }
        // Drops padding at the line's end. On a line of blanks only, the search returns npos, and
        // npos + 1 wraps to 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    };
    appendRow(columns);
    for (const auto& row : rows) appendRow(row);
    if (rows.empty()) out += "(no rows)\n";
}

std::string reportAsText(const AnalysisReport& report, const std::string& heading) {
    std::string out = heading + "\n\n";

    std::size_t labelWidth = 0, valueWidth = 0;
    // Measures the same printable texts that the next loop writes; measuring the raw ones could
    // misalign the columns.
    for (const MetricCard& card : report.cards) {
        labelWidth = std::max(labelWidth, displayWidth(printableText(card.label)));
        valueWidth = std::max(valueWidth, displayWidth(printableText(cellText(card.value))));
    }
    for (const MetricCard& card : report.cards) {
        pad(out, printableText(card.label), labelWidth, false);
        out += "  ";
        pad(out, printableText(cellText(card.value)), valueWidth, true);
        // The tone comes after the padded value, so it doesn't shift the columns.
        if (card.tone != Tone::neutral) out += "  (" + std::string(toneName(card.tone)) + ")";
        out += "\n";
    }
    // Beside the figures, not in them: scripts read the values as they were.
    if (const std::string currency = currencySentence(report.dataCheck); !currency.empty())
        out += printableText(currency) + "\n";
    out += "\n";
    out += printableText(report.note);
    out += "\n";

    if (!report.findings.empty()) {
        out += "\nFindings\n";
        for (const Finding& finding : report.findings) {
            out += "  [";
            out += severityName(finding.severity);
            out += "] ";
            out += printableText(findingTitle(finding));
            if (finding.amount) {
                out += "  ";
                out += printableText(cellText(*finding.amount));
            }
            out += "\n    ";
            out += printableText(findingDetail(finding));
            out += "\n";
        }
    }
    if (hasDataCheck(report.dataCheck)) appendDataCheck(out, report.dataCheck);
    for (const ResultTable& table : report.tables) {
        out += "\n";
        appendTable(out, table);
    }
    // Called without a condition, since the function itself returns early when there is neither a
    // layout nor a column to show.
    appendColumnsRead(out, report.dataCheck);
    return out;
}

}  // namespace tallyrise::cli
