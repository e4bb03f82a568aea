#pragma once

// Grids of the "Карты" page around station 1.
struct MapGrids {
    bool HgtValid = false;  // height grid built for the current station 1 and map size
    bool LCValid = false;   // land-cover grid likewise
};
