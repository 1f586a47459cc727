#include "report/finding_groups.hpp"

#include <algorithm>
#include <cmath>
#include <map>


namespace tallyrise {
namespace {

// Only the per-customer kinds come in numbers worth gathering.
bool isPerCustomer(FindingKind kind) { return kind == FindingKind::customerStoppedPaying; }

// The sum of the members' amounts. Each amount is a whole number of cents,
// so the cents are added: a double holds every sum below 2^53 cents exactly.
// Past that (amounts near the largest double, whose cents do not fit) the
// amounts themselves are added.
Cell totalOf(const std::vector<Finding>& findings, const std::vector<std::size_t>& members) {
    constexpr double kExactCents = 9007199254740992.0;  // 2^53
    double cents = 0, plain = 0;
    for (const std::size_t at : members)
        if (const auto& amount = findings[at].amount; amount && isFigure(*amount)) {
            // The amount as shown, in whole cents, so the total adds up what is listed.
            const double value = shownNumber(*amount);
            cents += std::round(value * 100);
            plain += value;
        }
    return Cell::money(std::fabs(cents) < kExactCents ? cents / 100 : plain);
}

}  // namespace

std::vector<FindingEntry> GroupedFindings::entries() const {
    std::vector<FindingEntry> merged;
    merged.reserve(singles.size() + groups.size());
    std::size_t group = 0;
    for (const std::size_t single : singles) {
        while (group < groups.size() && groups[group].members.front() < single)
            merged.push_back({group++, 0});
        merged.push_back({std::nullopt, single});
    }
    while (group < groups.size()) merged.push_back({group++, 0});
    return merged;
}

GroupedFindings groupFindings(const std::vector<Finding>& findings) {
    std::map<FindingKind, std::vector<std::size_t>> byKind;
    for (std::size_t at = 0; at < findings.size(); ++at)
        if (isPerCustomer(findings[at].kind)) byKind[findings[at].kind].push_back(at);

    GroupedFindings grouped;
    std::vector<bool> inGroup(findings.size(), false);
    for (auto& [kind, members] : byKind) {
        if (members.size() <= kLargestUngroupedKind) continue;
        std::string title(kGroupTitleText);
        title.replace(title.find("{n}"), 3, std::to_string(members.size()));
        FindingGroup group{kind, findings[members.front()].severity, std::move(title), totalOf(findings, members),
                           std::move(members)};
        for (const std::size_t at : group.members) {
            inGroup[at] = true;
            // Severities run from high to info: the smaller one weighs more.
            group.severity = std::min(group.severity, findings[at].severity);
        }
        grouped.groups.push_back(std::move(group));
    }
    std::sort(grouped.groups.begin(), grouped.groups.end(),
              [](const FindingGroup& a, const FindingGroup& b) { return a.members.front() < b.members.front(); });
    for (std::size_t at = 0; at < findings.size(); ++at)
        if (!inGroup[at]) grouped.singles.push_back(at);
    return grouped;
}

}  // namespace tallyrise
