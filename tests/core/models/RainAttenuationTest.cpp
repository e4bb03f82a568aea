/*
 * Checks rain attenuation against ITU-R maps: the k and alpha coefficients by frequency,
 * polarisation and elevation, and the rain rate exceeded for a time percentage. It also covers
 * specific attenuation, a missing map, and the overloads that read the maps from the working
 * folder. The UniformRain fixture writes full-size 1.125-degree maps holding one value each, so
 * results do not depend on position.
 */
#include "models/RainAttenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "SyntheticItuMap.h"
#include "TestData.h"

namespace {

void ExpectRelative(double actual, double expected, double tolerance = 1e-12) {
    // The tolerance scales with the expected value, so an expected 0 must match exactly.
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// Full-size rain maps with one value each.
class UniformRain : public ::testing::Test {
protected:
    void Write(double mt, double beta, double pr6) {
        WriteConstantItuMap(dir.path() / "ESARAIN_MT_v5.txt", 1.125, mt);
        WriteConstantItuMap(dir.path() / "ESARAIN_BETA_v5.txt", 1.125, beta);
        WriteConstantItuMap(dir.path() / "ESARAIN_PR6_v5.txt", 1.125, pr6);
    }
    ScratchDir dir;
};

}  // namespace

TEST(RainKAlpha, P838CheckValuesAt10GHz) {
    // The last argument is the elevation in radians, and 0 means a horizontal path.
    const RainCoefficients h = RainKAlpha(10, "H", 0);
    const RainCoefficients v = RainKAlpha(10, "V", 0);
    EXPECT_NEAR(h.k, 0.01217, 5e-6);
    EXPECT_NEAR(h.alpha, 1.2571, 5e-5);
    EXPECT_NEAR(v.k, 0.01129, 5e-6);
    EXPECT_NEAR(v.alpha, 1.2156, 5e-5);
    ExpectRelative(h.k, 0.012166987989459295, 1e-13);
    ExpectRelative(h.alpha, 1.2570968548417663, 1e-13);
    ExpectRelative(v.k, 0.011291870303547438, 1e-13);
    ExpectRelative(v.alpha, 1.2156450116856028, 1e-13);
}

TEST(RainKAlpha, PolarisationTiltAndElevation) {
    for (double f : {1.5, 10.0, 38.0, 80.0}) {
        const RainCoefficients h = RainKAlpha(f, "H", 0), v = RainKAlpha(f, "V", 0);
        // kC and alphaC are the combined coefficients for circular polarisation: the mean of k,
        // and alpha weighted by k.
        const double kC = (h.k + v.k) / 2, alphaC = (h.k * h.alpha + v.k * v.alpha) / (h.k + v.k);
        // Circular (and any other text): the elevation does not matter.
        for (const char* other : {"C", "", "h"})
            for (double elevation : {0.0, 0.4, 1.2}) {
                ExpectRelative(RainKAlpha(f, other, elevation).k, kC);
                ExpectRelative(RainKAlpha(f, other, elevation).alpha, alphaC);
            }
        // A vertical path sees no polarisation.
        ExpectRelative(RainKAlpha(f, "H", std::numbers::pi / 2).k, kC, 1e-9);
        ExpectRelative(RainKAlpha(f, "V", std::numbers::pi / 2).alpha, alphaC, 1e-9);
    }
    const RainCoefficients v = RainKAlpha(23, "V", 0.3);
    ExpectRelative(v.k, 0.12837533868440915);
    ExpectRelative(v.alpha, 0.9655508992816618);
}

TEST_F(UniformRain, RainRateCases) {
    Write(1000, 0.5, 5);
    // The percentage is of time: 99.99 asks for the rain rate exceeded 0.01 % of the time.
    ExpectRelative(RainRate(dir.path(), 10, 20, 99.99), 78.30310254590796);
    ExpectRelative(RainRate(dir.path(), -45, -170, 99.9), 26.29321826633558);
    EXPECT_EQ(RainRate(dir.path(), 0, 0, 90), 0);         // q above P0
    // Just below 100 % the rate is already held at 100.
    EXPECT_EQ(RainRate(dir.path(), 0, 0, 99.9999), 100);  // limited
    EXPECT_EQ(RainRate(dir.path(), 0, 0, 100), 100);      // infinite before the limit
}

TEST_F(UniformRain, NoRainWherePr6IsZero) {
    Write(1000, 0.5, 0);
    EXPECT_EQ(RainRate(dir.path(), 0, 0, 99.999), 0);
    // With no rain rate the attenuation is 0 at every frequency.
    for (double f : {2.0, 18.0, 100.0}) EXPECT_EQ(RainSpecAtten(f, 0, 0, 99.999, "V", 0, dir.path()), 0);
}

TEST_F(UniformRain, MissingMapEndsTheCalculation) {
    // Only the first of the three maps exists, and the error must name the second,
    // ESARAIN_BETA_v5.txt.
    WriteConstantItuMap(dir.path() / "ESARAIN_MT_v5.txt", 1.125, 500);
    try {
        RainRate(dir.path(), 0, 0, 99.99);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ESARAIN_BETA_v5.txt"), std::string::npos) << e.what();
    }
}

TEST(RainReal, RateAtZeroZeroAndADesertCell) {
    // These are the real maps from the test data folder.
    ExpectRelative(RainRate(ItuDir(), 0, 0, 99.99), 77.50586705768383, 1e-11);
    ExpectRelative(RainRate(ItuDir(), 0, 0, 99), 1.112622127838956, 1e-11);
    // Pr6 is 0 on all four nodes around 73.5 S 93.9 E.
    EXPECT_EQ(RainRate(ItuDir(), -73.5, 93.9, 99.999), 0);
}

TEST(RainReal, SpecificAttenuationUsesThePlacePercentagePolarisationAndElevation) {
    ExpectRelative(RainSpecAtten(10, 0, 0, 99.99, "H", 0, ItuDir()), 2.8857561936184837, 1e-11);
    ExpectRelative(RainSpecAtten(23, 0, 0, 99.99, "V", 0.3, ItuDir()), 8.56505792166245, 1e-11);
    ExpectRelative(RainSpecAtten(38, 0, 0, 99.99, "C", 0.7, ItuDir()), 17.16892655763428, 1e-11);
    // At the rainless cell the attenuation is 0 whatever the frequency, polarisation or elevation.
    EXPECT_EQ(RainSpecAtten(38, -73.5, 93.9, 99.99, "C", 0.7, ItuDir()), 0);
}

TEST(RainReal, WorkingDirectoryForms) {
    // The overloads without a folder read the maps from the current directory and must match the
    // explicit form exactly.
    CurrentDirScope cwd(ItuDir());
    EXPECT_EQ(RainRate(0, 0, 99.99), RainRate(ItuDir(), 0, 0, 99.99));
    EXPECT_EQ(RainSpecAtten(10, 0, 0, 99.99, "H", 0), RainSpecAtten(10, 0, 0, 99.99, "H", 0, ItuDir()));
}
