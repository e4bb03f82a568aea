#include "StartupDefaults.h"

namespace {

void WriteStation(StationParams& st, double freq) {
    st.Freq = freq;
    st.Power = 40;
    st.AntHeight = 20;
    st.TxLoss = 1;
    st.RxLoss = 1;
    st.Sens = -85;
}

void WriteLinkDefaults(RadioLinkInput& in) {
    in.Lat1 = 1;
    in.Lon1 = 1;
    in.Lat2 = 2;
    in.Lon2 = 2;
    WriteStation(in.St1, 0.395);
    WriteStation(in.St2, 0.635);
    in.St1.TxGain = in.St2.TxGain = in.St1.RxGain = in.St2.RxGain = 5;
    in.Season = 0;
    in.PTime = 9.95;
    in.PrevLat1 = in.Lat1;
    in.PrevLat2 = in.Lat2;
    in.PrevLon1 = in.Lon1;
    in.PrevLon2 = in.Lon2;
}

void WriteTropoDefaults(TropoInput& tropo, const RadioLinkInput& link) {
    tropo.Lat1 = 1;
    tropo.Lon1 = 1;
    tropo.Lat2 = 2;
    tropo.Lon2 = 2;
    WriteStation(tropo.St1, 0.395);
    WriteStation(tropo.St2, 0.635);
    tropo.TxDiam1 = tropo.TxDiam2 = tropo.RxDiam1 = tropo.RxDiam2 = 5;
    tropo.Availability = 99.5;
    tropo.PrevLat1 = link.Lat1;
    tropo.PrevLat2 = link.Lat2;
    tropo.PrevLon1 = link.Lon1;
    tropo.PrevLon2 = link.Lon2;
}

}  // namespace

void WriteStartupDefaults(AppState& state) {
    WriteLinkDefaults(state.LinkIn);
    state.MapGrid.HgtValid = false;
    state.MapGrid.LCValid = false;
    WriteTropoDefaults(state.TropoIn, state.LinkIn);
}
