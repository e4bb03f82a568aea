/*
 * Checks that WriteStartupDefaults overwrites the coordinates, the previous coordinates and the
 * station parameters of both LinkIn and TropoIn, plus LinkIn's season and PTime, and clears both
 * map grid valid flags. Names, polarization, LinkIn's availability and QTime, and obstacle heights
 * keep the values set before.
 */
#include <gtest/gtest.h>

#include "StartupDefaults.h"

TEST(StartupDefaults, WritesTheListedValuesAndKeepsTheRest) {
    // Each field set here must survive the call, except Lat1 and the two valid flags, which must
    // be overwritten.
    AppState s;
    s.LinkIn.Name1 = "A";
    s.LinkIn.Polarization = "H";
    s.LinkIn.Availability = 99.9;
    s.LinkIn.QTime = 0.1;
    s.LinkIn.Lat1 = 55;
    s.Obstacles.ObsHeight[0] = 7;
    s.MapGrid.HgtValid = s.MapGrid.LCValid = true;

    WriteStartupDefaults(s);

    const RadioLinkInput& in = s.LinkIn;
    EXPECT_EQ(in.Lat1, 1);
    EXPECT_EQ(in.Lon1, 1);
    EXPECT_EQ(in.Lat2, 2);
    EXPECT_EQ(in.Lon2, 2);
    EXPECT_EQ(in.PrevLat1, 1);
    EXPECT_EQ(in.PrevLon1, 1);
    EXPECT_EQ(in.PrevLat2, 2);
    EXPECT_EQ(in.PrevLon2, 2);
    // Both stations of the link receive the same power, height, losses, sensitivity and gains;
    // only the frequencies differ.
    for (const StationParams* st : {&in.St1, &in.St2}) {
        EXPECT_EQ(st->Power, 40);
        EXPECT_EQ(st->AntHeight, 20);
        EXPECT_EQ(st->TxLoss, 1);
        EXPECT_EQ(st->RxLoss, 1);
        EXPECT_EQ(st->Sens, -85);
        EXPECT_EQ(st->TxGain, 5);
        EXPECT_EQ(st->RxGain, 5);
    }
    EXPECT_EQ(in.St1.Freq, 0.395);
    EXPECT_EQ(in.St2.Freq, 0.635);
    EXPECT_EQ(in.Season, 0);
    EXPECT_EQ(in.PTime, 9.95);
    EXPECT_EQ(in.Name1, "A");
    EXPECT_EQ(in.Polarization, "H");
    EXPECT_EQ(in.Availability, 99.9);
    EXPECT_EQ(in.QTime, 0.1);
    EXPECT_EQ(s.Obstacles.ObsHeight[0], 7);
    EXPECT_FALSE(s.MapGrid.HgtValid);
    EXPECT_FALSE(s.MapGrid.LCValid);

    const TropoInput& t = s.TropoIn;
    EXPECT_EQ(t.Lat1, 1);
    EXPECT_EQ(t.Lon2, 2);
    EXPECT_EQ(t.St1.Freq, 0.395);
    EXPECT_EQ(t.St2.Freq, 0.635);
    EXPECT_EQ(t.St2.Power, 40);
    EXPECT_EQ(t.St1.AntHeight, 20);
    EXPECT_EQ(t.St2.TxLoss, 1);
    EXPECT_EQ(t.St1.RxLoss, 1);
    EXPECT_EQ(t.St2.Sens, -85);
    EXPECT_EQ(t.St1.TxGain, 0);  // derived from the dishes later
    EXPECT_EQ(t.TxDiam1, 5);
    EXPECT_EQ(t.RxDiam2, 5);
    // Unlike LinkIn's availability, which stays at 99.9, TropoIn's availability is written.
    EXPECT_EQ(t.Availability, 99.5);
    EXPECT_EQ(t.PrevLat1, 1);
    EXPECT_EQ(t.PrevLat2, 2);
    EXPECT_EQ(t.PrevLon1, 1);
    EXPECT_EQ(t.PrevLon2, 2);
}
