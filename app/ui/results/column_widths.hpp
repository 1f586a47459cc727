#pragma once
// The widths of a result table's columns, measured in C++ over all of the
// shown rows, as the QML singleton ColumnWidths.

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "ui/models/view_list.hpp"

namespace tallyrise {

class ColumnWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColumnWidths(QObject* parent = nullptr) : QObject(parent) {}

    // For each header: its widest text (the header in headerFont with
    // `headerMark` beside it for the order mark, the rows' cells in
    // cellFont), rounded up, plus `padding` on both sides and one pixel for
    // the divider; at most `maximum`. `rows` is a list of RowRecord.
    Q_INVOKABLE QVariantList measure(tallyrise::ViewList* rows, const QStringList& headers,
                                     const QFont& headerFont, const QFont& cellFont, qreal padding,
                                     qreal maximum, qreal headerMark) const;
};

}  // namespace tallyrise
