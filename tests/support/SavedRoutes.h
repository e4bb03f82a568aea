#pragma once

#include <filesystem>
#include <string>

#include "AppState.h"
#include "files/ClockReading.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

// Route reports as the save tests make them.

inline const ClockReading kClock{2024, 3, 5, 9, 7, 5};

// A route of `points` points, all calculated, named `name`; its pictures in
// `source` hold the name and the point's number.
inline AppState Route(const std::string& name, int points, const std::filesystem::path& source) {
    AppState s;
    s.RouteIn.FixedName = name;
    s.RouteIn.PointCount = points;
    for (int k = 0; k <= points; ++k) {
        s.RouteIn.PtLat[k] = 55.9 + k / 100.0;
        s.RouteIn.PtLon[k] = -3.2;
    }
    s.Calculated.RouteCalc = s.RouteIn;
    s.Calculated.RoutePointsDone = points;
    std::filesystem::create_directories(source);
    for (int k = 1; k <= points; ++k) WriteWholeFile(source / (std::to_string(k) + ".bmp"), name + " " + std::to_string(k));
    return s;
}

// Saves the route report as the report menu does.
inline void SaveRouteReport(const AppState& state, const std::filesystem::path& source, const std::filesystem::path& base) {
    const ReportFiles files{base};
    StagedFiles staged;
    const std::string folder = CopyRoutePictures(state, source, files.PictureFolder(), staged);
    staged.AddPage(files, ReportFileText(RouteReportLines(state, kClock, folder)));
    staged.Commit();
}

