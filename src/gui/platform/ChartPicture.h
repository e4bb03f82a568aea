#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>

class QChartView;

// Saves charts as drawn on screen, at their current size, as BMP files. The
// canvas and the encoded bytes are kept for the next picture of the same
// size, so a run of pictures does not take fresh memory for each.
class ChartPictureWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    void Save(QChartView* chart, const std::filesystem::path& file);

private:
    QImage canvas_;
    QByteArray bytes_;
};
