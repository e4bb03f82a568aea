/*
 * Runs RequestTropo over a scratch folder that holds two SRTM tiles, and counts tile loads to tell
 * whether the path profile was built again. A request builds the path when none exists or when the
 * stations differ from those of the last path, even if the Prev detectors match. Otherwise it
 * reuses the path and gives the same labels. A request that ends in sight still takes the new
 * detectors, while one that throws leaves them unchanged. Changes on the radio-link page do not
 * alter the troposcatter results.
 */
#include "pages/tropo/TropoRequest.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../../geodata/TileArchives.h"
#include "AppState.h"
#include "RadioLinkElsewhere.h"
#include "StartupDefaults.h"
#include "TestData.h"
#include "geodata/Tiles.h"
#include "pages/Availability.h"
#include "pages/radiolink/TraceCoord.h"
#include "pages/radiolink/TraceProfile.h"
#include "pages/tropo/TropoTrace.h"

namespace {

namespace fs = std::filesystem;

// 55.95 N 3.20 W to 55.05 N 2.05 W over the sample tiles, as right after
// start-up: the detectors hold the radio-link page's coordinates.
AppState StartedTropo() {
    AppState s;
    WriteStartupDefaults(s);
    TropoInput& in = s.TropoIn;
    // Detectors equal to the coordinates, as after start-up, leave the missing path as the only
    // reason to build one.
    in.Lat1 = in.PrevLat1 = 55.95;
    in.Lon1 = in.PrevLon1 = -3.20;
    in.Lat2 = in.PrevLat2 = 55.05;
    in.Lon2 = in.PrevLon2 = -2.05;
    UpdateTimes(in);
    return s;
}

class TropoRequest : public testing::Test {
protected:
    // The two tiles cover 4 W to 2 W at 55 N, which spans the whole path from 3.20 W to 2.05 W.
    TropoRequest() {
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, folder_.path() / "GeoData" / "SRTM3" / name);
    }
    // The difference in the global load counter is the number of tiles that this one request read,
    // so 0 means the stored path was reused. The outcome is kept in last_ for inspection.
    std::uint64_t LoadsOf(AppState& s) {
        const std::uint64_t before = TileLoadCount();
        last_ = RequestTropo(s, ItuDir());
        return TileLoadCount() - before;
    }
    TileFolder folder_;
    TropoOutcome last_;
};

TEST_F(TropoRequest, BuildsThePathOnceAndCalculatesAScatterLink) {
    AppState s = StartedTropo();
    const double linkQTime = s.LinkIn.QTime;
    EXPECT_GT(LoadsOf(s), 0u);  // built although the detectors matched: no path existed
    ASSERT_FALSE(last_.NoScatter);
    EXPECT_EQ(s.Refr.MidLat, 55.5);
    EXPECT_EQ(s.LinkIn.QTime, linkQTime);  // the radio-link page's own stays
    EXPECT_GT(s.Refr.Ae, 6371);
    EXPECT_EQ(s.TropoPath.EffProfile.size(), s.TropoPath.Terrain.size());
    EXPECT_EQ(last_.Labels.size(), 27u);
    EXPECT_EQ(last_.Labels[0].Text, "123.53");  // Label118
    EXPECT_EQ(last_.Labels[1].Text, "144");     // Label120: towards the south-east
    // Over 100 km the troposcatter loss lies far above free space; the margin follows.
    EXPECT_GT(s.TropoRes.Tropo12, 180);
    EXPECT_LT(s.TropoRes.Tropo12, 300);
    EXPECT_EQ(s.TropoRes.Margin12, s.TropoRes.Pot12 - s.TropoRes.Total12);

    // The texts are saved so that a repeat request, with nothing changed, can be shown to give the
    // same labels without loading a tile.
    const std::vector<std::string> labels = [&] {
        std::vector<std::string> t;
        for (const LabelText& l : last_.Labels) t.push_back(l.Text);
        return t;
    }();
    EXPECT_EQ(LoadsOf(s), 0u);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(last_.Labels[i].Text, labels[i]);
}

TEST_F(TropoRequest, ItsPathIsTheRadioLinkPathOfTheSameStations) {
    AppState s = StartedTropo();
    s.LinkIn.Lat1 = s.TropoIn.Lat1;
    s.LinkIn.Lon1 = s.TropoIn.Lon1;
    s.LinkIn.Lat2 = s.TropoIn.Lat2;
    s.LinkIn.Lon2 = s.TropoIn.Lon2;
    // The radio-link pair of calls and the underscored pair run for the same endpoints, so equal
    // path fields show that both pages get the same path.
    TraceCoord(s);
    TraceProfile(s);
    TraceCoord_(s);
    TraceProfile_(s);
    EXPECT_EQ(s.TropoPath.N, s.LinkPath.N);
    EXPECT_EQ(s.TropoPath.Length, s.LinkPath.Length);
    EXPECT_EQ(s.TropoPath.Az12, s.LinkPath.Az12);
    EXPECT_EQ(s.TropoPath.Az21, s.LinkPath.Az21);
    EXPECT_EQ(s.TropoPath.PtLat, s.LinkPath.PtLat);
    EXPECT_EQ(s.TropoPath.PtLon, s.LinkPath.PtLon);
    EXPECT_EQ(s.TropoPath.Terrain, s.LinkPath.Terrain);
    EXPECT_EQ(s.TropoPath.LandCover, s.LinkPath.LandCover);
}

