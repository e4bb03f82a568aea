/*
 * Writes the start-up values into the radio-link and troposcatter inputs. Both sets get the same
 * station positions and equipment through one template, then each gets its own gains or dish
 * diameters and its time percentage; the change detectors of both are set from the radio-link
 * positions, and the map-grid flags are cleared.
 */
#include "StartupDefaults.h"

namespace {

// Only the frequency differs between the stations: 0.395 for station 1 and 0.635 for station 2;
// power, height, losses and sensitivity are the same for both.
void WriteStation(StationParams& st, double freq) {
    st.Freq = freq;
    st.Power = 40;
    st.AntHeight = 20;
    st.TxLoss = 1;
    st.RxLoss = 1;
    st.Sens = -85;
}

// Positions and equipment shared by the radio-link and troposcatter defaults.
template <class Input>
void WriteStations(Input& in) {
    in.Lat1 = 1;
    in.Lon1 = 1;
    in.Lat2 = 2;
    in.Lon2 = 2;
    WriteStation(in.St1, 0.395);
    WriteStation(in.St2, 0.635);
}

// The Prev coordinates are copied from the link's current ones, so the detectors start equal to
// the positions just written.
template <class Input>
void TakeDetectorsFrom(Input& in, const RadioLinkInput& link) {
    in.PrevLat1 = link.Lat1;
    in.PrevLat2 = link.Lat2;
    in.PrevLon1 = link.Lon1;
    in.PrevLon2 = link.Lon2;
}

}  // namespace

void WriteStartupDefaults(AppState& state) {
    RadioLinkInput& link = state.LinkIn;
    WriteStations(link);
    link.St1.TxGain = link.St2.TxGain = link.St1.RxGain = link.St2.RxGain = 5;
    link.Season = 0;
    link.PTime = 9.95;
    TakeDetectorsFrom(link, link);

    state.MapGrid.HgtValid = false;
    state.MapGrid.LCValid = false;

    TropoInput& tropo = state.TropoIn;
    WriteStations(tropo);
    tropo.TxDiam1 = tropo.TxDiam2 = tropo.RxDiam1 = tropo.RxDiam2 = 5;
    tropo.Availability = 99.5;
    // The troposcatter detectors take the link's positions, which are the same 1, 1, 2, 2 that
    // WriteStations gave the troposcatter input.
    TakeDetectorsFrom(tropo, link);
}
