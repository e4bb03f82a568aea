#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "RadioLinkElsewhere.h"
#include "TestData.h"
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

// Worked out by hand: lambda = 0.299792458 m, h_g = 10 m, reflection 0.5 at a
// phase of 0.25 turns. While the aircraft climbs, h_a = 1000 d tan 5 deg =
// 87.4886635 d m grows with d, so the phase 4 pi h_g h_a / (lambda 1000 d) +
// 2 pi 0.25 = 38.2433323 rad (cosine 0.8555312) is the same at every kilometre:
// L = 20 log10(1 / sqrt(2 x 0.5 x 0.8555312 + 0.25 + 1)) = -3.2336167 dB. At
// 50 km the aircraft holds 3000 m: phase 26.7209366 rad, cosine -0.0173982,
// L = -0.9082281 dB. Free space 92.44 + 20 log10 d; no gas or rain at 1 GHz.
TEST_F(Flight, TwoRayTermAndMarginAtOneGigahertz) {
    state.AirRes.Pot21 = 125;
    const FlightMargins m = CalculateFlightMargins(state, kNoMaps);
    struct Point {
        std::size_t k;
        double freeSpace, reflection, margin;
    };
    for (const Point& p : {Point{1, 92.44, -3.23361671684889, 40.7936167168489},
                           Point{7, 109.341960800285, -3.23361671684889, 23.8916559165638},
                           Point{50, 126.41940008672, -0.908228128073863, 4.48882804135349}}) {
        SCOPED_TRACE(p.k);
        EXPECT_NEAR(m.To12.FreeSpace[p.k], p.freeSpace, 1e-9);
        EXPECT_NEAR(m.To12.Reflection[p.k], p.reflection, 1e-9);
        EXPECT_NEAR(m.To12.Margin[p.k], p.margin, 1e-9);
        // Both directions use the same term; at 1 GHz neither counts gas or rain.
        EXPECT_EQ(m.To21.Reflection[p.k], m.To12.Reflection[p.k]);
        EXPECT_EQ(m.To12.Gas[p.k], 0);
        EXPECT_EQ(m.To12.Rain[p.k], 0);
        EXPECT_NEAR(m.To21.Margin[p.k], p.margin - 5, 1e-9);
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
// summer atmosphere: the page has no season of its own. Worked out by hand:
// - rain maps at 56.228457 N 35.792774 E (bilinear): Mt = 499.4959728 mm,
//   beta = 0.2634122358, Pr6 = 34.43869755 %, so P0 = 2.787311339 % and for
//   0.1 % of the time R = 7.47570955 mm/h, d0 = 35 exp(-0.015 R) = 31.2873048 km;
// - 15 GHz, "H", elevation 0: k = 0.04481463911, alpha = 1.123275321, gamma_R =
//   k R^alpha = 0.429311088 dB/km; rain = gamma_R d / (d / d0 + 1);
//   2.7 GHz: k = 1.412613644e-4, alpha = 1.155422709, gamma_R = 1.44364776e-3 dB/km;
// - gas in the high-latitude summer atmosphere at the mean height
//   (10 + h_a) / 2000 km: 0.0487443 km at 1 km (15 GHz: 0.0348608041 dB/km),
//   0.8798866 km at 20 km (15 GHz: 0.0252647467, 2.7 GHz: 0.0062987184 dB/km),
//   1.505 km at 50 km (15 GHz: 0.0198406057 dB/km);
// - two-ray term as at 1 GHz with lambda = 0.0199861639 m (15 GHz) and
//   0.1110342437 m (2.7 GHz).
TEST_F(Flight, GasAndRainAboveOneGigahertzFromTheRealMaps) {
    GroundAirInput& in = state.AirIn;
    in.Ground.Freq = 15;
    in.Air.Freq = 2.7;
    in.Polarization = "H";
    state.AirRes.Pot12 = 150;
    const FlightMargins m = CalculateFlightMargins(state, ItuDir());
    ASSERT_EQ(state.AirRes.MaxRange, 50);

    struct Point {
        std::size_t k;
        double freeSpace, reflection, gas, rain, margin;
    };
    for (const Point& p : {Point{1, 115.961825181114, -1.9156729379332, 0.0348608041263787, 0.416014497178183,
                                 35.502972455515},
                           Point{20, 141.982425094393, -1.9156729379332, 0.505294933062872, 5.23793828744928,
                                 4.19001462302781},
                           Point{50, 149.941225267834, 0.0350269835133718, 0.992030287004166, 8.26204467468559,
                                 -9.23032721303713}}) {
        SCOPED_TRACE(p.k);
        EXPECT_NEAR(m.To12.FreeSpace[p.k], p.freeSpace, 1e-9);
        EXPECT_NEAR(m.To12.Reflection[p.k], p.reflection, 1e-9);
        EXPECT_NEAR(m.To12.Gas[p.k], p.gas, 1e-9);
        EXPECT_NEAR(m.To12.Rain[p.k], p.rain, 1e-9);
        EXPECT_NEAR(m.To12.Margin[p.k], p.margin, 1e-9);
    }
    EXPECT_NEAR(m.To21.FreeSpace[20], 127.087875196459, 1e-9);
    EXPECT_NEAR(m.To21.Reflection[20], -3.51883301713246, 1e-9);
    EXPECT_NEAR(m.To21.Gas[20], 0.12597436729546, 1e-9);
    EXPECT_NEAR(m.To21.Rain[20], 0.0176136561365319, 1e-9);
    EXPECT_NEAR(m.To21.Margin[20], 6.2873697972411, 1e-9);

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
