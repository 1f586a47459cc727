#pragma once
// One of the application's monochrome SVG icons drawn in a single colour, as
// the QML type TintedIcon { source; color; mirror }. The SVG is rasterised at
// the item's size in device pixels and every painted pixel takes `color`,
// keeping its coverage, so edges stay smooth at any scale.

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

class TintedIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool mirror READ mirror WRITE setMirror NOTIFY mirrorChanged)

public:
    explicit TintedIcon(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool mirror() const { return mirror_; }
    void setMirror(bool mirror);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void mirrorChanged();

private:
    QUrl source_;
    QColor color_ = Qt::black;
    bool mirror_ = false;
    QImage tinted_;       // the last rendering, kept while source, colour and size stay
    QSize renderedSize_;  // the size in device pixels it was made for
};

}  // namespace tallyrise
