/*
 * Keeps the members fixed in report order and sorts only a list of positions, through which each
 * row is looked up.
 */
#include "ui/results/group_members_model.hpp"

#include "ui/results/natural_order.hpp"

#include <algorithm>
#include <numeric>

namespace tallyrise {

// Relies on members_ being declared before order_: fields initialise in that order, and the size
// is read from the vector already moved in.
GroupMembersModel::GroupMembersModel(std::vector<Member> members, QObject* parent)
    : QAbstractListModel(parent), members_(std::move(members)), order_(members_.size()) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
}

int GroupMembersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(members_.size());
}

QVariant GroupMembersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Member& shown = member(index.row());
    switch (role) {
    case CustomerRole: return shown.customer;
    case AmountRole: return shown.amount;
    default: return {};
    }
}

QHash<int, QByteArray> GroupMembersModel::roleNames() const {
    return {{CustomerRole, "customer"}, {AmountRole, "amount"}};
}

void GroupMembersModel::sortBy(int column) {
    if (column != 0 && column != 1) return;
    // Compared before sortColumn_ is overwritten: column 1 twice gives ascending, then descending,
    // and column 0 after that ascending again.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    beginResetModel();
    // Starting from report order, not from the last sort, is what makes ties fall back to it.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    const auto before = [&](std::size_t a, std::size_t b) {
        const Member &left = members_[a], &right = members_[b];
        return column == 0 ? naturalCompare(left.customer, right.customer) < 0 : left.value < right.value;
    };
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        // Descending swaps the arguments instead of negating the result, so equal members still
        // compare false both ways and keep their order.
        return descending_ ? before(b, a) : before(a, b);
    });
    endResetModel();
    Q_EMIT sortChanged();
}

}  // namespace tallyrise
