#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "RadioLinkElsewhere.h"
#include "TestData.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "pages/aircraft/FlightMargins.h"

namespace {

// A flight at or below 1 GHz needs no map: a map folder that does not exist proves it.
const std::filesystem::path kNoMaps = "no-such-map-folder";

class Flight : public ::testing::Test {
protected:
    Flight() {
        GroundAirInput& in = state.AirIn;
        in.GroundLat = 56.228457;
        in.GroundLon = 35.792774;
        in.Ground.Freq = in.Air.Freq = 1;
        in.Ground.AntHeight = 10;
        in.ReflMod = 0.5;
        in.ReflPhase = 0.25;
        in.ClimbAngle = 5;
        in.FlightAlt = 3000;
        in.PTime = 99.9;
        state.AirRes.Pot12 = state.AirRes.Pot21 = 130;
    }
    AppState state;
};

TEST_F(Flight, RangeIsSetByTheStrongerDirection) {
    state.AirRes.Pot12 = 140;
    state.AirRes.Pot21 = 120;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    // 92.44 + 20 log10 k first exceeds 140 dB at k = 239.
    EXPECT_EQ(state.AirRes.LastFitKm, 238);
    EXPECT_EQ(state.AirRes.MaxRange, 238);
    ASSERT_EQ(m.Distance.size(), 239u);
    EXPECT_EQ(m.Distance.back(), 238);
    EXPECT_LT(m.To21.Margin.back(), 0);  // the weaker direction is charted past its own range
    EXPECT_FALSE(std::isfinite(m.To12.Margin[0]));
}

TEST_F(Flight, NoKilometreFitsGivesOnlyTheStartPoint) {
    state.AirRes.Pot12 = state.AirRes.Pot21 = 92;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    EXPECT_EQ(state.AirRes.MaxRange, 0);
    EXPECT_EQ(m.Distance.size(), 1u);
    EXPECT_EQ(m.To12.Margin.size(), 1u);
}

TEST_F(Flight, UnboundedLinksStopAtHalfTheEarthsCircumference) {
    EXPECT_EQ(LastFitKilometre(0.0300001, 360, 0.0300001, 360), kRangeLimitKm);
    EXPECT_EQ(LastFitKilometre(0, 0, 0, 0), kRangeLimitKm);  // no frequency yet: the loss is -inf
    state.AirIn.Ground.Freq = state.AirIn.Air.Freq = 0;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    EXPECT_EQ(state.AirRes.MaxRange, kRangeLimitKm);
    EXPECT_EQ(m.To12.Margin.size(), static_cast<std::size_t>(kRangeLimitKm) + 1);
}

TEST_F(Flight, HeightClimbsUntilTheFlightAltitude) {
    FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    EXPECT_DOUBLE_EQ(m.Height[1], std::tan(5 * std::numbers::pi / 180) * 1000);
    EXPECT_DOUBLE_EQ(m.Height[10], std::tan(5 * std::numbers::pi / 180) * 10000);
    EXPECT_EQ(m.Height[40], 3000);
    EXPECT_EQ(m.Height[0], 0);

    state.AirIn.ClimbAngle = 90;
    m = CalculateFlightMargins(state, kNoMaps);
    EXPECT_EQ(m.Height[1], 3000);
}

TEST_F(Flight, TwoRayTermAndMarginAtOneGigahertz) {
    state.AirRes.Pot21 = 125;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    const double lambda = 299792458.0 / 1e9;
    for (const std::size_t k : {1u, 7u, 50u}) {
        const double d = static_cast<double>(k);
        const double ha = m.Height[k];
        const double angle = 4 * std::numbers::pi * 10 * ha / (lambda * 1000 * d) + 2 * std::numbers::pi * 0.25;
        const double expected = 20 * std::log10(1 / std::sqrt(2 * 0.5 * std::cos(angle) + 0.25 + 1));
        EXPECT_NEAR(m.To12.Reflection[k], expected, 1e-9) << k;
        // Both directions use the same term; at 1 GHz neither counts gas or rain.
        EXPECT_EQ(m.To21.Reflection[k], m.To12.Reflection[k]);
        EXPECT_EQ(m.To12.Gas[k], 0);
        EXPECT_EQ(m.To12.Rain[k], 0);
        EXPECT_NEAR(m.To12.Margin[k], 130 - FreeSpaceLoss(1, d) - expected, 1e-9);
        EXPECT_NEAR(m.To21.Margin[k], m.To12.Margin[k] - 5, 1e-12);
    }
}

TEST_F(Flight, NoReflectionGivesZeroTerm) {
    state.AirIn.ReflMod = 0;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    for (std::size_t k = 1; k < m.Distance.size(); ++k) ASSERT_EQ(m.To12.Reflection[k], 0) << k;
}

TEST_F(Flight, AboveOneGigahertzWithoutRainMapsFails) {
    state.AirIn.Air.Freq = 1.0001;
    EXPECT_THROW(CalculateFlightMargins(state, kNoMaps), std::exception);
}

// Gas and rain are those of the ground station for the page's own time
// percentage and polarisation, the rain on a horizontal path, the gas in the
// summer atmosphere: the page has no season of its own.
TEST_F(Flight, GasAndRainAboveOneGigahertzFromTheRealMaps) {
    GroundAirInput& in = state.AirIn;
    in.Ground.Freq = 15;
    in.Air.Freq = 2.7;
    in.Polarization = "H";
    state.AirRes.Pot12 = 150;
    const FlightMargins m = CalculateFlightMargins(state, ItuDir());

    const double rate = RainRate(ItuDir(), in.GroundLat, in.GroundLon, in.PTime);
    const double specific = RainSpecAtten(15, in.GroundLat, in.GroundLon, in.PTime, "H", 0, ItuDir());
    ASSERT_GT(specific, 0);
    ASSERT_EQ(state.AirRes.MaxRange, 50);
    for (const std::size_t k : {1u, 20u, 50u}) {
        const double d = static_cast<double>(k);
        const double gas = GasSpecAtten(15, in.GroundLat, (10 + m.Height[k]) / 2000, 0) * d;
        const double rain = specific * d / (d / (35 * std::exp(-0.015 * rate)) + 1);
        EXPECT_NEAR(m.To12.Gas[k], gas, 1e-12) << k;
        EXPECT_NEAR(m.To12.Rain[k], rain, 1e-9) << k;
        EXPECT_GT(m.To21.Rain[k], 0);
        EXPECT_NEAR(m.To12.Margin[k], 150 - m.To12.FreeSpace[k] - m.To12.Reflection[k] - gas - rain, 1e-9);
    }

    // The page's own polarisation reaches the rain.
    in.Polarization = "V";
    EXPECT_NE(CalculateFlightMargins(state, ItuDir()).To12.Rain[20], m.To12.Rain[20]);
}

TEST_F(Flight, TheRadioLinkPageLeavesTheMarginsAsTheyAre) {
    GroundAirInput& in = state.AirIn;
    in.GroundLat = 55.9;
    in.GroundLon = -3.3;
    in.Ground.Freq = in.Air.Freq = 15;
    in.PTime = 99.99 + (50 - 99.99) * 1e-5 / 50;
    in.Polarization = "V";
    state.AirRes.Pot12 = state.AirRes.Pot21 = 150;
    const FlightMargins before = CalculateFlightMargins(state, ItuDir());
    ASSERT_GE(before.Distance.size(), 31u);
    ASSERT_GT(before.To12.Rain[30], 1);

    ChangeTheRadioLinkPage(state);
    const FlightMargins after = CalculateFlightMargins(state, ItuDir());
    ASSERT_EQ(after.Distance, before.Distance);
    for (std::size_t k = 1; k < before.Distance.size(); ++k) {  // k = 0 is not a number
        EXPECT_EQ(after.To12.Margin[k], before.To12.Margin[k]) << k;
        EXPECT_EQ(after.To21.Margin[k], before.To21.Margin[k]) << k;
    }
}

}  // namespace
