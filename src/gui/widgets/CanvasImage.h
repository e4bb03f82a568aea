#pragma once

#include <QImage>
#include <QWidget>

// A picture of fixed size that the program paints pixel by pixel, like a map or a
// legend swatch. It starts blank (transparent).
class CanvasImage : public QWidget {
    Q_OBJECT
public:
    CanvasImage(int width, int height, QWidget* parent = nullptr);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    // Paints the whole picture in one colour and shows it.
    void fill(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas_;
};
