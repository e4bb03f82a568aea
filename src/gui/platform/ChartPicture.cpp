#include "platform/ChartPicture.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QImage>
#include <QPixmap>
#include <stdexcept>

#include "files/WholeFile.h"

void SaveChartPicture(QChartView* chart, const std::filesystem::path& file) {
    // A chart that is never shown waits for the event loop to lay out a new
    // title or legend: lay it out now, so that the picture shows what was set.
    if (QGraphicsLayout* layout = chart->chart()->layout()) layout->activate();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!chart->grab().toImage().save(&buffer, "BMP"))
        throw std::runtime_error("Не удалось построить рисунок графика " + file.string());
    WriteWholeFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
