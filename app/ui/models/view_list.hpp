#pragma once
// A list the screens show, as a model of typed records. Each record type is a
// struct that declares its roles as an enum beside its fields and answers
// data(role) for each, so a role's name, its number and its value are written
// in one place. replace() resets the model only when the records differ, so a
// view rebuilds its items only when its own data changed.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tallyrise {

// What QML sees of every list: the rows and their number.
class ViewList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are built in C++")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();
};

// Record: a regular struct with `static QHash<int, QByteArray> roleNames()`
// and `QVariant data(int role) const`.
template <typename Record>
class RecordList : public ViewList {
public:
    using ViewList::ViewList;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
        return records_[static_cast<std::size_t>(index.row())].data(role);
    }
    QHash<int, QByteArray> roleNames() const override { return Record::roleNames(); }

    const std::vector<Record>& records() const { return records_; }
    void replace(std::vector<Record> records) {
        if (records == records_) return;
        const bool countChanges = records.size() != records_.size();
        beginResetModel();
        records_ = std::move(records);
        endResetModel();
        if (countChanges) Q_EMIT countChanged();
    }

private:
    std::vector<Record> records_;
};

}  // namespace tallyrise
