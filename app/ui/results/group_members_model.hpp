#pragma once
// The customers of one finding group as a two-column list (customer, MRR
// lost) for the screens, in report order until sortBy orders it by a column.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tallyrise {

class GroupMembersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the finding groups")

    // The column the rows are ordered by: -1 for report order, 0 customer, 1 MRR lost.
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool descending READ descending NOTIFY sortChanged)
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Role { CustomerRole = Qt::UserRole + 1, AmountRole };

    struct Member {
        QString customer;
        QString amount;  // for reading, a loss with a true minus
        double value = 0;  // for ordering
    };

    explicit GroupMembersModel(std::vector<Member> members, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int sortColumn() const { return sortColumn_; }
    bool descending() const { return descending_; }

    // Orders by the column, ascending; the same column again reverses the order.
    // Customers compare as people read them ("cus_9" before "cus_10"), amounts
    // by value; ties keep report order.
    Q_INVOKABLE void sortBy(int column);

    // The member in row `row` as shown now.
    const Member& member(int row) const { return members_[order_[std::size_t(row)]]; }

Q_SIGNALS:
    void sortChanged();

private:
    std::vector<Member> members_;      // report order
    std::vector<std::size_t> order_;  // the shown order, as positions in members_
    int sortColumn_ = -1;
    bool descending_ = false;
};

}  // namespace tallyrise
