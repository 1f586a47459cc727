/*
 * Turns the findings into table rows and customer lists, all appended to one HTML string.
 * GroupedFindings refers to findings by their index, so it has to be built from the same vector
 * that is passed beside it. Its entries set the order of the rows, and each entry is either a
 * group's summary or a single finding. The lists are split by group length between the two public
 * functions, so a caller needs both calls, with the same arguments, for each group to be listed
 * once.
 */
#include "report/report_findings_html.hpp"

#include <algorithm>

#include "analysis/finding_texts.hpp"
#include "analysis/number_format.hpp"
#include "report/report_html.hpp"
#include "report/report_language.hpp"

namespace tallyrise {
namespace {

// The row's wording and both public functions use this one test, so where a summary row says its
// list is agrees with where the list is written. A group of 20 is short, one of 21 is long.
bool isLong(const FindingGroup& group) { return group.members.size() > kGroupRowsBeforeTables; }

// The title and detail come as HTML.
void appendRow(std::string& out, Severity severity, const std::string& title, const std::string& detail,
               const Cell& amount, const ReportLanguage& lang) {
    // The name is one of four fixed lower-case words: safe unescaped.
    const std::string_view name = severityName(severity);
    // The severity name doubles as the cell's class, which the page's style sheet colours by.
    out += "<tr><td class=\"";
    out += name;
    out += "\">";
    out += lang.html(name);
    out += "</td><td>";
    out += title;
    out += "</td><td>";
    out += detail;
    out += "</td><td class=\"n\">";
    out += htmlEscape(lang.figure(amount));
    out += "</td></tr>";
}

// Used for the summary row and for the list's heading, so a reader can match the two. It counts
// all members, even when the list is cut at the cap.
std::string groupTitle(const FindingGroup& group, const ReportLanguage& lang) {
    return lang.html(kGroupTitleText, {{"n", lang.count(group.members.size())}});
}

void appendGroupRow(std::string& out, const FindingGroup& group, const ReportLanguage& lang) {
    appendRow(out, group.severity, groupTitle(group, lang),
              lang.html(isLong(group)
                            ? "They paid the month before and nothing in the latest month. Listed after the tables."
                            : "They paid the month before and nothing in the latest month. Listed below the findings."),
              group.total, lang);
}

// A kind's title or detail from the same English keys as the app's, filled
// with the finding's arguments, as HTML; a general finding has its own texts.
std::string findingText(const Finding& finding, bool title, const ReportLanguage& lang) {
    if (finding.kind == FindingKind::general) return htmlEscape(title ? findingTitle(finding) : findingDetail(finding));
    const FindingTexts texts = findingTexts(finding.kind);
    // All the strings are in place before the first TextArg is built from one, so no later
    // push_back can move a string that an argument may refer to.
    std::vector<std::string> values;
    values.reserve(finding.args.size());
    for (const FindingArg& arg : finding.args) values.push_back(lang.cell(arg.value));
    std::vector<TextArg> args;
    for (std::size_t at = 0; at < values.size(); ++at) args.push_back({finding.args[at].name, values[at]});
    return lang.html(title ? texts.title : texts.detail, args);
}

// The group's heading, total and two-column list of its first members; a
// long list flows in columns across the page.
void appendGroupList(std::string& out, const std::vector<Finding>& findings, const FindingGroup& group,
                     const ReportLanguage& lang) {
    out += "<h2>";
    out += groupTitle(group, lang);
    out += "</h2><p>";
    out += lang.html("Total MRR lost:");
    out += " <b>";
    out += htmlEscape(lang.cell(group.total));
    out += isLong(group) ? "</b></p><div class=\"g gl\">" : "</b></p><div class=\"g\">";
    out += "<table><thead><tr><th>" + lang.html("Customer") + "</th><th class=\"n\">" + lang.html("MRR lost") +
           "</th></tr></thead><tbody>";
    // A group of 250 lists its first 200 members, and the line under the table then says 50 more.
    // At 200 or fewer that line is left out.
    const std::size_t listed = std::min(group.members.size(), kGroupListCap);
    for (std::size_t member = 0; member < listed; ++member) {
        const Finding& finding = findings[group.members[member]];
        out += "<tr><td>";
        out += htmlEscape(finding.subject);
        out += "</td><td class=\"n\">";
        // A finding without an amount keeps its row, so the customer is still named beside an
        // empty cell.
        if (finding.amount) out += htmlEscape(lang.figure(*finding.amount));
        out += "</td></tr>";
    }
    out += "</tbody></table></div>";
    if (group.members.size() > listed)
        out += "<small>" +
               lang.html("First {n} customers shown, and {more} more; the app lists them all.",
                         {{"n", lang.count(listed)}, {"more", lang.groupedCount(group.members.size() - listed)}}) +
               "</small>";
}

}  // namespace

void appendFindingsSection(std::string& out, const std::vector<Finding>& findings, const GroupedFindings& grouped,
                           const ReportLanguage& lang) {
    if (findings.empty()) return;
    out += "<h2>";
    out += lang.html("Findings");
    out += " (";
    // Counts findings, not rows: three single findings and one group of 30 give 33 above a table
    // of four rows.
    out += lang.count(findings.size());
    out += ")</h2><table><thead><tr><th>" + lang.html("Severity") + "</th><th>" + lang.html("Finding") +
           "</th><th>" + lang.html("Detail") + "</th><th class=\"n\">" + lang.html("Amount") +
           "</th></tr></thead><tbody>";
    for (const FindingEntry& entry : grouped.entries()) {
        // The group is tested first because entry.finding is read only for an entry without one.
        if (entry.group) {
            appendGroupRow(out, grouped.groups[*entry.group], lang);
            continue;
        }
        const Finding& finding = findings[entry.finding];
        appendRow(out, finding.severity, findingText(finding, true, lang), findingText(finding, false, lang),
                  finding.amount.value_or(Cell::empty()), lang);
    }
    out += "</tbody></table>";
    // The lists wait until the findings table is closed, since each brings its own heading and
    // table.
    for (const FindingGroup& group : grouped.groups)
        if (!isLong(group)) appendGroupList(out, findings, group, lang);
}

void appendLongFindingGroups(std::string& out, const std::vector<Finding>& findings, const GroupedFindings& grouped,
                             const ReportLanguage& lang) {
    for (const FindingGroup& group : grouped.groups)
        if (isLong(group)) appendGroupList(out, findings, group, lang);
}

}  // namespace tallyrise
