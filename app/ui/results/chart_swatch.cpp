/*
 * Fills the whole item with one part's fill. Each setter stores a changed value, signals it and
 * asks for a repaint, so the painting reads whatever colour, hatching and lean hold by then.
 */
#include "ui/results/chart_swatch.hpp"

#include "ui/results/chart_fills.hpp"

namespace tallyrise {

ChartSwatch::ChartSwatch(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void ChartSwatch::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void ChartSwatch::setHatched(bool hatched) {
    if (hatched == hatched_) return;
    hatched_ = hatched;
    Q_EMIT fillChanged();
    update();
}

void ChartSwatch::setRising(bool rising) {
    if (rising == rising_) return;
    rising_ = rising;
    Q_EMIT fillChanged();
    update();
}

void ChartSwatch::paint(QPainter* painter) {
    // The lean counts only while hatched: hatched false with rising true still gives solid.
    const PartFill fill = !hatched_ ? PartFill::solid : rising_ ? PartFill::risingHatch : PartFill::fallingHatch;
    fillPart(*painter, QRectF(0, 0, width(), height()), color_, fill);
}

}  // namespace tallyrise
