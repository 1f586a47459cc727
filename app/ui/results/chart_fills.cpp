#include "ui/results/chart_fills.hpp"

#include <QPainter>

namespace tallyrise {

void fillPart(QPainter& painter, const QRectF& area, const QColor& color, PartFill fill) {
    if (fill == PartFill::solid) {
        painter.fillRect(area, color);
        return;
    }
    // A faint wash of the colour under its stripes, so a thin bar still reads
    // as that part.
    QColor wash = color;
    wash.setAlphaF(0.22f);
    painter.fillRect(area, wash);
    painter.fillRect(area, QBrush(color, fill == PartFill::risingHatch ? Qt::BDiagPattern : Qt::FDiagPattern));
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}  // namespace tallyrise
