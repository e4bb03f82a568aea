#pragma once

#include <filesystem>

class QChartView;

// Saves the chart as drawn on screen, at its current size, as a BMP file.
// Throws std::runtime_error when the file cannot be written.
void SaveChartPicture(QChartView* chart, const std::filesystem::path& file);
