/*
 * CoverRunOf is expected to choose the calculation variant for one direction from the sending
 * station's frequency: no gas or rain loss below 1 GHz, and the Fresnel variant above 50 GHz. It
 * also builds that direction's power budget and the two antenna heights. PrepareCoverRun then adds
 * gas and rain attenuation from the map folder, and it must throw only when the maps are really
 * needed. Stations supplies a shared link in which every field differs, so each term can be traced
 * back to one station.
 */
#include "pages/maps/CoverRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "AppState.h"
#include "TestData.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RainAttenuation.h"

namespace {

// f1 and f2 become the frequencies of stations 1 and 2. The budget sums below pick the other
// fields by position.
AppState Stations(double f1, double f2) {
    AppState state;
    state.LinkIn.St1 = {f1, 30, 40, 1, 2, 35, 36, -80};
    state.LinkIn.St2 = {f2, 27, 20, 3, 4, 33, 34, -90};
    state.LinkIn.Lat1 = 55.7;
    state.LinkIn.Lon1 = 37.6;
    state.LinkIn.PTime = 99.99;
    state.LinkIn.Polarization = "V";
    return state;
}

}  // namespace

TEST(CoverRun, FrequencyThresholdsChooseVariantAndAttenuations) {
    struct Case {
        double f;
        bool fresnel, gasRain;
    };
    // The edges are 1 and 50, which both count as "not above". NaN is expected to get both the
    // Fresnel variant and gas and rain.
    for (const Case c : {Case{0.999, false, false}, Case{1, false, true}, Case{50, false, true},
                         Case{50.001, true, true}, Case{NAN, true, true}}) {
        SCOPED_TRACE(c.f);
        // The frequency under test sits on whichever station sends: station 1 for Transmit,
        // station 2 for Receive. The other station stays at 7 GHz, so the flags must follow the
        // sender.
        const CoverRun tx = CoverRunOf(Stations(c.f, 7).LinkIn, CoverDirection::Transmit);
        const CoverRun rx = CoverRunOf(Stations(7, c.f).LinkIn, CoverDirection::Receive);
        for (const CoverRun& run : {tx, rx}) {
            EXPECT_EQ(run.Fresnel, c.fresnel);
            EXPECT_EQ(run.GasRain, c.gasRain);
        }
    }
}

TEST(CoverRun, BudgetAndAntennasPerDirection) {
    const AppState state = Stations(8, 9);
    const CoverRun tx = CoverRunOf(state.LinkIn, CoverDirection::Transmit);
    const CoverRun rx = CoverRunOf(state.LinkIn, CoverDirection::Receive);
    EXPECT_EQ(tx.Freq, 8);
    // The transmit sum is 30 − 1 + 35 + 34 − 4 + 90 = 184. It takes station 1's second, fourth and
    // sixth fields, station 2's seventh and fifth fields, and station 2's last field (−90)
    // negated. The receive sum mirrors it: 171.
    EXPECT_EQ(tx.Pot, 30 - 1 + 35 + 34 - 4 + 90);
    EXPECT_EQ(rx.Freq, 9);
    EXPECT_EQ(rx.Pot, 27 - 3 + 33 + 36 - 2 + 80);
    // Station 1 stays at the centre whichever way the signal goes.
    for (const CoverRun& run : {tx, rx}) {
        EXPECT_EQ(run.Hts, 40);
        EXPECT_EQ(run.Hrs, 20);
    }
}

TEST(CoverRun, GasAltitudeWithAndWithoutARadioLinkProfile) {
    AppState state = Stations(8, 8);
    // 0.06 comes from (40 + 20) / 1000, the two antenna heights alone.
    EXPECT_DOUBLE_EQ(CoverGasAltitude(state), 0.06);  // no profile yet: ends at 0 m
    state.LinkPath.N = 2;
    state.LinkPath.Terrain = {150, 900, 250};
    // Only the first and last terrain points count (150 and 250). The 900 m interior point is
    // ignored, giving 0.46.
    EXPECT_DOUBLE_EQ(CoverGasAltitude(state), (40 + 150 + 20 + 250) / 1000.0);
}

TEST(CoverRun, PreparedAttenuationsFromTheMaps) {
    AppState state = Stations(18, 0.5);
    state.LinkPath.N = 1;
    state.LinkPath.Terrain = {120, 180};
    state.HorizonAngle = 3;
    // The expected values are recomputed with the same model functions. The horizon angle 3
    // reaches the rain model divided by 1000.
    const CoverRun run = PrepareCoverRun(state, CoverDirection::Transmit, ItuDir());
    const RadioLinkInput& in = state.LinkIn;
    EXPECT_EQ(run.GammaGas, GasSpecAtten(18, 55.7, (40 + 120 + 20 + 180) / 1000.0, in.Season));
    EXPECT_EQ(run.GammaRain, RainSpecAtten(18, in.Lat1, in.Lon1, in.PTime, in.Polarization, 3.0 / 1000, ItuDir()));
    EXPECT_GT(run.GammaRain, 0);
    EXPECT_DOUBLE_EQ(run.RainDist, 35 * std::exp(-0.015 * RainRate(ItuDir(), 55.7, 37.6, 99.99)));

    // Below 1 GHz nothing is read, so missing maps do not matter; above they do.
    const CoverRun low = PrepareCoverRun(state, CoverDirection::Receive, "no-such-folder");
    EXPECT_EQ(low.GammaGas, 0);
    EXPECT_EQ(low.GammaRain, 0);
    EXPECT_ANY_THROW(PrepareCoverRun(state, CoverDirection::Transmit, "no-such-folder"));
}

TEST(CoverRun, RainAfterAProfileWithoutHorizonCountsAHorizontalPath) {
    // The last diffraction calculation had no interior point, so no horizon:
    // its marker is no angle, the rain path is taken as horizontal.
    AppState state = Stations(18, 18);
    // kNoHorizon must give exactly the rain attenuation of an angle of 0.
    state.HorizonAngle = kNoHorizon;
    const CoverRun afterNoHorizon = PrepareCoverRun(state, CoverDirection::Transmit, ItuDir());
    state.HorizonAngle = 0;
    const CoverRun horizontal = PrepareCoverRun(state, CoverDirection::Transmit, ItuDir());
    ASSERT_GT(horizontal.GammaRain, 0);
    EXPECT_EQ(afterNoHorizon.GammaRain, horizontal.GammaRain);
}
