#pragma once
// The panel's lists, each a small model of typed rows whose texts are
// written by the panel: the figures a ratio is made of, the customers behind
// a figure, one customer's months and its counted file rows.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tallyrise {

// A list model of rows of one struct; `count` follows its length.
class ExplainList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the explanation panel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    virtual int count() const = 0;

Q_SIGNALS:
    void countChanged();
};

template <class Row>
class ExplainRows : public ExplainList {
public:
    using ExplainList::ExplainList;

    int count() const override { return int(rows_.size()); }
    const std::vector<Row>& rows() const { return rows_; }
    void replace(std::vector<Row> rows) {
        const bool counted = rows.size() != rows_.size();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (counted) Q_EMIT countChanged();
    }
    QHash<int, QByteArray> roleNames() const override { return Row::roleNames(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= count()) return {};
        return rows_[std::size_t(index.row())].role(role);
    }

private:
    std::vector<Row> rows_;
};

// A figure a ratio or a growth is made of: its label in the source language,
// its month and its value as shown.
struct FigureChoice {
    QString label;
    QString month;
    QString value;

    static QHash<int, QByteArray> roleNames();
    QVariant role(int role) const;
};

// A customer behind a figure: its key as shown, its part of the figure as
// shown, and whether the movement table's New counts it as reactivated.
struct ExplainedRow {
    QString key;
    QString amount;
    bool reactivated = false;

    static QHash<int, QByteArray> roleNames();
    QVariant role(int role) const;
};

// One month of a customer: its MRR as shown and as a number for the chart,
// and its movement's name ("new", "reactivation", "expansion",
// "contraction", "churned", "unchanged"; "" in a month without MRR between
// two with).
struct CustomerMonthRow {
    QString month;
    QString mrr;
    double mrrValue = 0;
    QString movement;

    static QHash<int, QByteArray> roleNames();
    QVariant role(int role) const;
};

// One counted row of the file as it was read: its row number, amount, date,
// how its interval was read ("blank", "named", "unknown") and the months it is
// spread over with what each gets.
struct CountedFileRow {
    int row = 0;
    QString amount;
    QString date;
    QString interval;
    int spread = 1;
    QString perMonth;

    static QHash<int, QByteArray> roleNames();
    QVariant role(int role) const;
};

using FigureChoiceList = ExplainRows<FigureChoice>;
using ExplainedList = ExplainRows<ExplainedRow>;
using CustomerMonthList = ExplainRows<CustomerMonthRow>;
using CountedRowList = ExplainRows<CountedFileRow>;

}  // namespace tallyrise
