/*
 * Draws the report's months as a line or as stacked bars and answers which month or bar part lies
 * under a point. Painting and hit testing both start from frame(), which derives the plotting area
 * and scales from the item's size, font, kind and direction, so what is pointed at matches what is
 * drawn. New chart data clears the highlight and asks for a repaint. Changes that can move the
 * highlighted point also emit currentChanged, because the tip's position is read through that
 * signal.
 */
#include "ui/results/chart_plot.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/results/chart_fills.hpp"

namespace tallyrise {
namespace {

QString toQ(const std::string& text) { return QString::fromStdString(text); }

QColor withAlpha(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

// The movement parts, stacked from zero outwards: new then expansion above,
// contraction then churned below.
struct MovementPart {
    // Amounts are positive on both sides of zero; `below` alone decides the direction in which a
    // part is stacked.
    double ChartMonth::*amount;
    bool below;
    PartFill fill;
};

// A part's index here is also its slot in movementBars and the number partAt returns, so
// reordering changes the stacking and the meaning of those numbers.
constexpr MovementPart kMovementParts[] = {
    {&ChartMonth::newMrr, false, PartFill::solid},
    {&ChartMonth::expansion, false, PartFill::risingHatch},
    {&ChartMonth::contraction, true, PartFill::fallingHatch},
    {&ChartMonth::churned, true, PartFill::solid},
};

// Points on the line are marked while they stand this far apart at least.
constexpr double kMarkedPointSpacing = 14;

}  // namespace

// Where things go on the item: the plotting area inside the axes, and the
// mapping of months and money to it.
struct ChartPlot::Frame {
    // Item coordinates, with y growing downwards. Without charts this stays empty and both
    // pointers are null, so callers check for charts before using the methods below.
    QRectF plot;
    const ReportCharts* charts = nullptr;
    const MoneyAxis* axis = nullptr;
    bool mirrored = false;
    double gutter = 0;  // the money labels' width beside the plot

