#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <string_view>

class QChartView;

// Saves charts as drawn on screen, at their current size, as BMP files. The
// canvas and the encoded bytes are kept for the next picture of the same
// size, so a run of pictures does not take fresh memory for each.
class ChartPictureWriter {
public:
    // The chart's BMP bytes, valid until the next picture. Throws
    // std::runtime_error when the picture cannot be made.
    std::string_view Picture(QChartView* chart);
    // The picture written to the scratch file `file` (not waited for on the disk);
    // throws FileError when it cannot be written.
    void Save(QChartView* chart, const std::filesystem::path& file);

private:
    QImage canvas_;
    QByteArray bytes_;
};
