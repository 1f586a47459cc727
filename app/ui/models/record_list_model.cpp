/*
 * Gives each position in roles_ the role number Qt::UserRole plus that position, so role names,
 * lookups by number and lookups by name all reach the same value of a record.
 */
#include "ui/models/record_list_model.hpp"

namespace tallyrise {

RecordListModel::RecordListModel(QByteArrayList roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    // Qt::UserRole + 2 gives column 2, while a built-in role such as Qt::DisplayRole gives a
    // negative column and is turned away below.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size()) return {};
    return records_[index.row()].value(column);
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (qsizetype column = 0; column < roles_.size(); ++column)
        names.insert(Qt::UserRole + static_cast<int>(column), roles_[column]);
    return names;
}

QVariant RecordListModel::value(int row, const QByteArray& role) const {
    const qsizetype column = roles_.indexOf(role);
    if (row < 0 || row >= count() || column < 0) return {};
    return records_[row].value(column);
}

void RecordListModel::replace(QList<Record> records) {
    if (records == records_) return;
    // Compared before the move, because afterwards records_ already has the new size.
    const bool countChanges = records.size() != records_.size();
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

}  // namespace tallyrise
