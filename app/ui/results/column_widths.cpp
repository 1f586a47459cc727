#include "ui/results/column_widths.hpp"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tallyrise {

QVariantList ColumnWidths::measure(RecordListModel* rows, const QStringList& headers, const QFont& headerFont,
                                   const QFont& cellFont, qreal padding, qreal maximum, qreal headerMark) const {
    const QFontMetricsF headerMetrics(headerFont);
    const QFontMetricsF cellMetrics(cellFont);
    QList<qreal> widest;
    for (const QString& header : headers) widest.append(headerMetrics.horizontalAdvance(header) + headerMark);
    if (rows) {
        for (int row = 0; row < rows->count(); ++row) {
            const QStringList cells = rows->value(row, "cells").toStringList();
            for (qsizetype column = 0; column < widest.size() && column < cells.size(); ++column)
                widest[column] = std::max(widest[column], cellMetrics.horizontalAdvance(cells[column]));
        }
    }
    QVariantList widths;
    for (qreal width : widest) widths.append(std::min(maximum, std::ceil(width) + 2 * padding + 1));
    return widths;
}

}  // namespace tallyrise