TEST_F(TropoRequest, NewStationsGetTheirPathAlsoWhenTheirDetectorsMatch) {
    AppState s = StartedTropo();
    LoadsOf(s);
    // A latitude field left once with a new value and once more without a change.
    s.TropoIn.Lat2 = s.TropoIn.PrevLat2 = 55.10;
    EXPECT_GT(LoadsOf(s), 0u);
    EXPECT_EQ(LoadsOf(s), 0u);
}

TEST_F(TropoRequest, InSightStillTakesTheDetectors) {
    AppState s = StartedTropo();
    // 6 km across the Firth of Forth: in sight.
    s.TropoIn.Lat1 = s.TropoIn.Lat2 = 55.99;
    s.TropoIn.Lon1 = -3.1;
    s.TropoIn.Lon2 = -3.0;
    LoadsOf(s);
    EXPECT_TRUE(last_.NoScatter);
    EXPECT_EQ(CurrentTropoResults(s), nullptr);  // no results for a report
    EXPECT_LT(s.TropoRes.ThetaT, 0);
    EXPECT_EQ(s.TropoIn.PrevLat1, 55.99);
    EXPECT_EQ(s.TropoIn.PrevLon2, -3.0);
}

TEST_F(TropoRequest, AnErrorLeavesTheDetectorsForTheNextRequest) {
    AppState s = StartedTropo();
    LoadsOf(s);
    // The refractivity maps without the climate map.
    const fs::path maps = folder_.path() / "maps";
    fs::create_directory(maps);
    for (const char* name : {"DN_Median.txt", "DN_SupSlope.txt", "DN_SubSlope.txt"})
        fs::create_symlink(ItuDir() / name, maps / name);
    s.TropoIn.Lat1 = 55.90;
    EXPECT_THROW(RequestTropo(s, maps), std::runtime_error);
    EXPECT_FALSE(s.Calculated.TropoCalc);
    EXPECT_EQ(s.TropoIn.PrevLat1, 55.95);
    EXPECT_GT(LoadsOf(s), 0u);  // the station still counts as moved
    EXPECT_FALSE(last_.NoScatter);
    EXPECT_EQ(CurrentTropoResults(s)->Margin12, s.TropoRes.Margin12);
    EXPECT_EQ(s.TropoIn.PrevLat1, 55.90);
}

TEST_F(TropoRequest, TheRadioLinkPageLeavesTheResultsAsTheyAre) {
    AppState s = StartedTropo();
    s.TropoIn.St1.Freq = 2.2;
    s.TropoIn.St2.Freq = 4.5;
    s.TropoIn.Polarization = "V";
    // Frequencies above 1 GHz with V polarisation give a nonzero rain loss (asserted below), so
    // comparing rain after the radio-link change actually tests something.
    LoadsOf(s);
    ASSERT_FALSE(last_.NoScatter);
    const TropoResult before = s.TropoRes;
    const RefrParams refr = s.Refr;
    ASSERT_GT(before.Rain21, 0);

    ChangeTheRadioLinkPage(s);
    LoadsOf(s);
    EXPECT_EQ(s.Refr.Cp, refr.Cp);
    EXPECT_EQ(s.Refr.Ap, refr.Ap);
    const TropoResult& after = s.TropoRes;
    for (const auto& [a, b] : {std::pair{after.Gas12, before.Gas12}, {after.Gas21, before.Gas21},
                               {after.Rain12, before.Rain12}, {after.Rain21, before.Rain21},
                               {after.Tropo12, before.Tropo12}, {after.Tropo21, before.Tropo21},
                               {after.Margin12, before.Margin12}, {after.Margin21, before.Margin21}})
        EXPECT_EQ(a, b);
}

// Identical endpoints give a path length of 0, which leads to the no-scatter outcome rather than
// an error.
TEST_F(TropoRequest, CoincidentStationsHaveNoScatterGeometry) {
    AppState s = StartedTropo();
    s.TropoIn.Lat2 = s.TropoIn.Lat1;
    s.TropoIn.Lon2 = s.TropoIn.Lon1;
    LoadsOf(s);
    EXPECT_TRUE(last_.NoScatter);
    EXPECT_EQ(s.TropoPath.Length, 0);
}

}  // namespace
