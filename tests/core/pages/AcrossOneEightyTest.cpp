#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "../geodata/TileArchives.h"
#include "AppState.h"
#include "StartupDefaults.h"
#include "pages/Availability.h"
#include "pages/radiolink/LinkRequest.h"
#include "pages/route/RouteCalculation.h"
#include "pages/route/RoutePath.h"
#include "pages/tropo/TropoRequest.h"

namespace {

namespace fs = std::filesystem;

// Whether a longitude (0 to 360 E) lies within 20 degrees of 0 E.
bool NearGreenwich(double lon) { return lon <= 20 || lon >= 340; }

// An ITU-R map of `step` degrees holding `away` everywhere but near 0 E, where it holds `near`.
void WriteMap(const fs::path& file, double step, double away, double near) {
    std::ofstream out(file);
    const int rows = static_cast<int>(std::nearbyint(180 / step)) + 1;
    const int cols = static_cast<int>(std::nearbyint(360 / step)) + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) out << (NearGreenwich(c * step) ? near : away) << (c + 1 < cols ? ' ' : '\n');
}

// Maps alike at every longitude but near 0 E, where a plain mean of longitudes
// 180 degrees apart would land: refractivity, rain and climate zones all differ there.
fs::path MapsAlikeAwayFromGreenwich(const fs::path& folder) {
    fs::create_directories(folder);
    WriteMap(folder / "DN_Median.txt", 1.5, 40, 70);
    WriteMap(folder / "DN_SupSlope.txt", 1.5, 10, 30);
    WriteMap(folder / "DN_SubSlope.txt", 1.5, 8, 25);
    WriteMap(folder / "ESARAIN_MT_v5.txt", 1.125, 800, 3000);
    WriteMap(folder / "ESARAIN_BETA_v5.txt", 1.125, 0.3, 0.6);
    WriteMap(folder / "ESARAIN_PR6_v5.txt", 1.125, 6, 30);
    WriteMap(folder / "TropoClim.txt", 0.5, 6, 1);  // the 361 x 721 grid-point layout
    return folder;
}

struct Stations {
    double Lon1, Lon2;
};

constexpr double kLat = 60;

// The two stations of a link page at the longitudes, on one frequency, at a
// time percentage with rain.
template <class Input>
void PlaceStations(Input& in, const Stations& at, double f) {
    in.Lat1 = in.Lat2 = kLat;
    in.Lon1 = at.Lon1;
    in.Lon2 = at.Lon2;
    in.St1.Freq = in.St2.Freq = f;
    in.Availability = 99.99;
    UpdateTimes(in);
}

struct Case {
    const char* name;
    Stations across, shifted;  // the same path across 180 degrees and 80 degrees further west
    std::function<std::vector<double>(const Stations&, const fs::path& maps)> figures;
};

// Paths across 180 degrees give the figures of the same path elsewhere: the
// troposcatter midpoint (its climate zone and effective Earth radius), the gas
// and rain point of a radio link above 50 GHz and that of a route point lie on it.
TEST(AcrossOneEighty, PathsAcrossOneEightyGiveTheFiguresOfTheSamePathElsewhere) {
    const TileFolder folder;  // no tiles: the sea everywhere
    const fs::path maps = MapsAlikeAwayFromGreenwich(folder.path() / "maps");
    const Case cases[] = {
        {"troposcatter, 111 km at 2 GHz", {179, -179}, {99, 101},
         [](const Stations& at, const fs::path& mapDir) {
             AppState s;
             WriteStartupDefaults(s);
             PlaceStations(s.TropoIn, at, 2);
             const TropoOutcome out = RequestTropo(s, mapDir);
             EXPECT_FALSE(out.NoScatter);
             const TropoResult& r = s.TropoRes;
             return std::vector<double>{s.Refr.Ae, r.ThetaT, r.Tropo12, r.Tropo21, r.Gas12,
                                        r.Rain12, r.Total12, r.Margin12, r.Margin21};
         }},
        {"radio link, 7 km at 60 GHz", {179.9375, -179.9375}, {99.9375, 100.0625},
         [](const Stations& at, const fs::path& mapDir) {
             AppState s;
             WriteStartupDefaults(s);
             PlaceStations(s.LinkIn, at, 60);
             RequestLink(s, mapDir);
             const RadioLinkResult& r = s.LinkRes;
             return std::vector<double>{s.Refr.Ae, r.Gas12, r.Rain12, r.Rain21, r.Total12, r.Total21, r.Margin12};
         }},
        {"route point, 7 km at 60 GHz", {179.9375, -179.9375}, {99.9375, 100.0625},
         [](const Stations& at, const fs::path& mapDir) {
             AppState s;
             WriteStartupDefaults(s);
             RouteInput& in = s.RouteIn;
             in.PtLat[0] = in.PtLat[1] = kLat;
             in.PtLon[0] = at.Lon1;
             in.PtLon[1] = at.Lon2;
             in.PointCount = 1;
             in.Fixed.Freq = in.Mobile.Freq = 60;
             in.Availability = 99.99;
             UpdateTimes(in);
             LoadRouteMosaic(s);
             CalculateRoutePoints(s, [](int, const LinkChart&) {}, mapDir);
             const RouteResult& r = s.RouteRes;
             return std::vector<double>{r.Losses.Gas12, r.Losses.Rain12, r.Losses.Rain21, r.Losses.Total12,
                                        r.Margin12, r.Margin21Pt[1]};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> across = c.figures(c.across, maps);
        const std::vector<double> expected = c.figures(c.shifted, maps);
        ASSERT_EQ(across.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(std::isfinite(expected[i])) << i;
            EXPECT_NEAR(across[i], expected[i], 1e-9 * (1 + std::fabs(expected[i]))) << "figure " << i;
        }
    }
}

}  // namespace
