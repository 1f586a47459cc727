#pragma once
// A legend swatch of the movement chart: a square in one part's colour and
// fill (solid or hatched), as the bars draw that part.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

class ChartSwatch : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hatched READ hatched WRITE setHatched NOTIFY fillChanged)
    // Which way the hatching leans: rising (/) for gains, falling (\) for losses.
    Q_PROPERTY(bool rising READ rising WRITE setRising NOTIFY fillChanged)

public:
    explicit ChartSwatch(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool hatched() const { return hatched_; }
    void setHatched(bool hatched);
    bool rising() const { return rising_; }
    void setRising(bool rising);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();
    void fillChanged();

private:
    QColor color_;
    bool hatched_ = false;
    bool rising_ = true;
};

}  // namespace tallyrise
