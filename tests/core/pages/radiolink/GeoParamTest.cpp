/*
 * Checks GeoParam, which reads refractivity maps at Refr's midpoint and fills Ae, Cp and Ap from
 * the time percentages p and q. The real ITU maps pin known values. Constant maps written to a
 * scratch folder drive each branch and the limits. A missing map shows the error and that Refr is
 * left as it was.
 */
#include "pages/radiolink/GeoParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "../../models/SyntheticItuMap.h"
#include "pages/radiolink/RefrParams.h"
#include "TestData.h"

namespace {

// The tolerance is relative to the expected value, so an expected 0 demands an exact match.
void ExpectRelative(double actual, double expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// An evaluation point with the calling page's time percentages.
struct Evaluation {
    RefrParams Refr;
    double p, q;
};

Evaluation AtTime(double lat, double lon, double p, double q) { return {{.MidLat = lat, .MidLon = lon}, p, q}; }

// An empty folder makes GeoParam read from the current directory, as the fromCwd check shows.
void Evaluate(Evaluation& e, const std::filesystem::path& mapDir = {}) { GeoParam(e.Refr, e.p, e.q, mapDir); }

// Full-size refractivity maps with one value each.
void WriteUniform(const std::filesystem::path& dir, double dN, double sup, double sub) {
    WriteConstantItuMap(dir / "DN_Median.txt", 1.5, dN);
    WriteConstantItuMap(dir / "DN_SupSlope.txt", 1.5, sup);
    WriteConstantItuMap(dir / "DN_SubSlope.txt", 1.5, sub);
}

}  // namespace

TEST(GeoParamReal, AtZeroZero) {
    Evaluation state = AtTime(0, 0, 50, 50);
    Evaluate(state, ItuDir());
    // The median map gives Ae as 1000247 / (157 − median). At p = 50, Cp and Ap reduce to 1/Ae and
    // Ae.
    ExpectRelative(state.Refr.Ae, 1000247 / (157 - 53.048));
    ExpectRelative(state.Refr.Cp, 1 / state.Refr.Ae);
    ExpectRelative(state.Refr.Ap, state.Refr.Ae);

    state = AtTime(0, 0, 99.99, 0.01);
    Evaluate(state, ItuDir());
    ExpectRelative(state.Refr.Cp, 0.00017295795245668368);
    ExpectRelative(state.Refr.Ap, 5781.752072084943);
    ExpectRelative(state.Refr.Ae, 9622.20063106049);
    EXPECT_EQ(state.Refr.MidLat, 0);

    state = AtTime(0, 0, 1, 99);
    Evaluate(state, ItuDir());
    ExpectRelative(state.Refr.Cp, 6.482569855264234e-05);

    CurrentDirScope cwd(ItuDir());
    Evaluation fromCwd = AtTime(0, 0, 1, 99);
    Evaluate(fromCwd);
    EXPECT_EQ(fromCwd.Refr.Cp, state.Refr.Cp);
}

TEST(GeoParamUniform, Branches) {
    ScratchDir dir;
    WriteUniform(dir.path(), 40, 5, 3);
    struct Case {
        double p, q, cp, ap;
    };
    // With a median of 40, Ae is 1000247/117 in every row; only Cp and Ap depend on p and q.
    const Case cases[] = {
        {99.99, 0.01, 0.00012806527788936938, 7808.5177846868155},
        {50, 50, 0.00011697110813629034, 8549.119658119658},  // log10(1) = 0: Cp = 1 / Ae
        {10, 90, 0.00011347712112940094, 8812.3490448764},
        {10, 0.5, 0.00011347712112940094, 8812.3490448764},  // below 50 %: q is not used
    };
    for (const Case& c : cases) {
        Evaluation state = AtTime(51.5, -0.1, c.p, c.q);
        Evaluate(state, dir.path());
        ExpectRelative(state.Refr.Cp, c.cp);
        ExpectRelative(state.Refr.Ap, c.ap);
        ExpectRelative(state.Refr.Ae, 1000247.0 / 117);
    }

    // A p that is not a number takes the q branch.
    Evaluation state = AtTime(0, 0, NAN, 50);
    // A NaN p gives the same Cp as the p = 50, q = 50 row.
    Evaluate(state, dir.path());
    ExpectRelative(state.Refr.Cp, 0.00011697110813629034);
}

TEST(GeoParamUniform, ApThresholdAndInfiniteRadius) {
    ScratchDir dir;
    // A median of 156.9 makes Cp about 1e-7, and Ap is then held at 1e6.
    WriteUniform(dir.path(), 156.9, 5, 3);
    Evaluation state = AtTime(0, 0, 50, 50);
    Evaluate(state, dir.path());
    ExpectRelative(state.Refr.Cp, 9.997530609938777e-08, 1e-9);
    EXPECT_EQ(state.Refr.Ap, 1e6);

    WriteUniform(dir.path(), 155.49963, 5, 3);  // Cp just above 1e-6
    Evaluate(state, dir.path());
    EXPECT_GT(state.Refr.Cp, 1e-6);
    // With Cp just above 1e-6, Ap is computed rather than held at 1e6.
    ExpectRelative(state.Refr.Ap, 666666.888834086, 1e-9);

    // A median of 157 makes the denominator zero: Ae is infinite, Cp is 0 and Ap is held at 1e6.
    WriteUniform(dir.path(), 157, 5, 3);
    Evaluate(state, dir.path());
    EXPECT_TRUE(std::isinf(state.Refr.Ae));
    EXPECT_EQ(state.Refr.Cp, 0);
    EXPECT_EQ(state.Refr.Ap, 1e6);

    state.q = 0;  // log10(0): minus infinity flows on
    Evaluate(state, dir.path());
    EXPECT_EQ(state.Refr.Cp, INFINITY);
    EXPECT_EQ(state.Refr.Ap, 0);
}

TEST(GeoParamUniform, MissingMapLeavesRefrUnchanged) {
    ScratchDir dir;
    WriteConstantItuMap(dir.path() / "DN_Median.txt", 1.5, 40);
    WriteConstantItuMap(dir.path() / "DN_SubSlope.txt", 1.5, 3);
    Evaluation state = AtTime(0, 0, 99.99, 0.01);
    state.Refr.Ae = 1;
    state.Refr.Cp = 2;
    state.Refr.Ap = 3;
    // The error must name the missing DN_SupSlope.txt. The three outputs keep their marker values
    // 1, 2 and 3, so the failing call writes none of them.
    try {
        Evaluate(state, dir.path());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("DN_SupSlope.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(state.Refr.Ae, 1);
    EXPECT_EQ(state.Refr.Cp, 2);
    EXPECT_EQ(state.Refr.Ap, 3);
}
