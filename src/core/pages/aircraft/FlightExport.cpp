#include "pages/aircraft/FlightExport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geodata/Longitude.h"
#include "pages/aircraft/FlightMargins.h"
#include "pages/aircraft/GroundAirInput.h"
#include "pages/radiolink/RadioLinkInput.h"

namespace {

using Real = long double;

constexpr Real kEarthRadius = 6371;  // km
constexpr Real kRad = std::numbers::pi_v<Real> / 180;

}  // namespace

void ExportFlightPoint(const GroundAirInput& air, RadioLinkInput& link) {
    link.Name1 = "ЗС";
    link.Name2 = "ЛА";
    link.Lat1 = air.GroundLat;
    link.Lon1 = air.GroundLon;

    const Real phi1 = air.GroundLat * kRad, lam1 = air.GroundLon * kRad;
    const Real delta = air.ExportDist / kEarthRadius, theta = air.Azimuth * kRad;
    const Real sinDelta = std::sin(delta), cosDelta = std::cos(delta);
    const Real sinPhi1 = std::sin(phi1), cosPhi1 = std::cos(phi1);
    // Clamped: rounding can carry the sine just past +-1 at a pole, where arcsin would give NaN.
    const Real sinLat2 = std::clamp(cosPhi1 * sinDelta * std::cos(theta) + sinPhi1 * cosDelta, Real(-1), Real(1));
    link.Lat2 = static_cast<double>(std::asin(sinLat2) / kRad);
    const Real dLon = std::atan2(sinDelta * std::sin(theta), cosDelta * cosPhi1 - sinDelta * sinPhi1 * std::cos(theta));
    // Past the pole or across 180 degrees the course runs on beyond +-180; the
    // radio-link page takes the same meridian in -180..180.
    link.Lon2 = WrappedDegrees(static_cast<double>((lam1 + dLon) / kRad));

    link.St1 = air.Ground;
    link.St2 = air.Air;
    link.St2.AntHeight = AircraftHeight(air, air.ExportDist);

    link.Polarization = air.Polarization;
    link.Availability = air.Availability;
    link.QTime = air.QTime;
}
