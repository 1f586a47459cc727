/*
 * Starts each column at its header's width, widens it by the cells in one pass over the rows, and
 * applies padding and cap once at the end.
 */
#include "ui/results/column_widths.hpp"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "ui/models/report_records.hpp"

namespace tallyrise {

QVariantList ColumnWidths::measure(ViewList* rows, const QStringList& headers, const QFont& headerFont,
                                   const QFont& cellFont, qreal padding, qreal maximum, qreal headerMark) const {
    const QFontMetricsF headerMetrics(headerFont);
    const QFontMetricsF cellMetrics(cellFont);
    QList<qreal> widest;
    for (const QString& header : headers) widest.append(headerMetrics.horizontalAdvance(header) + headerMark);
    // A null list or one of another record type fails the cast; the headers alone then set the
    // widths.
    if (const auto* list = dynamic_cast<const RecordList<RowRecord>*>(rows)) {
        for (const RowRecord& row : list->records()) {
            const QStringList& cells = row.cells;
            for (qsizetype column = 0; column < widest.size() && column < cells.size(); ++column)
                widest[column] = std::max(widest[column], cellMetrics.horizontalAdvance(cells[column]));
        }
    }
    QVariantList widths;
    // A widest text of 80.2 with padding 8 gives 81 + 16 + 1 = 98, or 90 under a maximum of 90.
    for (qreal width : widest) widths.append(std::min(maximum, std::ceil(width) + 2 * padding + 1));
    return widths;
}

}  // namespace tallyrise
