#include "widgets/CanvasImage.h"

#include <QMouseEvent>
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

void CanvasImage::draw(const std::function<void(QPainter&)>& paint) {
    {
        QPainter painter(&canvas_);
        painter.setPen(pen_);
        painter.setBrush(brush_);
        paint(painter);
    }
    update();
}

void CanvasImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void CanvasImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pointerMoved(at.x(), at.y());
}

void CanvasImage::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) emit clicked();
}
