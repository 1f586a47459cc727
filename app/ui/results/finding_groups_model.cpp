/*
 * Turns a flat list of findings into group rows, each with its own list model of members. Every
 * rebuild goes through setFindings, which compares the grouped findings with those of the last
 * call and resets the model only on a difference. The amounts are formatted during that rebuild,
 * while the totals are formatted when data is asked for them.
 */
#include "ui/results/finding_groups_model.hpp"

#include <algorithm>
#include <utility>

#include "report/figure_display.hpp"
#include "ui/l10n/localization.hpp"

namespace tallyrise {
namespace {

QString toQ(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void FindingGroupsModel::setFindings(const std::vector<Finding>& findings) {
    GroupedFindings grouped = groupFindings(findings);
    // The most severe first, as the cards above them.
    std::stable_sort(grouped.groups.begin(), grouped.groups.end(),
                     [](const FindingGroup& a, const FindingGroup& b) { return a.severity < b.severity; });
    // A group's members are positions in this call's `findings` and mean nothing for the next
    // vector, so the findings themselves are copied for the comparison.
    std::vector<Finding> members;
    for (const FindingGroup& group : grouped.groups)
        for (const std::size_t at : group.members) members.push_back(findings[at]);
    if (members == grouped_ && grouped.groups.size() == groups_.size()) return;

    const int before = rowCount();
    beginResetModel();
    grouped_ = std::move(members);
    // The old groups are moved out, not destroyed, so their member lists outlive the reset.
    std::vector<Shown> old = std::exchange(groups_, {});
    for (FindingGroup& group : grouped.groups) {
        std::vector<GroupMembersModel::Member> list;
        list.reserve(group.members.size());
        for (const std::size_t at : group.members) {
            const Finding& finding = findings[at];
            const Cell amount = finding.amount.value_or(Cell::empty());
            list.push_back({toQ(finding.subject), toQ(figureForDisplay(amount, shownNumberStyle())), shownNumber(amount)});
        }
        auto model = std::make_unique<GroupMembersModel>(std::move(list), this);
        // The group is moved only here, after the loop above has read its member positions.
        groups_.push_back({std::move(group), std::move(model)});
    }
    endResetModel();
    // The old groups' cards are deleted later, by the events the reset has
    // just posted, and until then their bindings still read their lists:
    // the lists are deleted after them, so no card sees its list vanish.
    for (Shown& shown : old) shown.members.release()->deleteLater();
    // Sent after the reset has ended, so a listener that reads count gets the new number.
    if (before != rowCount()) Q_EMIT countChanged();
}

void FindingGroupsModel::restyle(const std::vector<Finding>& findings) {
    // The findings are the same and only their texts change, so the copy is emptied to make
    // setFindings see a difference. With no groups before or after, it still returns early, as
    // there is nothing to rewrite.
    grouped_.clear();
    setFindings(findings);
}

int FindingGroupsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(groups_.size());
}

QVariant FindingGroupsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Shown& shown = groups_[std::size_t(index.row())];
    switch (role) {
    case TitleRole: return toQ(std::string(kGroupTitleText));
    case TotalRole: return toQ(figureForDisplay(shown.group.total, shownNumberStyle()));
    case SeverityRole: return toQ(std::string(severityName(shown.group.severity)));
    case SizeRole: return int(shown.group.members.size());
    case MembersRole: return QVariant::fromValue(static_cast<QObject*>(shown.members.get()));
    default: return {};
    }
}

QHash<int, QByteArray> FindingGroupsModel::roleNames() const {
    return {{TitleRole, "title"}, {TotalRole, "total"}, {SeverityRole, "severity"}, {SizeRole, "size"},
            {MembersRole, "members"}};
}

}  // namespace tallyrise
