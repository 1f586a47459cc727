#pragma once
// One chart of the report drawn in the app: MRR by month (a line over a
// shaded area, the latest point labelled) or the monthly movement (bars of
// new and expansion above zero, contraction and churned below), with the
// money axis and the month axis. Months run oldest to newest in reading
// order: left to right, or right to left when `mirrored`.
//
// The plot also knows the month under a point and the highlighted month
// (`current`, set by hover or the arrow keys) with its figures, which the
// screen shows beside it. The figures are the table's own cells.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

#include "ui/results/chart_data.hpp"

namespace tallyrise {

class ChartPlot : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Kind { Mrr, Movement };
    Q_ENUM(Kind)

private:
    Q_PROPERTY(tallyrise::ChartData* chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Colours, from the theme.
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor gainColor READ gainColor WRITE setGainColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor lossColor READ lossColor WRITE setLossColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor axisTextColor READ axisTextColor WRITE setAxisTextColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor WRITE setSurfaceColor NOTIFY coloursChanged)

    // The highlighted month's position, oldest first, or -1; clamped on write.
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    // The highlighted month's figures (empty without one) and its point on
    // the plot (the top of the bar for the movement), for the tip beside it.
    Q_PROPERTY(QString currentMonth READ currentMonth NOTIFY currentChanged)
    Q_PROPERTY(QString currentMrr READ currentMrr NOTIFY currentChanged)
    Q_PROPERTY(QString currentCustomers READ currentCustomers NOTIFY currentChanged)
    Q_PROPERTY(QString currentNew READ currentNew NOTIFY currentChanged)
    Q_PROPERTY(QString currentExpansion READ currentExpansion NOTIFY currentChanged)
    Q_PROPERTY(QString currentContraction READ currentContraction NOTIFY currentChanged)
    Q_PROPERTY(QString currentChurned READ currentChurned NOTIFY currentChanged)
    Q_PROPERTY(QPointF currentPoint READ currentPoint NOTIFY currentChanged)

public:
    explicit ChartPlot(QQuickItem* parent = nullptr);

    ChartData* chartData() const { return data_; }
    void setChartData(ChartData* data);
    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor accentColor() const { return accentColor_; }
    void setAccentColor(const QColor& color) { setColour(accentColor_, color); }
    QColor gainColor() const { return gainColor_; }
    void setGainColor(const QColor& color) { setColour(gainColor_, color); }
    QColor lossColor() const { return lossColor_; }
    void setLossColor(const QColor& color) { setColour(lossColor_, color); }
    QColor gridColor() const { return gridColor_; }
    void setGridColor(const QColor& color) { setColour(gridColor_, color); }
    QColor axisTextColor() const { return axisTextColor_; }
    void setAxisTextColor(const QColor& color) { setColour(axisTextColor_, color); }
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color) { setColour(textColor_, color); }
    QColor surfaceColor() const { return surfaceColor_; }
    void setSurfaceColor(const QColor& color) { setColour(surfaceColor_, color); }

    int current() const { return current_; }
    void setCurrent(int month);
    QString currentMonth() const;
    QString currentMrr() const;
    QString currentCustomers() const;
    QString currentNew() const;
    QString currentExpansion() const;
    QString currentContraction() const;
    QString currentChurned() const;
    QPointF currentPoint() const;

    // The month whose band holds the horizontal position x, or -1 outside the plot.
    Q_INVOKABLE int monthAt(qreal x) const;
    // Moves the highlight by `steps` months towards the right of the screen
    // (towards the older months when mirrored); without one it starts at the
    // newest month.
    Q_INVOKABLE void moveRight(int steps);
    // The centre of a month's band, for tests and pointers.
    Q_INVOKABLE qreal monthCentre(int month) const;
    // The movement's part under a point: 0 new, 1 expansion, 2 contraction,
    // 3 churned; -1 off the bars and on the MRR chart.
    Q_INVOKABLE int partAt(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chartDataChanged();
    void kindChanged();
    void mirroredChanged();
    void fontChanged();
    void coloursChanged();
    void currentChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Frame;
    Frame frame() const;
    const ReportCharts* charts() const;
    const ChartMonth* currentEntry() const;
    void setColour(QColor& member, const QColor& color);
    void chartsChanged();
    void paintMoneyAxis(QPainter& painter, const Frame& frame) const;
    void paintMonthAxis(QPainter& painter, const Frame& frame) const;
    void paintMrr(QPainter& painter, const Frame& frame) const;
    void paintMovement(QPainter& painter, const Frame& frame) const;
    // Where each part of a month's bar is drawn; nothing for a part without an amount.
    std::array<std::optional<QRectF>, 4> movementBars(const Frame& frame, std::size_t month) const;

    QPointer<ChartData> data_;
    Kind kind_ = Mrr;
    bool mirrored_ = false;
    QFont font_;
    QColor accentColor_, gainColor_, lossColor_, gridColor_, axisTextColor_, textColor_, surfaceColor_;
    int current_ = -1;
};

}  // namespace tallyrise