    std::size_t months() const { return charts->months.size(); }
    double band() const { return plot.width() / double(months()); }
    // The centre of the month's band. With 12 months on a plot from 40 to 340 a band is 25 wide,
    // so month 0 lies at 52.5, or at 327.5 when mirrored.
    double x(std::size_t month) const {
        const double offset = (double(month) + 0.5) * band();
        return mirrored ? plot.right() - offset : plot.left() + offset;
    }
    // Linear between the axis ends, which must differ. On an axis from 0 to 200, a value of 50
    // lies a quarter of the plot's height above its bottom.
    double y(double value) const {
        return plot.bottom() - (value - axis->low) / (axis->high - axis->low) * plot.height();
    }
};

ChartPlot::ChartPlot(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

// The old data is disconnected first, or its later changes would still clear the highlight here.
// The QPointer turns null if the data object is destroyed, and charts() then reports none.
void ChartPlot::setChartData(ChartData* data) {
    if (data == data_) return;
    if (data_) disconnect(data_, nullptr, this, nullptr);
    data_ = data;
    if (data_) connect(data_, &ChartData::chartsChanged, this, &ChartPlot::chartsChanged);
    Q_EMIT chartDataChanged();
    chartsChanged();
}

// A position in the old months may mean another month, or none, in the new ones, so the highlight
// is dropped. The signal goes out even when nothing was highlighted.
void ChartPlot::chartsChanged() {
    current_ = -1;
    Q_EMIT currentChanged();
    update();
}

void ChartPlot::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    Q_EMIT kindChanged();
    // The highlighted month stays, but its point moves to the other chart's value and axis.
    Q_EMIT currentChanged();
    update();
}

void ChartPlot::setMirrored(bool mirrored) {
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    Q_EMIT mirroredChanged();
    Q_EMIT currentChanged();
    update();
}

void ChartPlot::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    Q_EMIT fontChanged();
    // The font's metrics set the gutter and margins, so the highlighted point may move.
    Q_EMIT currentChanged();
    update();
}

// Shared by the colour setters, which pass their own field by reference. Colours move nothing, so
// a repaint is enough and currentChanged is not sent.
void ChartPlot::setColour(QColor& member, const QColor& color) {
    if (color == member) return;
    member = color;
    Q_EMIT coloursChanged();
    update();
}

const ReportCharts* ChartPlot::charts() const {
    return data_ && data_->charts() ? &*data_->charts() : nullptr;
}

void ChartPlot::setCurrent(int month) {
    const ReportCharts* shown = charts();
    // With 12 months, 40 becomes 11 and -5 becomes -1. An empty month list also gives -1, since
    // the upper limit is then -1.
    const int clamped = !shown || month < 0 ? -1 : std::min(month, int(shown->months.size()) - 1);
    if (clamped == current_) return;
    current_ = clamped;
    Q_EMIT currentChanged();
    update();
}

// Points into the model held by data_, so it is good only until the charts are rebuilt and must
// not be kept.
const ChartMonth* ChartPlot::currentEntry() const {
    const ReportCharts* shown = charts();
    return shown && current_ >= 0 ? &shown->months[std::size_t(current_)] : nullptr;
}

QString ChartPlot::currentMonth() const { return currentEntry() ? toQ(currentEntry()->month) : QString(); }
QString ChartPlot::currentMrr() const { return currentEntry() ? toQ(currentEntry()->mrrText) : QString(); }
QString ChartPlot::currentCustomers() const { return currentEntry() ? toQ(currentEntry()->customers) : QString(); }
QString ChartPlot::currentNew() const { return currentEntry() ? toQ(currentEntry()->newText) : QString(); }
QString ChartPlot::currentExpansion() const {
    return currentEntry() ? toQ(currentEntry()->expansionText) : QString();
}
QString ChartPlot::currentContraction() const {
    return currentEntry() ? toQ(currentEntry()->contractionText) : QString();
}
QString ChartPlot::currentChurned() const { return currentEntry() ? toQ(currentEntry()->churnedText) : QString(); }

QPointF ChartPlot::currentPoint() const {
    const ChartMonth* month = currentEntry();
    if (!month) return {};
    const Frame at = frame();
    // The top of the bar is new plus expansion, as these two are stacked above zero. A month with
    // losses only gives a point on the zero line.
    const double value = kind_ == Mrr ? month->mrr : month->newMrr + month->expansion;
    return {at.x(std::size_t(current_)), at.y(value)};
}

int ChartPlot::monthAt(qreal x) const {
    if (!charts()) return -1;
    const Frame at = frame();
    if (x < at.plot.left() || x > at.plot.right() || at.plot.width() <= 0) return -1;
    const double offset = mirrored_ ? at.plot.right() - x : x - at.plot.left();
    // With bands 25 wide, an offset of 60 falls in month 2. The far edge itself divides to the
    // month count, which the clamp brings back to the last month.
    return std::clamp(int(offset / at.band()), 0, int(at.months()) - 1);
}

void ChartPlot::moveRight(int steps) {
    const ReportCharts* shown = charts();
    if (!shown) return;
    if (current_ < 0) {
        setCurrent(int(shown->months.size()) - 1);
        return;
    }
    // Stopped at 0 here because setCurrent would take a negative position as no highlight; the
    // upper end is left to its clamp. When mirrored, one step right from month 5 gives month 4.
    setCurrent(std::max(0, current_ + (mirrored_ ? -steps : steps)));
}

qreal ChartPlot::monthCentre(int month) const {
    const ReportCharts* shown = charts();
    if (!shown || month < 0 || month >= int(shown->months.size())) return -1;
    return frame().x(std::size_t(month));
}

void ChartPlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // currentPoint is relative to the item, so moving the item without resizing it changes
    // nothing.
    if (newGeometry.size() != oldGeometry.size()) Q_EMIT currentChanged();
}

// Worked out afresh on each call, so there is no cached layout to invalidate when the size, font
// or data change.
ChartPlot::Frame ChartPlot::frame() const {
    Frame at;
    at.charts = charts();
    if (!at.charts) return at;
    at.axis = kind_ == Mrr ? &at.charts->mrrAxis : &at.charts->movementAxis;
    at.mirrored = mirrored_;
    const QFontMetricsF metrics(font_);
    for (const AxisTick& tick : at.axis->ticks)
        at.gutter = std::max(at.gutter, metrics.horizontalAdvance(toQ(tick.label)));
    // The gap between the widest label and the plot, counted as part of the gutter.
    at.gutter += 8;
    // Room above for the latest point's label, below for the month labels.
    const double top = kind_ == Mrr ? metrics.height() + 8 : metrics.height() / 2;
    const double bottom = metrics.height() + 8;
    const double side = metrics.height() / 2;
    // Mirroring swaps the gutter and the narrow side margin. For an item 400 wide with a gutter of
    // 50 and a side of 8, the plot runs from 50 to 392, or from 8 to 350 when mirrored.
    at.plot = QRectF(mirrored_ ? side : at.gutter, top, width() - at.gutter - side, height() - top - bottom);
    return at;
}

