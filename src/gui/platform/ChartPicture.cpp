#include "platform/ChartPicture.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <stdexcept>

#include "files/WholeFile.h"

std::string_view ChartPictureWriter::Picture(QChartView* chart) {
    // A chart that is never shown waits for the event loop to lay out a new
    // title or legend: lay it out now, so that the picture shows what was set.
    if (QGraphicsLayout* layout = chart->chart()->layout()) layout->activate();
    const qreal ratio = chart->devicePixelRatioF();
    const QSize size = chart->size() * ratio;
    if (canvas_.size() != size) canvas_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    canvas_.setDevicePixelRatio(ratio);
    canvas_.fill(Qt::transparent);
    static_cast<QWidget*>(chart)->render(&canvas_, QPoint(), QRegion(),  // the widget, not only its scene
                  QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);

    QBuffer buffer(&bytes_);  // emptied, its room kept
    buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!canvas_.save(&buffer, "BMP")) throw std::runtime_error("Не удалось построить рисунок графика");
    return std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size()));
}

void ChartPictureWriter::Save(QChartView* chart, const std::filesystem::path& file) {
    WriteScratchFile(file, Picture(chart));
}
