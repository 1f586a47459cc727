#pragma once
// The finding groups (groupFindings) of the findings the view shows, one row
// per group: its title as the catalog text "{n} customers stopped paying",
// to be filled with the size, the total MRR lost, the highest severity, the number of
// customers and their list (a GroupMembersModel the screen can sort). The
// findings gathered here are not shown as cards.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "analysis/report.hpp"
#include "report/finding_groups.hpp"
#include "ui/results/group_members_model.hpp"

namespace tallyrise {

class FindingGroupsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the findings view")

    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, TotalRole, SeverityRole, SizeRole, MembersRole };

    explicit FindingGroupsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Groups `findings`. The rows are made anew only when the groups differ,
    // so an open group and its order stay while other parts of the view change.
    void setFindings(const std::vector<Finding>& findings);
    // Lists the same findings anew, their amounts in the interface language's style.
    void restyle(const std::vector<Finding>& findings);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Shown {
        FindingGroup group;
        std::unique_ptr<GroupMembersModel> members;
    };
    std::vector<Finding> grouped_;  // the findings in the groups, to tell a change
    std::vector<Shown> groups_;
};

}  // namespace tallyrise
