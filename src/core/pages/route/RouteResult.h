#pragma once

#include <array>

#include "pages/radiolink/RadioLinkResult.h"
#include "pages/route/RouteInput.h"

// Results of the route calculation; element 0 of the per-point arrays belongs
// to the stationary station and is never written.
struct RouteResult {
    using PerPoint = std::array<double, RouteInput::MaxPoints + 1>;

    double Pot12 = 0, Pot21 = 0;        // dB, stationary -> mobile at f1, back at f2
    double Margin12 = 0, Margin21 = 0;  // dB, at the point being computed
    unsigned char CurPoint = 0;         // 1 to 100
    PerPoint Dist{};                    // km, to 0.001
    PerPoint Margin12Pt{}, Margin21Pt{};  // dB, to 0.1
    // First-Fresnel-zone intrusion: the per-point link leaves the fraction and
    // the profile point index, the calculation turns them into whole percent
    // and km (to 0.001).
    PerPoint Overlap{};
    PerPoint OverlapDist{};
    // The per-point link's working storage, the route's own: the losses of the
    // point computed last.
    RadioLinkResult Losses;
};
