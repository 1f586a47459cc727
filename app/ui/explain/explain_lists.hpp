#pragma once
// The panel's lists, each a RecordList of typed rows whose texts are
// written by the panel: the figures a ratio is made of, the customers behind
// a figure, one customer's months and its counted file rows.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

#include "ui/models/view_list.hpp"

namespace tallyrise {

// A figure a ratio or a growth is made of: its label in the source language,
// its month and its value as shown.
struct FigureChoice {
    QString label;
    QString month;
    QString value;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const FigureChoice&) const = default;
};

// A customer behind a figure: its key as shown, its part of the figure as
// shown, and whether the movement table's New counts it as reactivated.
struct ExplainedRow {
    QString key;
    QString amount;
    bool reactivated = false;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const ExplainedRow&) const = default;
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
    QVariant data(int role) const;
    bool operator==(const CustomerMonthRow&) const = default;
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
    QVariant data(int role) const;
    bool operator==(const CountedFileRow&) const = default;
};

using FigureChoiceList = RecordList<FigureChoice>;
using ExplainedList = RecordList<ExplainedRow>;
using CustomerMonthList = RecordList<CustomerMonthRow>;
using CountedRowList = RecordList<CountedFileRow>;

}  // namespace tallyrise
