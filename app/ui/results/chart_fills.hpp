#pragma once
// The fills of the movement chart's four parts, shared by its bars and its
// legend swatches: new and churned solid, expansion and contraction hatched
// (leaning opposite ways), so the parts differ without colour too.

#include <QColor>
#include <QRectF>

class QPainter;

namespace tallyrise {

enum class PartFill { solid, risingHatch, fallingHatch };

// Fills `area` with `color` in the given fill.
void fillPart(QPainter& painter, const QRectF& area, const QColor& color, PartFill fill);

}  // namespace tallyrise
