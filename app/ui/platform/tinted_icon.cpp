/*
 * Loads an icon at the item's size in device pixels, floods its painted pixels with one colour and
 * keeps the image between paints. A new source or colour empties renderedSize_, so the next paint
 * renders again, while mirroring only changes the painter's transform.
 */
#include "ui/platform/tinted_icon.hpp"

#include <QImageReader>
#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>

namespace tallyrise {

TintedIcon::TintedIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void TintedIcon::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    renderedSize_ = {};
    update();
    Q_EMIT sourceChanged();
}

void TintedIcon::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    renderedSize_ = {};
    update();
    Q_EMIT colorChanged();
}

void TintedIcon::setMirror(bool mirror) {
    if (mirror == mirror_) return;
    mirror_ = mirror;
    update();
    Q_EMIT mirrorChanged();
}

void TintedIcon::paint(QPainter* painter) {
    if (source_.isEmpty() || width() <= 0 || height() <= 0) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    // Noted before the read, so an icon that fails to load is not read again on each repaint.
    if (renderedSize_ != pixels) {
        renderedSize_ = pixels;
        QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source_));
        reader.setScaledSize(pixels);
        tinted_ = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!tinted_.isNull()) {
            QPainter tint(&tinted_);
            // SourceIn scales the colour by the alpha already there, so a half-covered edge pixel
            // stays half covered.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted_.rect(), color_);
        }
    }
    if (tinted_.isNull()) return;
    const QRectF target(QPointF(0, 0), size());
    if (mirror_) {
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    painter->drawImage(target, tinted_);
}

}  // namespace tallyrise
