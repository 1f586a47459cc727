#pragma once
// The findings of the printable report. Findings on their own are rows of the
// findings table; a group of per-customer findings is one summary row there
// (its count, total and where its list is) and a compact two-column list
// (customer, MRR lost) instead of one row per customer. A short list follows
// the findings table; a long one is written after the result tables so that
// it does not stand between the reader and them.

#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "report/finding_groups.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// A group with more members than this is listed after the tables.
inline constexpr std::size_t kGroupRowsBeforeTables = 20;
// A group's list names at most this many members, then says how many more:
// a browser lays out a list of a hundred thousand customers for minutes.
inline constexpr std::size_t kGroupListCap = 200;

// The heading "Findings (<all findings>)", the findings table and the lists
// of the short groups. Writes nothing for a report without findings.
void appendFindingsSection(std::string& out, const std::vector<Finding>& findings, const GroupedFindings& grouped,
                           const ReportLanguage& lang = {});

// The lists of the long groups, for after the tables.
void appendLongFindingGroups(std::string& out, const std::vector<Finding>& findings, const GroupedFindings& grouped,
                             const ReportLanguage& lang = {});

}  // namespace tallyrise
