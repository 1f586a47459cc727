#include "report/report_findings_html.hpp"

#include <algorithm>

#include "analysis/finding_texts.hpp"
#include "analysis/number_format.hpp"
#include "report/report_html.hpp"
#include "report/figure_display.hpp"

namespace tallyrise {
namespace {

bool isLong(const FindingGroup& group) { return group.members.size() > kGroupRowsBeforeTables; }

void appendRow(std::string& out, Severity severity, const std::string& title, const std::string& detail,
               const Cell& amount) {
    // The name is one of four fixed lower-case words: safe unescaped.
    const std::string_view name = severityName(severity);
    out += "<tr><td class=\"";
    out += name;
    out += "\">";
    out += name;
    out += "</td><td>";
    out += htmlEscape(title);
    out += "</td><td>";
    out += htmlEscape(detail);
    out += "</td><td class=\"n\">";
    out += htmlEscape(figureForDisplay(amount));
    out += "</td></tr>";
}

void appendGroupRow(std::string& out, const FindingGroup& group) {
    appendRow(out, group.severity, group.title,
              std::string("They paid the month before and nothing in the latest month. ") +
                  (isLong(group) ? "Listed after the tables." : "Listed below the findings."),
              group.total);
}

// The group's heading, total and two-column list of its first members; a
// long list flows in columns across the page.
void appendGroupList(std::string& out, const std::vector<Finding>& findings, const FindingGroup& group) {
    out += "<h2>";
    out += htmlEscape(group.title);
    out += "</h2><p>Total MRR lost: <b>";
    out += htmlEscape(cellText(group.total));
    out += isLong(group) ? "</b></p><div class=\"g gl\">" : "</b></p><div class=\"g\">";
    out += "<table><thead><tr><th>Customer</th><th class=\"n\">MRR lost</th></tr></thead><tbody>";
    const std::size_t listed = std::min(group.members.size(), kGroupListCap);
    for (std::size_t member = 0; member < listed; ++member) {
        const Finding& finding = findings[group.members[member]];
        out += "<tr><td>";
        out += htmlEscape(finding.subject);
        out += "</td><td class=\"n\">";
        if (finding.amount) out += htmlEscape(figureForDisplay(*finding.amount));
        out += "</td></tr>";
    }
    out += "</tbody></table></div>";
    if (group.members.size() > listed)
        out += "<small>First " + std::to_string(listed) + " customers shown, and " +
               formatCount(group.members.size() - listed) + " more; the app lists them all.</small>";
}

}  // namespace

void appendFindingsSection(std::string& out, const std::vector<Finding>& findings,
                           const GroupedFindings& grouped) {
    if (findings.empty()) return;
    out += "<h2>Findings (";
    out += std::to_string(findings.size());
    out += ")</h2><table><thead><tr><th>Severity</th><th>Finding</th><th>Detail</th>"
           "<th class=\"n\">Amount</th></tr></thead><tbody>";
    for (const FindingEntry& entry : grouped.entries()) {
        if (entry.group) {
            appendGroupRow(out, grouped.groups[*entry.group]);
            continue;
        }
        const Finding& finding = findings[entry.finding];
        appendRow(out, finding.severity, findingTitle(finding), findingDetail(finding),
                  finding.amount.value_or(Cell::empty()));
    }
    out += "</tbody></table>";
    for (const FindingGroup& group : grouped.groups)
        if (!isLong(group)) appendGroupList(out, findings, group);
}

void appendLongFindingGroups(std::string& out, const std::vector<Finding>& findings,
                             const GroupedFindings& grouped) {
    for (const FindingGroup& group : grouped.groups)
        if (isLong(group)) appendGroupList(out, findings, group);
}

}  // namespace tallyrise
