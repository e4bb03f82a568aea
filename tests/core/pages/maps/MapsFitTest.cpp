/*
 * Checks how built map grids, and the coverage margins on them, are judged against the current
 * inputs. One state is built once; each case copies it, applies one change, and asks the fit
 * queries, the refusal messages, the pointer read-out and the station-2 pick. The table sorts the
 * changes into three groups. Moving station 1, or a build that did not finish, makes the maps
 * unfit. Changing a station's power, antenna or frequency, the time percentages, the season or the
 * polarisation keeps the maps but not the margins. Moving station 2, typing a name or choosing a
 * map size keeps both.
 */
#include "pages/maps/MapsFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geodata/TileArchives.h"
#include "AppState.h"
#include "pages/maps/CalculateMaps.h"
#include "pages/maps/Coverage.h"
#include "pages/maps/MapPick.h"
#include "pages/maps/MapRebuild.h"
#include "pages/maps/MapSize.h"

namespace {

// One table row: a label for the trace, the change made to a copy of the built state, and the
// expected map and margin verdicts.
struct FitCase {
    const char* What;
    std::function<void(AppState&)> Change;
    MapsFit Maps;
    bool Margins;
};

// Maps built at 100 km around 55.8 N 3.3 W over a flat sea and a transmitter
// coverage run on them at 0.395 GHz (no gas or rain); the stations as the last
// radio-link calculation left them.
TEST(MapsFit, TheGridsAndMarginsAnswerFromWhatTheyWereMadeFor) {
    const TileFolder folder;
    AppState built;
    RadioLinkInput& in = built.LinkIn;
    in.Lat1 = 55.8;
    in.Lon1 = -3.3;
    in.Lat2 = 55.7;
    in.Lon2 = -3.1;
    in.St1 = in.St2 = {0.395, 30, 20, 1, 1, 5, 5, -85};
    in.PTime = 99.9;
    in.QTime = 0.1;
    in.Polarization = "V";
    KeepStationsAsDetectors(in);
    SelectMapSize(built, 1);
    CalculateMaps(built, 1);
    CoverMargins(built, CoverRunOf(in, CoverDirection::Transmit), 0, [](int) {});
    built.MapGrid.SelectMode = true;

    // Swapping the latitudes moves station 1, so it counts as a station 1 change. A NaN latitude
    // compares unequal to any built value, so it counts the same way.
    const FitCase cases[] = {
        {"nothing changed", [](AppState&) {}, MapsFit::Fit, true},
        {"station 2 moved", [](AppState& s) { s.LinkIn.Lat2 = 55.6; }, MapsFit::Fit, true},
        {"a name typed", [](AppState& s) { s.LinkIn.Name1 = "Другая"; }, MapsFit::Fit, true},
        {"another map size chosen", [](AppState& s) { SelectMapSize(s, 3); }, MapsFit::Fit, true},
        {"station 1 latitude", [](AppState& s) { s.LinkIn.Lat1 = 55.81; }, MapsFit::OtherStation1, false},
        {"station 1 longitude", [](AppState& s) { s.LinkIn.Lon1 = -3.31; }, MapsFit::OtherStation1, false},
        {"station 1 not a number", [](AppState& s) { s.LinkIn.Lat1 = std::nan(""); }, MapsFit::OtherStation1, false},
        {"stations swapped", [](AppState& s) { std::swap(s.LinkIn.Lat1, s.LinkIn.Lat2); }, MapsFit::OtherStation1, false},
        {"a build that did not end", [](AppState& s) { s.MapGrid.Built = false; }, MapsFit::NotBuilt, false},
        {"station 1 power", [](AppState& s) { s.LinkIn.St1.Power = 31; }, MapsFit::Fit, false},
        {"station 2 antenna", [](AppState& s) { s.LinkIn.St2.AntHeight = 21; }, MapsFit::Fit, false},
        {"station 2 frequency", [](AppState& s) { s.LinkIn.St2.Freq = 0.4; }, MapsFit::Fit, false},
        {"time percentage", [](AppState& s) { s.LinkIn.PTime = 99.99; }, MapsFit::Fit, false},
        {"QTime alone", [](AppState& s) { s.LinkIn.QTime = 0.01; }, MapsFit::Fit, false},
        {"season", [](AppState& s) { s.LinkIn.Season = 1; }, MapsFit::Fit, false},
        {"polarisation", [](AppState& s) { s.LinkIn.Polarization = "H"; }, MapsFit::Fit, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case works on its own copy, so no change leaks into the next case or into built.
        AppState s = built;
        c.Change(s);
        EXPECT_EQ(MapsFitInputs(s), c.Maps);
        EXPECT_EQ(MarginsFitInputs(s), c.Margins);
        EXPECT_EQ(MarginsRefusal(s).has_value(), !c.Margins);
        const bool maps = c.Maps == MapsFit::Fit;
        EXPECT_EQ(MapsRefusal(s).has_value(), !maps);
        // Every refusal of the maps also asks for a rebuild.
        if (!maps) {
            EXPECT_TRUE(MapsNeedRebuild(s));
        }
        // The pointer and the pick read the grids only where they fit, the margin
        // only where it belongs to the inputs.
        const std::optional<PixelInfo> pointed = PointedPixel(s, 420, 150);
        EXPECT_EQ(pointed.has_value(), maps);
        if (pointed) {
            EXPECT_EQ(pointed->Margin.empty(), !c.Margins);
        }
        // Kept so the test can show that a refused pick leaves station 2 where it was.
        const double lat2 = s.LinkIn.Lat2;
        EXPECT_EQ(PickStation2(s, 420, 150).has_value(), maps);
        if (!maps) {
            EXPECT_EQ(s.LinkIn.Lat2, lat2);
        }
    }
    EXPECT_FALSE(MapsNeedRebuild(built));

    // Updating the detectors after the move, as a later link calculation would, does not make the
    // maps fit. They stay built for the old station 1, and the margins give the same refusal.
    AppState moved = built;
    moved.LinkIn.Lat1 = 56;
    KeepStationsAsDetectors(moved.LinkIn);  // as a radio-link calculation after the move leaves them
    EXPECT_TRUE(MapsNeedRebuild(moved));
    EXPECT_EQ(MapsRefusal(moved), "Карты построены для другой станции 1, нажмите «Открыть»");
    EXPECT_EQ(MarginsRefusal(moved), MapsRefusal(moved));
}

TEST(MapsFit, NothingFitsBeforeTheFirstBuild) {
    AppState s;
    EXPECT_EQ(MapsFitInputs(s), MapsFit::NotBuilt);
    EXPECT_TRUE(MapsNeedRebuild(s));
    EXPECT_TRUE(MarginsRefusal(s)->starts_with("Покрытие для текущей карты не рассчитано"));
}

}  // namespace
