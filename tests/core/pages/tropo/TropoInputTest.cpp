/*
 * Tests the troposcatter page's numeric field rules and the dish antenna derivations. Each rule,
 * looked up by edit name, is bound to one TropoInput member, accepts text only inside its interval
 * and leaves the member as it was when it rejects. Coordinate rules also copy the old value into a
 * Prev detector before checking the text. DeriveDishes fills every gain and beamwidth from
 * diameters and frequencies, with each receive dish working at the other station's frequency.
 * DeriveDishesAfter fills only the dishes that a given follow-up touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pages/tropo/DishAntenna.h"
#include "pages/tropo/TropoInputRules.h"

namespace {

// The texts sit just inside and just outside each bound, so both open and closed ends are checked:
// "83" is refused for Edit30 while "82.99999" passes, but "-72" passes for Edit31 and "50" for
// Edit53. Edit38 takes 1 and 100 but not 0.5. "abc" and "nan" show that text that is no number is
// refused.
TEST(TropoFieldRules, AcceptExactlyTheirIntervals) {
    struct Case { const char* edit; const char* text; bool accepted; };
    const Case cases[] = {
        {"Edit31", "-72", true},       {"Edit30", "83", false},        {"Edit30", "82.99999", true},
        {"Edit32", "-180", true},      {"Edit33", "180", false},       {"Edit45", "0.03", false},
        {"Edit45", "0.0300001", true}, {"Edit53", "50", true},         {"Edit53", "50.01", false},
        {"Edit57", "30", true},        {"Edit58", "29.9", false},      {"Edit57", "abc", false},
        {"Edit59", "2", true},         {"Edit60", "300.5", false},     {"Edit61", "abc", false},
        {"Edit62", "50.1", false},     {"Edit63", "0.5", true},        {"Edit64", "100", true},
        {"Edit65", "0.49", false},     {"Edit66", "100.1", false},     {"Edit67", "0", true},
        {"Edit68", "-1", false},       {"Edit69", "-150", true},       {"Edit70", "-49", false},
        {"Edit38", "1", true},         {"Edit38", "100", true},        {"Edit38", "0.5", false},
        {"Edit57", "nan", false},
    };
    for (const Case& c : cases) {
        TropoInput in;
        const TropoFieldRule& rule = TropoFieldRuleOf(c.edit);
        // This sentinel goes in before the attempt, so a refused entry can be seen to leave the
        // member untouched.
        rule.Member(in) = 123.25;  // a rejected entry keeps it
        EXPECT_EQ(ApplyNumericField(in, rule, c.text), c.accepted) << c.edit << ' ' << c.text;
        if (!c.accepted) {
            EXPECT_EQ(rule.Member(in), 123.25) << c.edit;
        }
    }
    // A name that has no rule gives nullptr here. The table below holds 21 rules in all.
    EXPECT_EQ(FindTropoFieldRule("Edit36"), nullptr);  // names are not numeric fields
    EXPECT_EQ(TropoFieldRules().size(), 21u);
}

// The detector takes the old value before the text is checked. So the refused "999" still sets
// PrevLon2 to 20, while Lon2 keeps its 20.
TEST(TropoFieldRules, CoordinatesKeepTheirDetectorsAndClearTheResults) {
    TropoInput in;
    in.Lat1 = 10;
    in.Lon2 = 20;
    ApplyNumericField(in, TropoFieldRuleOf("Edit31"), "11");
    ApplyNumericField(in, TropoFieldRuleOf("Edit33"), "999");  // rejected, detector still copied
    EXPECT_EQ(in.PrevLat1, 10);
    EXPECT_EQ(in.Lat1, 11);
    EXPECT_EQ(in.PrevLon2, 20);
    EXPECT_EQ(in.Lon2, 20);
    for (const char* edit : {"Edit31", "Edit30", "Edit32", "Edit33"}) {
        EXPECT_EQ(TropoFieldRuleOf(edit).Then, TropoFollowUp::StationMoved) << edit;
        // Six decimals is why "11" reads back as "11.000000" below.
        EXPECT_EQ(TropoFieldRuleOf(edit).Decimals, 6) << edit;
    }
    EXPECT_EQ(NumericFieldText(in, TropoFieldRuleOf("Edit31")), "11.000000");
}

TEST(DishAntenna, GainAndBeamOfAFiveMetreDish) {
    // lambda = 0.758968 m at 0.395 GHz: 23.31 dBi and 10.63 degrees; at 0.635 GHz 27.43 dBi and 6.61 degrees.
    TropoInput in;
    in.St1.Freq = 0.395;
    in.St2.Freq = 0.635;
    in.TxDiam1 = in.TxDiam2 = in.RxDiam1 = in.RxDiam2 = 5;
    // One call fills all four dishes. With equal diameters, each station's receive dish matches
    // the other station's transmit dish, because it works at that station's frequency.
    DeriveDishes(in);
    EXPECT_NEAR(in.St1.TxGain, 23.31, 0.005);
    EXPECT_NEAR(in.TxBeam1, 10.63, 0.005);
    EXPECT_NEAR(in.St2.RxGain, 23.31, 0.005);  // station 2 receives f1
    EXPECT_NEAR(in.St2.TxGain, 27.43, 0.005);
    EXPECT_NEAR(in.TxBeam2, 6.61, 0.005);
    EXPECT_NEAR(in.St1.RxGain, 27.43, 0.005);  // station 1 receives f2
    EXPECT_NEAR(in.RxBeam1, 6.61, 0.005);
    EXPECT_EQ(DishGain(0, 1), -INFINITY);  // a diameter of 0 from a file flows through
}

TEST(DishAntenna, FollowUpsDeriveOnlyTheirDishes) {
    TropoInput in;
    in.St1.Freq = 1;
    in.St2.Freq = 2;
    in.TxDiam1 = in.TxDiam2 = in.RxDiam1 = in.RxDiam2 = 5;
    struct Case { TropoFollowUp then; bool tx1, tx2, rx1, rx2; };
    const Case cases[] = {
        {TropoFollowUp::Frequency1, true, false, false, true}, {TropoFollowUp::Frequency2, false, true, true, false},
        {TropoFollowUp::TxDish1, true, false, false, false},   {TropoFollowUp::TxDish2, false, true, false, false},
        {TropoFollowUp::RxDish1, false, false, true, false},   {TropoFollowUp::RxDish2, false, false, false, true},
        {TropoFollowUp::None, false, false, false, false},     {TropoFollowUp::StationMoved, false, false, false, false},
    };
    // Each case starts from a copy whose gains and beams are all zero, so a nonzero pair marks a
    // dish that the follow-up derived. A frequency change touches that station's transmit dish and
    // the other station's receive dish, and a dish change touches only that dish.
    for (const Case& c : cases) {
        TropoInput d = in;
        DeriveDishesAfter(d, c.then);
        EXPECT_EQ(d.St1.TxGain != 0 && d.TxBeam1 != 0, c.tx1);
        EXPECT_EQ(d.St2.TxGain != 0 && d.TxBeam2 != 0, c.tx2);
        EXPECT_EQ(d.St1.RxGain != 0 && d.RxBeam1 != 0, c.rx1);
        EXPECT_EQ(d.St2.RxGain != 0 && d.RxBeam2 != 0, c.rx2);
    }
    // The receiving dish of station 1 works at f2.
    DeriveDishesAfter(in, TropoFollowUp::RxDish1);
    // At f2 = 2 GHz the wavelength is 299792458 / 2e9 ≈ 0.15 m, and this is what the 5 m receiving
    // dish of station 1 is sized against.
    EXPECT_EQ(in.St1.RxGain, DishGain(5, 299792458.0 / 2e9));
}

}  // namespace
