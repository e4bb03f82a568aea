// Figures for saving a route report of 100 calculated points, each with a
// picture the size of the route chart's (976 x 289, 24-bit BMP), a radio-link
// report (one such picture and its page) and a data file: wall time per save,
// over the one already there, in a scratch folder on the disk of the temporary
// folder. The median of the saves and their spread are printed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AppState.h"
#include "BenchFigures.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 100;
constexpr std::size_t kPictureBytes = 54 + 2928 * 289;  // a BMP of 976 x 289 pixels, 24 bits
constexpr int kSaves = 15;

AppState CalculatedRoute(const fs::path& pictures) {
    AppState s;
    s.RouteIn.FixedName = "База";
    s.RouteIn.MobileName = "Авто";
    s.RouteIn.PointCount = kPoints;
    for (int k = 0; k <= kPoints; ++k) {
        s.RouteIn.PtLat[k] = 55.0 + k / 100.0;
        s.RouteIn.PtLon[k] = 37.0;
    }
    s.Calculated.RouteCalc = s.RouteIn;
    s.Calculated.RoutePointsDone = kPoints;
    std::mt19937 random(5);
    std::string bytes(kPictureBytes, '\0');
    fs::create_directories(pictures);
    for (int k = 1; k <= kPoints; ++k) {
        for (char& b : bytes) b = static_cast<char>(random());
        WriteWholeFile(pictures / (std::to_string(k) + ".bmp"), bytes);
    }
    return s;
}

void SaveReport(const AppState& state, const fs::path& pictures, const fs::path& base) {
    const ReportFiles files{base};
    StagedFiles staged;
    const std::string folder = CopyRoutePictures(state, pictures, files.PictureFolder(), staged);
    staged.AddPage(files, ReportFileText(RouteReportLines(state, ClockReading{2024, 3, 5, 9, 7, 5}, folder)));
    staged.Commit();
}

void SaveChartReport(const std::string& picture, const fs::path& base) {
    const ReportFiles files{base};
    StagedFiles staged;
    staged.Add(files.Picture(), picture);
    staged.AddPage(files, ReportFileText({ReportPictureLine(base.filename().string() + ".bmp", "")}));
    staged.Commit();
}

// Times `save` kSaves times after a first save that makes what it replaces, and prints the figures.
void Time(const char* what, const std::function<void()>& save) {
    save();
    std::vector<double> ms;
    for (int i = 0; i < kSaves; ++i) ms.push_back(Milliseconds(save));
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %.1f ms per save (median of %d; %.1f to %.1f)\n", what, ms[ms.size() / 2], kSaves, ms.front(),
                ms.back());
}

}  // namespace

int main() {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("orvena-bench-" + std::to_string(rd()));
    const AppState state = CalculatedRoute(folder / "tmp");
    char route[160];
    std::snprintf(route, sizeof route, "route report of %d points, %.1f MB of pictures", kPoints, kPoints * kPictureBytes / 1e6);
    Time(route, [&] { SaveReport(state, folder / "tmp", folder / "трасса"); });
    const std::string picture = ReadWholeFile(folder / "tmp" / "1.bmp").value_or("");
    Time("radio-link report, its picture and page", [&] { SaveChartReport(picture, folder / "радиоканал"); });
    const std::string data(2500, '7');  // about a radio-link data file's size
    Time("data file of 2,500 bytes", [&] { WriteWholeFile(folder / "радиоканал.dat", data); });
    fs::remove_all(folder);
}
