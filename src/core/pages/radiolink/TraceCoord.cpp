/*
 * Builds LinkPath's great-circle geometry from LinkIn's stations; N is copied before the circle is
 * moved into StorePathGeometry.
 */
#include "pages/radiolink/TraceCoord.h"

#include "AppState.h"
#include "geodata/GreatCircle.h"

void TraceCoord(AppState& state) {
    const RadioLinkInput& in = state.LinkIn;
    GreatCircle circle = GreatCirclePath(in.Lat1, in.Lon1, in.Lat2, in.Lon2);
    state.LinkPath.N = circle.N;
    StorePathGeometry(std::move(circle), state.LinkPath);
}
