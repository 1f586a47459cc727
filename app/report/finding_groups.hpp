#pragma once
// Gathering per-customer findings: when many findings share one kind (every
// "<customer> stopped paying"), they read better as one group with a total
// and a two-column list than as one block each. The grouping reads the
// findings' kind and subject, never their texts, and changes no finding.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

// The title of a group, {n} its number of members; the app translates it.
inline constexpr std::string_view kGroupTitleText = "{n} customers stopped paying";

// A kind is gathered when it has more findings than this.
inline constexpr std::size_t kLargestUngroupedKind = 5;

// The findings of one kind, in report order.
struct FindingGroup {
    FindingKind kind = FindingKind::general;
    Severity severity = Severity::info;  // the highest among the members
    std::string title;                   // "3109 customers stopped paying", source language
    Cell total;                          // the members' amounts summed, money
    std::vector<std::size_t> members;    // positions in the report's findings
};

// One place in the findings as shown: a finding on its own, or a whole group
// standing where its first member stood.
struct FindingEntry {
    std::optional<std::size_t> group;  // position in GroupedFindings::groups
    std::size_t finding = 0;           // position in the report's findings, when group is none

    bool operator==(const FindingEntry&) const = default;
};

struct GroupedFindings {
    std::vector<FindingGroup> groups;
    std::vector<std::size_t> singles;  // positions of the findings left on their own

    // Singles and groups merged in report order.
    std::vector<FindingEntry> entries() const;
};

// Gathers every per-customer kind with more than kLargestUngroupedKind
// findings; other findings always stay on their own. A member whose amount
// is absent or cannot be given counts as zero in the total.
GroupedFindings groupFindings(const std::vector<Finding>& findings);

}  // namespace tallyrise
