#pragma once

// The stations TropoPath was last built for by the troposcatter request.
struct TropoBuildRecord {
    bool PathBuilt = false;
    double Lat1 = 0, Lon1 = 0, Lat2 = 0, Lon2 = 0;  // degrees
};
