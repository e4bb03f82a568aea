/*
 * Converts packed map colours to Qt colours and paints legend swatches onto their canvas images.
 */
#include "MapSwatch.h"

#include <QPainter>

#include "widgets/CanvasImage.h"

// ORs 0xFF into the alpha byte, so the colour is opaque whatever the top byte of rgb holds.
QColor MapColour(MapRgb rgb) { return QColor::fromRgb(0xFF000000u | rgb); }

void PaintSwatch(CanvasImage* swatch, MapRgb rgb) {
    QImage& canvas = swatch->canvas();
    QPainter painter(&canvas);
    painter.fillRect(canvas.rect(), MapColour(rgb));
    painter.setPen(QPen(Qt::black, 1));
    // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside the
    // canvas.
    painter.drawRect(canvas.rect().adjusted(0, 0, -1, -1));
    painter.end();
    swatch->update();
}
