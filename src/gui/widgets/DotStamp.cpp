/*
 * Paints a dot as a 3-pixel-wide ellipse outline, and records at construction which pixels that
 * drawing covers around its centre, so Stamp can set those pixels to an opaque colour, skipping
 * any that fall outside the image.
 */
#include "widgets/DotStamp.h"

#include <QPainter>
#include <QPen>

namespace {
constexpr int kProbe = 8;  // centre of the probe picture, far from its edges
}

void PaintDotEllipse(QImage& image, int x, int y, QRgb colour) {
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgb(colour), 3, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(QPointF(x - 1, y - 1), QPointF(x + 1, y + 1)));
}

DotStamp::DotStamp() {
    QImage probe(2 * kProbe + 1, 2 * kProbe + 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    PaintDotEllipse(probe, kProbe, kProbe, qRgb(0, 0, 0));
    // Any pixel the probe drawing touched, even partly, becomes an offset.
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(probe.pixel(x, y)) != 0) offsets_.append(QPoint(x - kProbe, y - kProbe));
}

void DotStamp::Stamp(QImage& image, int x, int y, QRgb colour) const {
    // Alpha is forced to 255, so the raw write is valid premultiplied data.
    const QRgb opaque = colour | 0xFF000000u;
    for (const QPoint& offset : offsets_) {
        const int px = x + offset.x(), py = y + offset.y();
        if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
        reinterpret_cast<QRgb*>(image.scanLine(py))[px] = opaque;
    }
}
