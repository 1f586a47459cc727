#pragma once
// A list the screens show, as a model: each record holds one value per role,
// in the order of the role names given at construction. replace() resets the
// model only when the records differ, so a view rebuilds its items only when
// its own data changed.

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are built by the controller")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Record = QVariantList;

    explicit RecordListModel(QByteArrayList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(records_.size()); }
    const QList<Record>& records() const { return records_; }
    // The value of the named role in a row; an invalid QVariant when either is unknown.
    QVariant value(int row, const QByteArray& role) const;
    void replace(QList<Record> records);

Q_SIGNALS:
    void countChanged();

private:
    QByteArrayList roles_;
    QList<Record> records_;
};

}  // namespace tallyrise
