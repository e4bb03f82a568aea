/*
 * Looks up terrain heights and land cover along LinkPath for the two station positions in LinkIn.
 */
#include "pages/radiolink/TraceProfile.h"

#include "AppState.h"
#include "geodata/ProfileFromTiles.h"

void TraceProfile(AppState& state) {
    const RadioLinkInput& in = state.LinkIn;
    TracePathProfile(in.Lat1, in.Lon1, in.Lat2, in.Lon2, state.LinkPath);
}