void ChartPlot::paint(QPainter* painter) {
    const Frame at = frame();
    // On an item smaller than its margins the plot's size drops to zero or below, which would
    // leave no usable scale.
    if (!at.charts || at.plot.width() <= 0 || at.plot.height() <= 0) return;
    painter->setFont(font_);
    painter->setRenderHint(QPainter::Antialiasing);
    if (kind_ == Movement && current_ >= 0) {
        // The highlighted month's band, behind its bar.
        const double x = at.x(std::size_t(current_));
        painter->fillRect(QRectF(x - at.band() / 2, at.plot.top(), at.band(), at.plot.height()),
                          withAlpha(gridColor_, 0.6f));
    }
    if (at.charts->latestPartial) {
        // The month not over yet, hatched behind its figures; the legend names it.
        const double x = at.x(at.months() - 1);
        fillPart(*painter, QRectF(x - at.band() / 2, at.plot.top(), at.band(), at.plot.height()),
                 withAlpha(axisTextColor_, 0.35f), PartFill::risingHatch);
    }
    // The grid goes over the month backgrounds but under the figures, so the line and bars cover
    // it.
    paintMoneyAxis(*painter, at);
    if (kind_ == Mrr)
        paintMrr(*painter, at);
    else
        paintMovement(*painter, at);
    paintMonthAxis(*painter, at);
}

