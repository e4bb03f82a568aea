#include "platform/ChartPicture.h"

#include <QBuffer>
#include <QChartView>
#include <QImage>
#include <QPixmap>
#include <stdexcept>

#include "files/WholeFile.h"

void SaveChartPicture(QChartView* chart, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!chart->grab().toImage().save(&buffer, "BMP"))
        throw std::runtime_error("Не удалось построить рисунок графика " + file.string());
    WriteWholeFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
