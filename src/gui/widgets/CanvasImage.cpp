/*
 * Keeps a fixed-size premultiplied ARGB image that the program paints into directly, and draws it
 * one to one at the widget's top left corner.
 */
#include "widgets/CanvasImage.h"

#include <QPainter>

CanvasImage::CanvasImage(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height, QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(width, height);
    canvas_.fill(Qt::transparent);  // blank until painted
}

void CanvasImage::fill(const QColor& color) {
    canvas_.fill(color);
    update();
}

void CanvasImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}