void ChartPlot::paintMoneyAxis(QPainter& painter, const Frame& at) const {
    const QFontMetricsF metrics(font_);
    for (const AxisTick& tick : at.axis->ticks) {
        // A one-pixel line centred on a half coordinate fills a single pixel row, so it stays
        // sharp under antialiasing: 83.3 becomes 83.5.
        const double y = std::round(at.y(tick.value)) + 0.5;
        painter.setPen(QPen(tick.value == 0 ? axisTextColor_ : gridColor_, 1));
        painter.drawLine(QPointF(at.plot.left(), y), QPointF(at.plot.right(), y));
        painter.setPen(axisTextColor_);
        // The labels stand on the side the months start from, ending at the plot.
        const QRectF box = at.mirrored ? QRectF(at.plot.right() + 8, y - metrics.height() / 2, at.gutter, metrics.height())
                                       : QRectF(0, y - metrics.height() / 2, at.gutter - 8, metrics.height());
        painter.drawText(box, (at.mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, toQ(tick.label));
    }
}

void ChartPlot::paintMonthAxis(QPainter& painter, const Frame& at) const {
    const QFontMetricsF metrics(font_);
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000-00")) + 16;
    // How many labels fit side by side, at least one. A plot 300 wide with labels of 70 takes 4.
    const auto fitting = std::size_t(std::max(1.0, at.plot.width() / labelWidth));
    painter.setPen(axisTextColor_);
    for (const std::size_t month : monthLabelPositions(at.months(), fitting)) {
        const double x = std::clamp(at.x(month), labelWidth / 2, width() - labelWidth / 2);
        painter.drawText(QRectF(x - labelWidth / 2, at.plot.bottom() + 4, labelWidth, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, toQ(at.charts->months[month].month));
    }
}

void ChartPlot::paintMrr(QPainter& painter, const Frame& at) const {
    const auto& months = at.charts->months;
    // A single month shows as a level line across the plot.
    std::vector<QPointF> points;
    // One point alone would give a line without length and an area without width.
    if (months.size() == 1) {
        points = {{at.plot.left(), at.y(months[0].mrr)}, {at.plot.right(), at.y(months[0].mrr)}};
    } else {
        for (std::size_t month = 0; month < months.size(); ++month)
            points.emplace_back(at.x(month), at.y(months[month].mrr));
    }
    QPainterPath line(points.front());
    for (std::size_t point = 1; point < points.size(); ++point) line.lineTo(points[point]);
    QPainterPath area = line;
    const double zero = at.y(0);
    // Down to the zero line below the newest point, back along it to the oldest, then closed, so
    // the shading lies between the line and zero.
    area.lineTo(points.back().x(), zero);
    area.lineTo(points.front().x(), zero);
    area.closeSubpath();
    painter.fillPath(area, withAlpha(accentColor_, 0.16f));
    // The segment into a month not over yet is dashed: its end may still rise.
    if (at.charts->latestPartial && months.size() > 1) {
        // Stops one point short of the end, and the dashed path takes over from there. With two
        // months the solid path has no segment and the whole line is dashed.
        QPainterPath solid(points.front());
        for (std::size_t point = 1; point + 1 < points.size(); ++point) solid.lineTo(points[point]);
        painter.strokePath(solid, QPen(accentColor_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath last(points[points.size() - 2]);
        last.lineTo(points.back());
        painter.strokePath(last, QPen(accentColor_, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.strokePath(line, QPen(accentColor_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(accentColor_);
    // On a plot 300 wide, points are marked for up to 21 months; at 22 the band is about 13.6 and
    // the line stands alone.
    if (at.band() >= kMarkedPointSpacing)
        for (std::size_t month = 0; month < months.size(); ++month)
            painter.drawEllipse(QPointF(at.x(month), at.y(months[month].mrr)), 2.5, 2.5);

    // The latest point, and its figure above it towards the older months.
    const QPointF latest(at.x(months.size() - 1), at.y(months.back().mrr));
    painter.drawEllipse(latest, 4, 4);
    const QFontMetricsF metrics(font_);
    const QString label = toQ(months.back().mrrText);
    const double labelWidth = metrics.horizontalAdvance(label) + 8;
    const double top = std::max(0.0, latest.y() - metrics.height() - 8);
    // The newest month is at the plot's end, so the box grows back over the plot. With a label
    // width of 60 and the point at x 380 it spans 324 to 384.
    const QRectF box(at.mirrored ? latest.x() - 4 : latest.x() - labelWidth + 4, top, labelWidth, metrics.height() + 2);
    painter.setBrush(withAlpha(surfaceColor_, 0.85f));
    painter.drawRoundedRect(box, 4, 4);
    QFont bold = font_;
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(textColor_);
    painter.drawText(box, Qt::AlignCenter, label);
    // paintMonthAxis draws next with this painter and measures its labels in font_, so the bold
    // weight must not remain set.
    painter.setFont(font_);

    // Drawn last, so the guide line and ring stay visible over the curve and the label.
    if (current_ >= 0) {
        const double x = at.x(std::size_t(current_));
        painter.setPen(QPen(withAlpha(axisTextColor_, 0.7f), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, at.plot.top()), QPointF(x, at.plot.bottom()));
        painter.setPen(QPen(accentColor_, 2));
        painter.setBrush(surfaceColor_);
        painter.drawEllipse(QPointF(x, at.y(months[std::size_t(current_)].mrr)), 5, 5);
    }
}

std::array<std::optional<QRectF>, 4> ChartPlot::movementBars(const Frame& at, std::size_t month) const {
    const double barWidth = std::max(at.band() * 0.7, 1.0);
    const double left = at.x(month) - barWidth / 2;
    std::array<std::optional<QRectF>, 4> bars;
    // The outer edges reached so far on each side of zero, in money. New 30, expansion 10,
    // contraction 5 and churned 20 give bars from 0 to 30, 30 to 40, 0 to -5 and -5 to -25.
    double above = 0, below = 0;
    for (std::size_t index = 0; index < std::size(kMovementParts); ++index) {
        const MovementPart& part = kMovementParts[index];
        const double amount = at.charts->months[month].*part.amount;
        // The slot stays empty and the edge stays put, so the next part on that side closes up.
        if (amount <= 0) continue;
        double& edge = part.below ? below : above;
        const double from = edge;
        edge = part.below ? edge - amount : edge + amount;
        const double top = at.y(std::max(from, edge)), bottom = at.y(std::min(from, edge));
        // At least one pixel high, so a tiny amount beside large ones can still be seen.
        bars[index] = QRectF(left, top, barWidth, std::max(bottom - top, 1.0));
    }
    return bars;
}

int ChartPlot::partAt(qreal x, qreal y) const {
    const int month = monthAt(x);
    if (kind_ != Movement || month < 0) return -1;
    // The same rectangles that paintMovement fills. A point in the gap between two bars has a
    // month but no part, and on an edge shared by two parts the earlier one in the table wins.
    const auto bars = movementBars(frame(), std::size_t(month));
    for (std::size_t index = 0; index < bars.size(); ++index)
        if (bars[index] && bars[index]->contains(QPointF(x, y))) return int(index);
    return -1;
}

void ChartPlot::paintMovement(QPainter& painter, const Frame& at) const {
    for (std::size_t month = 0; month < at.months(); ++month) {
        const auto bars = movementBars(at, month);
        for (std::size_t index = 0; index < bars.size(); ++index)
            if (bars[index])
                fillPart(painter, *bars[index], kMovementParts[index].below ? lossColor_ : gainColor_,
                         kMovementParts[index].fill);
    }
    // Drawn again after the bars, which cover the zero line of the money axis where they meet it;
    // the same rounding puts it on the same pixel row.
    const double zero = std::round(at.y(0)) + 0.5;
    painter.setPen(QPen(axisTextColor_, 1));
    painter.drawLine(QPointF(at.plot.left(), zero), QPointF(at.plot.right(), zero));
}

}  // namespace tallyrise
