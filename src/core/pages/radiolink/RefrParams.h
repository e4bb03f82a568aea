#pragma once

// Evaluation point and effective Earth radius terms.
struct RefrParams {
    double MidLat = 0;  // degrees
    double MidLon = 0;  // degrees, east positive
    double Ae = 0;      // km, median effective Earth radius
    double Cp = 0;      // 1/km, effective Earth curvature exceeded for p% of time
    double Ap = 0;      // km, effective Earth radius exceeded for p% of time
};
