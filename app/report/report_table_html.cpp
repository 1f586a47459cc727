/*
 * Writes one result table as HTML, with tinted cells and a legend when it holds cohort retention.
 * appendReportTable first decides from the listed rows which columns are figures and whether the
 * table is too wide for a portrait page, then writes heading, header, rows and notes in that
 * order. printsWide only estimates the width, from character counts and average advances. The
 * classes h0 upward tie the cells and the legend to the rules appendHeatStyle writes, so all three
 * must number the levels alike.
 */
#include "report/report_table_html.hpp"

#include <algorithm>
#include <vector>

#include "report/report_html.hpp"
#include "report/figure_display.hpp"
#include "report/report_language.hpp"
#include "report/report_charts.hpp"

namespace tallyrise {
namespace {

void appendCell(std::string& out, const Cell& cell, bool number, bool heat, const ReportLanguage& lang) {
    if (!number) {
        out += "<td>";
        out += htmlEscape(lang.cell(cell));
        out += "</td>";
        return;
    }
    out += "<td class=\"n";
    if (heat)
        if (const std::optional<int> level = heatLevelOf(cell)) {
            out += " h";
            // The level is written as one character, so this holds only for levels 0 to 9.
            out += char('0' + *level);
        }
    out += "\">";
    out += htmlEscape(lang.figure(cell));
    out += "</td>";
}

void appendHeatLegend(std::string& out, const ReportLanguage& lang) {
    out += "<p class=\"lg\">";
    out += lang.html("Retained share");
    out += ":";
    for (int level = 0; level < kHeatLevels; ++level) {
        // Integer bounds that meet without overlapping: with five levels, level 1 reads 20 to 39.
        // The last level would end at 99 and is written as 100 below.
        const int from = level * 100 / kHeatLevels, to = (level + 1) * 100 / kHeatLevels - 1;
        out += " <span class=\"h";
        out += char('0' + level);
        out += "\">";
        out += lang.count(std::size_t(from));
        out += "\xE2\x80\x93";
        out += lang.count(std::size_t(level + 1 == kHeatLevels ? 100 : to));
        out += "%</span>";
    }
    out += " <span>";
    out += lang.html("blank: not reached yet");
    out += "</span></p>";
}

// The usable width of A4 in portrait (Letter is wider): 210 mm less the
// print margins of 10 mm, in CSS pixels.
constexpr double kPortraitWidth = 718;
// Average advances at 13 px: bold header letters, and cell figures.
constexpr double kHeaderCharWidth = 7.0, kCellCharWidth = 6.8;
constexpr double kCellPadding = 13;  // 6 px each side and the border

// Characters weighted by how wide they print: ideographs, kana and Hangul
// (lead bytes of U+3000 to U+D7FF, and the full-width forms) as two.
double printedChars(std::string_view text) {
    double chars = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes of UTF-8 are skipped, so a character counts once, by its lead byte:
        // the two bytes of "é" give 1, the three of a kana give 2.
        if ((byte & 0xC0) == 0x80) continue;
        chars += (byte >= 0xE3 && byte <= 0xED) || byte == 0xEF ? 2 : 1;
    }
    return chars;
}

double longestWord(std::string_view text) {
    double longest = 0;
    // At the last word the end found is the text's size, so the next start lies one past it and
    // the loop ends; empty text makes one pass and gives 0.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        longest = std::max(longest, printedChars(text.substr(at, space - at)));
        at = space + 1;
    }
    return longest;
}

// A numbered header ("M3") reads the same in every language.
std::string_view headerText(const TableColumn& column, const ReportLanguage& lang) {
    return column.numberedHeader.empty() ? lang.text(column.header) : std::string_view(column.header);
}

}  // namespace

bool printsWide(const ResultTable& table, const ReportLanguage& lang) {
    const std::size_t listed = std::min(table.rows.size(), kReportRowCap);
    double width = 0;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        // A column needs the larger of its header's longest word and its longest whole cell. Cells
        // of seven characters under a five-letter header need 47.6 against 35, with padding 60.6;
        // twelve such columns come to 727.2 and exceed the page, eleven do not.
        double needed = longestWord(headerText(table.columns[column], lang)) * kHeaderCharWidth;
        for (std::size_t row = 0; row < listed; ++row)
            if (column < table.rows[row].size())
                needed = std::max(needed, printedChars(lang.figure(table.rows[row][column])) * kCellCharWidth);
        width += needed + kCellPadding;
    }
    return width > kPortraitWidth;
}

void appendHeatStyle(std::string& out) {
    for (int level = 0; level < kHeatLevels; ++level) {
        out += ".h";
        out += char('0' + level);
        out += "{background:";
        out += kHeatTints[std::size_t(level)];
        out += '}';
    }
}

void appendReportTable(std::string& out, const ResultTable& table, const ReportLanguage& lang) {
    const std::size_t listed = std::min(table.rows.size(), kReportRowCap);
    const std::vector<bool> numbers = figureColumns(table, listed);
    const bool heat = table.id == TableId::cohortRetention;
    const bool wide = printsWide(table, lang);

    if (wide) out += "<section class=\"wd\">";
    out += "<h2>";
    out += htmlEscape(lang.text(table.title));
    out += " (";
    out += lang.count(table.rows.size());
    out += ")</h2><table><thead><tr>";
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        out += numbers[column] ? "<th class=\"n\">" : "<th>";
        out += htmlEscape(headerText(table.columns[column], lang));
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
    for (std::size_t row = 0; row < listed; ++row) {
        out += "<tr>";
        // A row may hold more cells than there are columns; the size check writes the extra ones
        // as text instead of reading past the end of numbers.
        for (std::size_t column = 0; column < table.rows[row].size(); ++column)
            appendCell(out, table.rows[row][column], column < numbers.size() && numbers[column], heat, lang);
        out += "</tr>";
    }
    out += "</tbody></table>";
    if (heat && listed > 0) appendHeatLegend(out, lang);
    if (table.rows.size() > kReportRowCap)
        out += "<small>" +
               lang.html("First {n} rows shown; export the CSV for all rows.", {{"n", lang.groupedCount(kReportRowCap)}}) +
               "</small>";
    if (wide) out += "</section>";
}

}  // namespace tallyrise
