#pragma once

#include <filesystem>

struct RefrParams;

// P.2001-4 effective Earth radius terms at (refr.MidLat, refr.MidLon) from the
// maps "DN_Median.txt", "DN_SupSlope.txt" and "DN_SubSlope.txt", for the
// calling page's own time percentage p (and its q = 100 - p from 50 % on).
// Writes refr.Cp, refr.Ap and refr.Ae; a map error (as MapInterp) leaves refr
// unchanged. The maps come from `mapDir` (empty: the working directory).
void GeoParam(RefrParams& refr, double p, double q, const std::filesystem::path& mapDir = {});
