/*
 * These tests cover specific gaseous attenuation. ReferenceAtmosphere gives temperature, pressure
 * and water-vapour density for a latitude band, season and altitude in km. GasOxygenAtten and
 * GasWaterVapourAtten take the ratios P/1013 and 288/T, and GasSpecAtten combines the parts for a
 * frequency in GHz.
 */
#include "models/GasAttenuation.h"
#include "models/ReferenceAtmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>


namespace {

// Takes the season first so that each case reads season, frequency and then place.
double Gas(unsigned char season, double f, double lat, double h = 0) { return GasSpecAtten(f, lat, h, season); }

TEST(GasAttenuation, ReferencePointTenGigahertzMidLatitudeSummer) {
    const AtmosphereState atm = ReferenceAtmosphere(45, 0, 0);
    EXPECT_NEAR(atm.T, 294.9838, 1e-12);
    EXPECT_NEAR(atm.P, 1012.8186, 1e-12);
    EXPECT_NEAR(atm.Rho, 14.3542, 1e-12);
    // Here rp = 1012.8186/1013 ≈ 0.99982 and rt = 288/294.9838 ≈ 0.97632. The oxygen part 0.00742
    // plus the water-vapour part 0.01380 gives the total 0.02122 checked below.
    const long double rp = atm.P / 1013, rt = 288 / atm.T;
    EXPECT_NEAR(GasOxygenAtten(10, rp, rt), 0.00742, 5e-6);
    EXPECT_NEAR(GasWaterVapourAtten(10, rp, rt, atm.Rho), 0.01380, 5e-6);
    EXPECT_NEAR(Gas(0, 10, 45), 0.02122, 5e-6);
}

TEST(GasAttenuation, AtmosphereByLatitudeAndSeason) {
    struct Case { double lat; unsigned char season; double rho; };
    // Latitudes below 22° in magnitude use one atmosphere whatever the season. Latitudes from 22°
    // to 45° take the middle band, and those beyond 45° the high band. Season 0 picks the summer
    // profile and any other value, such as 7 or 255, the winter one. A NaN latitude lands in the
    // high-latitude summer profile.
    const Case cases[] = {
        {0, 0, 19.6542},     {21.999, 1, 19.6542}, {-21.999, 0, 19.6542},
        {22, 0, 14.3542},    {-45, 0, 14.3542},    {22, 1, 3.4742},      {45, 7, 3.4742},
        {45.001, 0, 8.988},  {-90, 0, 8.988},      {45.001, 1, 1.2319},  {60, 255, 1.2319},
        {std::numeric_limits<double>::quiet_NaN(), 0, 8.988},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ReferenceAtmosphere(c.lat, c.season, 0).Rho, c.rho, 1e-12) << c.lat << " " << int(c.season);
}

// At 10° the season has no effect. At 50° summer differs from winter, while seasons 1 and 2 give
// the same result.
TEST(GasAttenuation, SeasonMattersOnlyOutsideTheLowLatitudes) {
    EXPECT_EQ(Gas(0, 22, 10), Gas(1, 22, 10));
    EXPECT_NE(Gas(0, 22, 50), Gas(1, 22, 50));
    EXPECT_EQ(Gas(1, 22, 50), Gas(2, 22, 50));
}

// Every band form of the oxygen part (below 54, the two interpolations around
// 60 GHz with the linear piece between, 66 to 120, above 120 GHz) and the water
// vapour lines at 22 and 183 GHz, in each reference atmosphere, worked out
// apart from the program from the same formulas (40 significant digits).
TEST(GasAttenuation, PinnedAcrossTheBandsAndAtmospheres) {
    struct Case {
        double f, lat;
        unsigned char season;
        double h, gamma;
    };
    const Case cases[] = {
        {10, 45, 0, 0, 0.0212213844299},  {23, 10, 0, 0.3, 0.452460650413}, {57, 50, 1, 0.5, 11.3963850608},
        {61, 30, 0, 0.1, 14.1355990472},  {64, 60, 0, 1, 6.26227828757},    {80, 55, 0, 0.2, 0.402067293981},
        {118, 35, 1, 0, 1.62556268713},   {183, 20, 0, 0, 67.1592465801},   {300, 50, 1, 2, 0.656818613004},
        // At 64 GHz the weights of gamma62 and gamma66 vanish; 65 GHz weighs all three.
        {65, 40, 1, 0.05, 4.16474954431865},
    };
    // The tolerance is relative, one part in 10^9 of each expected value.
    for (const Case& c : cases)
        EXPECT_NEAR(Gas(c.season, c.f, c.lat, c.h), c.gamma, 1e-9 * c.gamma)
            << c.f << " GHz, " << c.lat << " deg, season " << int(c.season) << ", " << c.h << " km";
}

TEST(GasAttenuation, WaterVapourLineAt22GHz) {
    EXPECT_GT(Gas(0, 22.235, 30), Gas(0, 18, 30));
    EXPECT_GT(Gas(0, 22.235, 30), Gas(0, 28, 30));
}

// Below sea level the profile keeps going: temperature and pressure rise past their surface
// values, and so does the attenuation.
TEST(GasAttenuation, NegativeAltitudeExtrapolates) {
    const AtmosphereState atm = ReferenceAtmosphere(45, 0, -0.5);
    EXPECT_GT(atm.T, 294.9838);
    EXPECT_GT(atm.P, 1012.8186);
    EXPECT_GT(Gas(0, 10, 45, -0.5), Gas(0, 10, 45, 0));
}

TEST(GasAttenuation, Helpers) {
    // GasLineG is 1 when both arguments are equal and 2 at zero frequency.
    EXPECT_EQ(GasLineG(22, 22), 1);
    EXPECT_EQ(GasLineG(0, 22), 2);
    // GasPhi gives 1 when its first two arguments are 1, whatever the rest, and gives 0 when its
    // first argument is 0.
    EXPECT_NEAR(GasPhi(1, 1, 3.211, -14.94, 1.583, -16.37), 1, 1e-15);
    EXPECT_NEAR(GasPhi(0.5, 2, 2, 1, 0, 0), 0.5, 1e-15);
    EXPECT_NEAR(GasPhi(1, 1, 0, 0, 1, 0), 1, 1e-15);
    EXPECT_EQ(GasPhi(0, 1, 2, 0, 0, 0), 0);
}

}  // namespace
