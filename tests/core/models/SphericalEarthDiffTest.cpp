#include "models/SphericalEarthDiff.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

// a = 8500 km, f = 1 GHz, land constants, d = 100 km.
double LandLoss(const char* polarization, double h) {
    return SphericalEarthDiff(8500, 1, 22, 0.003, 100, h, h, polarization);
}

TEST(SphericalEarthDiff, ReferenceValues) {
    EXPECT_NEAR(LandLoss("H", 50), 51.92, 0.005);  // B = 2.346: the form for B > 2
    EXPECT_NEAR(LandLoss("V", 50), 51.91, 0.005);
    EXPECT_NEAR(LandLoss("H", 10), 87.02, 0.005);  // B = 0.469
}

TEST(SphericalEarthDiff, OnlyVerticalUsesTheVerticalConstant) {
    const double horizontal = LandLoss("H", 50);
    EXPECT_NE(LandLoss("V", 50), horizontal);
    EXPECT_EQ(LandLoss("C", 50), horizontal);
    EXPECT_EQ(LandLoss("", 50), horizontal);
    EXPECT_EQ(LandLoss("v", 50), horizontal);
}

TEST(SphericalEarthDiff, HeightGainFormsNearlyMeetAtBEqualTwo) {
    // B = 0.9575 beta^2 (f^2 / a)^(1/3) h with beta = 1 to six digits, so this h puts B at 2 for both
    // antennas: the loss jumps by twice the gap between 20 log10(2.8) = 8.943 and the other form's 8.926.
    const double h = 2 / (0.9575 * std::cbrt(1.0 / 8500));
    const double below = LandLoss("H", h * 0.99999), above = LandLoss("H", h * 1.00001);
    EXPECT_NEAR(above - below, 2 * (8.943 - 8.926), 0.004);
}

}  // namespace
