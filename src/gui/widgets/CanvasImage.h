#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QWidget>
#include <functional>

class QPainter;

// A picture of fixed size that the program paints pixel by pixel, like a map or a
// legend swatch. It starts blank (transparent). Like a drawing canvas it keeps
// its pen and brush: a drawing that does not set them uses what the last one left.
class CanvasImage : public QWidget {
    Q_OBJECT
public:
    CanvasImage(int width, int height, QWidget* parent = nullptr);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    // Paints the whole picture in one colour and shows it.
    void fill(const QColor& color);

    // The canvas's pen (black, width 1, solid at first) and brush (white, solid).
    QPen& pen() { return pen_; }
    QBrush& brush() { return brush_; }
    // Draws on the picture with its pen and brush, then shows it.
    void draw(const std::function<void(QPainter&)>& paint);

signals:
    // The pointer moved over the picture, at (x, y) in its pixels.
    void pointerMoved(int x, int y);
    // A mouse button was pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
    QPen pen_{Qt::black, 1, Qt::SolidLine};
    QBrush brush_{Qt::white, Qt::SolidPattern};
};
