#include "models/TropoLoss.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Path {
    double d;   // km
    double ae;  // km
    double p, q;
};

// The reference path: 300 km, a_e = 8500 km, 99.9 % of the time.
Path ReferencePath(double p = 99.9) { return {300, 8500, p, 100 - p}; }

double Loss(const Path& s, unsigned char zone, double theta, double f, double gt, double gr) {
    return TropoLoss(zone, theta, f, gt, gr, s.d, s.ae, s.p, s.q);
}

TEST(TropoLoss, ReferenceValueOfTheGeneralZone) {
    // H = 0.75 km, h = 0.10625 km, Y(90) = -12.457, C = 2.355, F = -0.227, A = 75.272 (second form), Lc = 1.898.
    EXPECT_NEAR(Loss(ReferencePath(), 0, 10, 1, 30, 30), 222.28, 0.005);
}

TEST(TropoLoss, ZonesAndFrequencyLimit) {
    const Path s = ReferencePath();
    // Codes outside 1..6 share the general row.
    EXPECT_EQ(Loss(s, 0, 10, 1, 30, 30), Loss(s, 7, 10, 1, 30, 30));
    EXPECT_EQ(Loss(s, 0, 10, 1, 30, 30), Loss(s, 255, 10, 1, 30, 30));
    // Zones 2, 5 and 6 count no frequency above 4 GHz, in the frequency term too.
    for (unsigned char zone : {2, 5, 6}) EXPECT_EQ(Loss(s, zone, 10, 6, 30, 30), Loss(s, zone, 10, 4, 30, 30));
    for (unsigned char zone : {1, 3, 4}) EXPECT_NE(Loss(s, zone, 10, 6, 30, 30), Loss(s, zone, 10, 4, 30, 30));
    // Zones 2 and 5 share their constants.
    EXPECT_EQ(Loss(s, 2, 10, 2, 30, 30), Loss(s, 5, 10, 2, 30, 30));
}

TEST(TropoLoss, VariabilityTakesItsCubicFromOneHundredKilometres) {
    // d_e = 0.001 theta a_e: from theta = 100 / 8.5 mrad d_e reaches 100 km, just
    // below it the constant holds. The loss steps by -C times the step of Y(90)
    // from the constant to the cubic's -8.207, -10.845 and -11.483.
    Path s = ReferencePath();
    const double at = 100 / 8.5 * (1 + 1e-12);
    const double below = 100 / 8.5 * (1 - 1e-12);
    const double c = 1.26 * std::pow(-std::log10(0.1 / 50), 0.63);
    struct Case { unsigned char zone; double constant, cubic; };
    for (const Case& k : {Case{1, -8.2, -8.20684}, Case{3, -10.845, -10.845}, Case{4, -11.5, -11.48259}})
        EXPECT_NEAR(Loss(s, k.zone, at, 1, 30, 30) - Loss(s, k.zone, below, 1, 30, 30),
                    -c * (k.cubic - k.constant), 1e-6)
            << int(k.zone);
}

TEST(TropoLoss, MedianTimeCancelsTheVariability) {
    // p = 50: C = 0, so zones with the same M and gamma give the same loss whatever Y(90).
    const Path s = ReferencePath(50);
    EXPECT_NEAR(Loss(s, 2, 10, 1, 30, 30), Loss(s, 4, 10, 1, 30, 30) - 128.5 + 119.73, 1e-9);
    // Below 50 % the factor changes sign: the loss falls below the median.
    EXPECT_LT(Loss(ReferencePath(10), 0, 10, 1, 30, 30), Loss(s, 0, 10, 1, 30, 30));
}

TEST(TropoLoss, ZeroAngleAndZeroLengthFlowThrough) {
    Path s = ReferencePath(50);
    // theta = 0: H = h = d_e = 0, and 1e-6 mrad in the logarithm. The first form of A is
    // 10 lg 300 - 180 + 20 lg 5; the second, 20 lg 300 + 20, wins.
    const double expected = 116 + (-2.5 * std::pow(std::log10(0.5), 2)) + (20 * std::log10(300.0) + 0.573e-6 + 20) +
                            0.07 * std::exp(0.055 * 60);
    EXPECT_NEAR(Loss(s, 0, 0, 1, 30, 30), expected, 1e-9);
    s.d = 0;
    EXPECT_FALSE(std::isfinite(Loss(s, 0, 10, 1, 30, 30)));
}

}  // namespace
