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

}  // namespace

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

    out += "<h2>";
    out += htmlEscape(lang.text(table.title));
    out += " (";
    out += lang.count(table.rows.size());
    out += ")</h2><table><thead><tr>";
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        out += numbers[column] ? "<th class=\"n\">" : "<th>";
        // A numbered header ("M3") reads the same in every language.
        const TableColumn& info = table.columns[column];
        out += htmlEscape(info.numberedHeader.empty() ? lang.text(info.header) : std::string_view(info.header));
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
    for (std::size_t row = 0; row < listed; ++row) {
        out += "<tr>";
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
}

}  // namespace tallyrise
