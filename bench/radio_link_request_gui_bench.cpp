// Figures for "Рассчитать" on the radio-link page over real terrain tiles: the
// whole handler (clearing, refresh, request, labels and chart), first with the
// path built from the tiles and then repeated with nothing rebuilt; wall time
// and peak resident memory. Runs offscreen in a scratch working folder with
// the sample tiles, the ITU-R maps and land-cover tiles (BenchLandCovers),
// once for each kind of land cover.
#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "BenchFigures.h"
#include "BenchLandCover.h"
#include "TForm1.h"
#include "geodata/TileStore.h"
#include "geodata/Tiles.h"
#include "platform/Messages.h"

namespace {

namespace fs = std::filesystem;

struct Link {
    const char* Area;
    double Lat1, Lon1, Lat2, Lon2;
};

void Measure(TForm1& form, const Link& link) {
    RadioLinkInput& in = form.state().LinkIn;
    in.Lat1 = link.Lat1;
    in.Lon1 = link.Lon1;
    in.Lat2 = link.Lat2;
    in.Lon2 = link.Lon2;
    in.St1.Freq = 10;
    in.St2.Freq = 11;
    in.Availability = 99.99;

    ResetPeak();
    const std::uint64_t loads = TileLoadCount();
    const double first = Milliseconds([&] { form.Button2Click(); });
    const double firstPeak = PeakMegabytes();
    const std::uint64_t firstLoads = TileLoadCount() - loads;
    std::printf("%s: (%.2f, %.2f) - (%.2f, %.2f), %s km, N = %d, margin 1->2 %s dB\n", link.Area, link.Lat1,
                link.Lon1, link.Lat2, link.Lon2, form.Label30->text().toUtf8().constData(), form.state().LinkPath.N,
                form.Label8->text().toUtf8().constData());
    std::printf("  first request (tiles read)   %8.1f ms   peak %6.1f MB   %llu tile loads\n", first, firstPeak,
                static_cast<unsigned long long>(firstLoads));

    constexpr int repeats = 20;
    ResetPeak();
    const std::uint64_t before = TileLoadCount();
    const double repeated = Milliseconds([&] {
        for (int i = 0; i < repeats; ++i) form.Button2Click();
    }) / repeats;
    std::printf("  repeated request (reused)    %8.1f ms   peak %6.1f MB   %llu tile loads   (target <= 15 ms)\n", repeated,
                PeakMegabytes(), static_cast<unsigned long long>(TileLoadCount() - before));
    std::printf("  chart points: %lld per profile series\n", static_cast<long long>(form.hgtSeries->count()));
}

// Resident memory over 1,000 repeated requests on the last link: what the
// first hundred settle at against what the last nine hundred add.
void Growth(TForm1& form) {
    for (int i = 0; i < 100; ++i) form.Button2Click();
    const double settled = ResidentMegabytes();
    const double ms = Milliseconds([&] {
        for (int i = 0; i < 900; ++i) form.Button2Click();
    });
    std::printf("1,000 repeated requests: resident %.1f MB after 100, %.1f MB after 1,000 (%+.1f MB), %.1f ms each\n",
                settled, ResidentMegabytes(), ResidentMegabytes() - settled, ms / 900);
}

// The first request for stations moved a little, so that the path is built
// again from tiles already read: nothing is inflated.
void MeasureWarm(TForm1& form, const Link& link) {
    RadioLinkInput& in = form.state().LinkIn;
    in.Lat1 = link.Lat1 + 0.01;
    in.Lon1 = link.Lon1 + 0.01;
    in.Lat2 = link.Lat2 - 0.01;
    in.Lon2 = link.Lon2 - 0.01;
    ResetPeak();
    const std::uint64_t reads = TileReadCount();
    const double warm = Milliseconds([&] { form.Button2Click(); });
    std::printf("  new stations, tiles in memory %8.1f ms   peak %6.1f MB   %llu tiles inflated   (target <= 30 ms)\n",
                warm, PeakMegabytes(), static_cast<unsigned long long>(TileReadCount() - reads));
}

// Many requests for new stations in the same area: the memory held must not grow.
void MeasureMany(TForm1& form, const Link& link, int requests) {
    RadioLinkInput& in = form.state().LinkIn;
    double firstTenth = 0;
    const double spent = Milliseconds([&] {
        for (int k = 0; k < requests; ++k) {
            in.Lat1 = link.Lat1 + 0.0001 * (k % 50);
            in.Lon2 = link.Lon2 - 0.0001 * (k % 37);
            form.Button2Click();
            if (k == requests / 10) firstTenth = ResidentMegabytes();
        }
    });
    std::printf("%d requests with new stations: %.1f ms each; resident %.1f MB after %d, %.1f MB after %d; "
                "tiles held %.1f MB\n",
                requests, spent / requests, firstTenth, requests / 10 + 1, ResidentMegabytes(), requests,
                TileStoreBytes() / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Messages (the note on the land-cover tiles that do not ship) are counted, not shown.
    int messages = 0;
    Platform::SetMessageSink([&messages](QWidget*, Platform::MessageKind, const QString&) { ++messages; });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (const BenchLandCover& cover : BenchLandCovers()) {
        const fs::path folder = EnterWorkingFolder(cover);
        messages = 0;
        {
            TForm1 form;
            form.show();
            if (!QTest::qWaitForWindowActive(&form)) return 1;  // start-up defaults are written on activation
            for (const Link& link : {Link{"Southern Uplands", 55.95, -3.20, 55.50, -2.90},
                                     Link{"Galloway to the Cheviot foothills", 55.10, -3.95, 55.80, -2.75},
                                     Link{"Across three tile columns", 55.05, -3.95, 55.90, -2.10}}) {
                Measure(form, link);
                MeasureWarm(form, link);
            }
            MeasureMany(form, Link{"Southern Uplands", 55.95, -3.20, 55.50, -2.90}, 1000);
            Growth(form);
        }
        std::printf("%d messages shown\n\n", messages);
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(folder);
    }
    return 0;
}
