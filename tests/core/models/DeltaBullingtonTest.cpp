#include "models/DeltaBullington.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/SphericalEarthDiff.h"

namespace {

constexpr double kWater = 0.01;

// a_e = a_p = 8500 km, c_p = 1 / 8500 per km, horizontal polarisation.
class DeltaBullingtonTest : public ::testing::Test {
protected:
    double Run(double length, double f, double hts, double hrs, const std::vector<double>& heights,
               const std::vector<double>& markers) {
        const DeltaBullingtonResult r = DeltaBullington(radii, polarization, length, f, hts, hrs,
                                                        static_cast<std::int32_t>(heights.size()) - 1, heights, markers);
        horizonAngle = r.HorizonAngle;
        return r.Loss;
    }
    double Land(double length, double f, double hts, double hrs, const std::vector<double>& heights) {
        const DeltaBullingtonResult r = DeltaBullingtonLand(radii, polarization, length, f, hts, hrs,
                                                            static_cast<std::int32_t>(heights.size()) - 1, heights);
        horizonAngle = r.HorizonAngle;
        return r.Loss;
    }
    const EarthRadii radii{8500, 1.0 / 8500, 8500};
    std::string polarization = "H";
    double horizonAngle = 0;
};

std::vector<double> Hill() {
    std::vector<double> h(51);
    for (int i = 0; i <= 50; ++i) h[i] = std::max(0, 100 - 8 * std::abs(i - 25));
    return h;
}

TEST_F(DeltaBullingtonTest, FlatShortPathReferenceRun) {
    const std::vector<double> flat(11, 0.0);
    EXPECT_NEAR(Run(20, 1, 10, 10, flat, flat), 18.63, 0.005);
    EXPECT_NEAR(horizonAngle, -1.538, 0.0005);
}

TEST_F(DeltaBullingtonTest, HillReferenceRun) {
    const std::vector<double> h = Hill();
    EXPECT_NEAR(Run(50, 2, 20, 20, h, std::vector<double>(51, 0.0)), 38.09, 0.005);
    EXPECT_NEAR(horizonAngle, 1.729, 0.0005);
}

TEST_F(DeltaBullingtonTest, HorizonAngleSkipsAPointThatIsNotANumber) {
    std::vector<double> h = Hill();
    const std::vector<double> dry(51, 0.0);
    h[3] = -1e9;
    Run(50, 2, 20, 20, h, dry);
    const double withLowPoint = horizonAngle;
    h[3] = std::numeric_limits<double>::quiet_NaN();
    Run(50, 2, 20, 20, h, dry);
    EXPECT_EQ(horizonAngle, withLowPoint);
    EXPECT_NEAR(withLowPoint, 1.729, 0.0005);
}

TEST_F(DeltaBullingtonTest, SingleStepIsTheFirstTermLossAtApInSinglePrecision) {
    // d = 100 km is beyond the line-of-sight distance of 10 m antennas (26 km); no interior point.
    // Vertical polarisation at 100 MHz, where land and sea constants differ by 7.5 dB.
    polarization = "V";
    const std::vector<double> flat(2, 0.0);
    const double land = SphericalEarthDiff(8500, 0.1, 22, 0.003, 100, 10, 10, polarization);
    const double sea = SphericalEarthDiff(8500, 0.1, 80, 5, 100, 10, 10, polarization);
    ASSERT_GT(land - sea, 7);
    EXPECT_EQ(Run(100, 0.1, 10, 10, flat, {0, 0}), static_cast<float>(land));
    EXPECT_EQ(horizonAngle, -10000);
    EXPECT_EQ(Run(100, 0.1, 10, 10, flat, {kWater, kWater}), static_cast<float>(sea));
    EXPECT_EQ(Run(100, 0.1, 10, 10, flat, {0, kWater}), static_cast<float>(0.5 * land + 0.5 * sea));
    EXPECT_EQ(Run(100, 0.1, 10, 10, flat, {kWater, 0}), static_cast<float>(land));  // water to land adds nothing
    EXPECT_EQ(Run(100, 0.1, 10, 10, flat, {0.02, 1}), static_cast<float>(land));    // only 0.01 marks water
}

TEST_F(DeltaBullingtonTest, WaterFractionCountsStepsIntoAndWithinWater) {
    // Flat ground beyond the horizon, where the smooth-Earth term decides the loss.
    polarization = "V";
    const std::vector<double> h(5, 0.0);
    const double land = Run(100, 0.1, 10, 10, h, {0, 0, 0, 0, 0});
    // Water at interior point 2 only: half a step (the step out of it adds nothing), as water at the far end.
    const double oneInterior = Run(100, 0.1, 10, 10, h, {0, 0, kWater, 0, 0});
    EXPECT_NE(oneInterior, land);
    EXPECT_EQ(Run(100, 0.1, 10, 10, h, {0, 0, 0, 0, kWater}), oneInterior);
    EXPECT_EQ(Run(100, 0.1, 10, 10, h, {kWater, 0, 0, 0, 0}), land);
    // One whole step equals two half steps.
    EXPECT_EQ(Run(100, 0.1, 10, 10, h, {kWater, kWater, 0, 0, 0}), Run(100, 0.1, 10, 10, h, {0, kWater, 0, kWater, 0}));
}

TEST_F(DeltaBullingtonTest, PolarisationReachesTheSmoothEarthTerm) {
    const std::vector<double> h = Hill(), dry(51, 0.0);
    const double horizontal = Run(50, 2, 20, 20, h, dry);
    polarization = "C";
    EXPECT_EQ(Run(50, 2, 20, 20, h, dry), horizontal);
    polarization = "V";
    EXPECT_NE(Run(50, 2, 20, 20, h, dry), horizontal);
}

TEST_F(DeltaBullingtonTest, LandVariantOfADryProfileIsTheRadioLinkVariant) {
    const std::vector<double> h = Hill();
    const double link = Run(50, 2, 20, 20, h, std::vector<double>(51, 0.0));
    EXPECT_EQ(Land(50, 2, 20, 20, h), link);
    EXPECT_NEAR(horizonAngle, 1.729, 0.0005);
}

TEST_F(DeltaBullingtonTest, NegativeEffectiveHeightsAreLiftedOnlyByTheRadioLinkVariant) {
    // Antennas below their ground points make both effective heights -2.5 m. The radio-link routine
    // lifts them to 1e-6 m and keeps a smooth-Earth term; in the land routine that term is not a
    // number and drops out at max(L_dsph - L_bulls, 0), leaving the rough-path loss, which does
    // not depend on polarisation.
    const std::vector<double> flat(11, 0.0);
    const double linkH = Run(20, 1, -5, -5, flat, flat), landH = Land(20, 1, -5, -5, flat);
    polarization = "V";
    EXPECT_NE(Run(20, 1, -5, -5, flat, flat), linkH);
    EXPECT_EQ(Land(20, 1, -5, -5, flat), landH);
    EXPECT_LT(landH, linkH);
}

// Profiles that reach the clamps of the radio-link variant, which the land
// variant does without; on each the land variant gives what the radio-link one
// would give without the clamp (the profiles are dry and the other differences
// between the variants do not enter).
// - q: an antenna on the ground (h_re = 0) puts the smooth-Earth point of least
//   clearance at the receiver, where d_se2 comes out a rounding below 0. With q
//   raised to 1e-7 the short-path term gives a loss of 63.01 dB; with the
//   negative q its root is not a number, L_dsph drops out at
//   max(L_dsph - L_bulls, 0) and only the rough-path loss, 0 dB over this clear
//   path, is left.
// - radicand: one step of 10 m under a 200 m mast is beyond line of sight on
//   the smooth path with no interior point, so the Bullington breakpoint falls
//   beyond the path's end. With the radicand raised to 0, nu = 0 gives L_bulls =
//   J(0) + (1 - exp(-J(0) / 6)) 10 = 12.37 dB, above L_dsph = 5.41 dB: the loss is
//   0. With the negative radicand nu is not a number, J gives 0, L_bulls = 0 and
//   the loss is L_dsph.
// - heights: antennas 5 m below the ground; the radio-link variant lifts both
//   effective heights to 1e-6 m, the land variant keeps them at -2.5 m, where
//   the smooth-Earth term is not a number and only the rough-path loss is left.
TEST_F(DeltaBullingtonTest, ClampsOfTheRadioLinkVariantAgainstTheLandVariant) {
    struct Case {
        const char* clamp;
        double d, f, hts, hrs;
        std::vector<double> heights;
        double link, land;
    };
    const Case cases[] = {
        {"q", 10, 10, 100, 0, {0, 0, 0}, 63.010807037353516, 0},
        {"radicand", 0.01, 0.1, 200, 0.001, {0, 0}, 0, 5.4070940017700195},
        {"heights", 20, 1, -5, -5, std::vector<double>(11, 0.0), 146.87093815254173, 25.367741436233128},
    };
    for (const Case& c : cases) {
        const std::vector<double> dry(c.heights.size(), 0.0);
        EXPECT_NEAR(Run(c.d, c.f, c.hts, c.hrs, c.heights, dry), c.link, 1e-9) << c.clamp;
        EXPECT_NEAR(Land(c.d, c.f, c.hts, c.hrs, c.heights), c.land, 1e-9) << c.clamp;
    }
}

TEST_F(DeltaBullingtonTest, RejectsProfilesThatDoNotMatchTheStepCount) {
    const std::vector<double> three(3, 0.0);
    EXPECT_THROW(DeltaBullington(radii, polarization, 10, 1, 10, 10, 0, three, three), std::invalid_argument);
    EXPECT_THROW(DeltaBullington(radii, polarization, 10, 1, 10, 10, 3, three, three), std::invalid_argument);
    EXPECT_THROW(DeltaBullington(radii, polarization, 10, 1, 10, 10, 2, three, std::vector<double>(2, 0.0)),
                 std::invalid_argument);
    EXPECT_THROW(DeltaBullingtonLand(radii, polarization, 10, 1, 10, 10, -1, three), std::invalid_argument);
}

}  // namespace
