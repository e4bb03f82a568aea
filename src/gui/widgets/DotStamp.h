#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QVector>

// The pixels a canvas ellipse with the bounding corners (x - 1, y - 1) and
// (x + 1, y + 1), drawn with a solid pen of width 3, paints around (x, y);
// taken once from the painter, then stamped straight into the image's scan
// lines, which is much faster than painting tens of thousands of ellipses.
class DotStamp {
public:
    DotStamp();
    // Paints the dot at (x, y) in `colour` (opaque); pixels outside are cut off.
    void Stamp(QImage& image, int x, int y, QRgb colour) const;

private:
    QVector<QPoint> offsets_;
};

// The same dot painted as an ellipse, the reference of the stamp.
void PaintDotEllipse(QImage& image, int x, int y, QRgb colour);
