#pragma once

// Results of the radio-link calculation per direction (12: station 1 to 2 at f1, 21: back at f2).
struct RadioLinkResult {
    double Pot12 = 0, Pot21 = 0;
    double Fsl12 = 0, Fsl21 = 0;
    double Diff12 = 0, Diff21 = 0;
    double Gas12 = 0, Gas21 = 0;
    double Rain12 = 0, Rain21 = 0;
    double Total12 = 0, Total21 = 0;
    double Margin12 = 0, Margin21 = 0;
    double Elevation = 0;  // degrees
    double Fresnel1 = 0, Fresnel2 = 0;
    double FresnelIdx1 = 0, FresnelIdx2 = 0;  // point index, held as a double
};
