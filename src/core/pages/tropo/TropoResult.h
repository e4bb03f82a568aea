#pragma once

// Results of the troposcatter calculation per direction (12: station 1 to 2
// at f1, 21: back at f2) and its horizon geometry.
struct TropoResult {
    double Pot12 = 0, Pot21 = 0;
    double Gas12 = 0, Gas21 = 0;
    double Rain12 = 0, Rain21 = 0;
    double Tropo12 = 0, Tropo21 = 0;  // not below the free-space loss
    double Total12 = 0, Total21 = 0;
    double Margin12 = 0, Margin21 = 0;
    double ThetaT = 0;               // mrad, horizon of station 1 (-10000 without interior points)
    double Elev1 = 0, Elev2 = 0;     // mrad, horizon elevations, 0 when negative
    double MidLat = 0, MidLon = 0;   // degrees, MidLon in 0..360
};
