/*
 * Holds the fixed preset tables and writes one preset into the page inputs. The link and
 * troposcatter presets index their tables by the enum's value, so the enum order must match the
 * table rows; the aircraft and route presets write literal values. Each setter writes only the
 * fields it names and leaves every other field as it was.
 */
#include "files/TypicalInputs.h"

#include <array>
#include <tuple>

#include "AppState.h"
#include "pages/Availability.h"
#include "pages/maps/MapSize.h"

namespace {

// Station 1 of every radio-link preset, and point 0 of the route preset.
constexpr double kHomeLat = 54.8572, kHomeLon = 37.03161;

// One row of kLink; the members are filled in declaration order by the initialisers below, so
// reordering them changes what each table column means.
struct LinkValues {
    double Lat2, Lon2;
    double Freq1, Freq2;
    double Power, AntHeight, Gain, TxLoss, RxLoss, Sens;  // both stations
    double Availability;
    const char *Name1, *Name2;
    int MapSize;  // item of the map-size list
};

// The names of "СМВ" are written with a Latin "C".
constexpr std::array<LinkValues, 4> kLink{{
    {55.1002, 35.930487, 0.152, 0.165, 33, 100, 9, 1, 1, -97, 99.5, "Тест1МВ", "Тест2МВ", 0},
    {55.163144, 37.165442, 0.395, 0.635, 42, 19, 10, 3, 3, -85, 99.5, "Тест1ДМВ", "Тест2ДМВ", 1},
    {54.8662, 37.292258, 4, 4.18, 30, 19, 19, 10.7, 1, -85, 99.5, "Тест1CМВ", "Тест2CМВ", 2},
    {54.876325, 37.023868, 72, 82, 22, 19, 52, 0.5, 0.5, -65, 99.995, "Тест1ММВ", "Тест2ММВ", 4},
}};

// One row of kTropo; Loss goes to both cable losses of both stations, and Diam to all four dishes.
struct TropoValues {
    double Lat1, Lon1, Lat2, Lon2;
    double Freq1, Freq2;
    double Power, AntHeight1, AntHeight2, Diam, Loss, Sens;  // power, diameters, losses: all alike
    double Availability;
    const char *Name1, *Name2;
};

// Row 0 is TropoPreset::Uhf and row 1 Shf, picked by the cast in ApplyTropoPreset.
constexpr std::array<TropoValues, 2> kTropo{{
    {51.239546, 51.397778, 51.397778, 50.033225, 0.47, 0.625, 60, 80, 80, 6, 3, -87, 95, "Тр_НЧ_Тест1", "Тр_НЧ_Тест2"},
    {54.8572, 37.03161, 55.8662, 37.292258, 4.4, 5, 60, 15, 16, 5, 3, -100, 99.5, "Тр_ВЧ_Тест1", "Тр_ВЧ_Тест2"},
}};

// Everything of StationParams but the antenna height.
void SetEquipment(StationParams& st, double freq, double power, double gain, double txLoss, double rxLoss, double sens) {
    st.Freq = freq;
    st.Power = power;
    // The same gain is used for transmitting and receiving.
    st.TxGain = gain;
    st.RxGain = gain;
    st.TxLoss = txLoss;
    st.RxLoss = rxLoss;
    st.Sens = sens;
}

}  // namespace

int ApplyLinkPreset(AppState& state, LinkPreset preset) {
    // The cast index relies on LinkPreset's values being 0 to 3 in table order: Metre gives row 0,
    // Millimetre row 3.
    const LinkValues& v = kLink[static_cast<int>(preset)];
    RadioLinkInput& in = state.LinkIn;
    // Comes before every write below, while the stations still hold their previous values.
    KeepStationsAsDetectors(in);
    SelectMapSize(state, v.MapSize);  // also marks both maps as not built
    in.Lat1 = kHomeLat;
    in.Lon1 = kHomeLon;
    in.Lat2 = v.Lat2;
    in.Lon2 = v.Lon2;
    in.Season = 0;
    SetEquipment(in.St1, v.Freq1, v.Power, v.Gain, v.TxLoss, v.RxLoss, v.Sens);
    SetEquipment(in.St2, v.Freq2, v.Power, v.Gain, v.TxLoss, v.RxLoss, v.Sens);
    in.St1.AntHeight = in.St2.AntHeight = v.AntHeight;
    in.Availability = v.Availability;
    in.Polarization = "V";
    in.Name1 = v.Name1;
    in.Name2 = v.Name2;
    // The caller gets the list item that was selected, for example 4 for the millimetre preset.
    return v.MapSize;
}

void ApplyTropoPreset(AppState& state, TropoPreset preset) {
    const TropoValues& v = kTropo[static_cast<int>(preset)];
    TropoInput& in = state.TropoIn;
    KeepStationsAsDetectors(in);
    in.Lat1 = v.Lat1;
    in.Lon1 = v.Lon1;
    in.Lat2 = v.Lat2;
    in.Lon2 = v.Lon2;
    // Visits both stations, each with its own frequency and antenna height; st is a pointer, so
    // the writes reach in.St1 and in.St2 even though each tuple is a copy.
    for (auto [st, freq, height] : {std::tuple{&in.St1, v.Freq1, v.AntHeight1}, std::tuple{&in.St2, v.Freq2, v.AntHeight2}}) {
        st->Freq = freq;
        st->Power = v.Power;
        st->AntHeight = height;
        st->TxLoss = v.Loss;
        st->RxLoss = v.Loss;
        st->Sens = v.Sens;
    }
    in.TxDiam1 = in.TxDiam2 = in.RxDiam1 = in.RxDiam2 = v.Diam;
    in.Availability = v.Availability;
    in.Polarization = "V";
    in.Name1 = v.Name1;
    in.Name2 = v.Name2;
    // Derives PTime and QTime from the availability, so it must follow the write of
    // in.Availability.
    UpdateTimes(in);
}

void ApplyAircraftPreset(GroundAirInput& in) {
    in.GroundLat = 56.228457;
    in.GroundLon = 35.792774;
    // Only the ground antenna height is set; SetEquipment does not touch AntHeight, so the air
    // station's keeps its value.
    in.Ground.AntHeight = 2;
    SetEquipment(in.Ground, 2.2, 33, 20, 2, 2, -85);
    SetEquipment(in.Air, 2.7, 33, 3, 0, 0, -85);
    in.Polarization = "V";
    in.Availability = 99.5;
    in.Azimuth = 45;
    in.ClimbAngle = 30;
    in.FlightAlt = 1000;
    in.ReflMod = 0.5;
    in.ReflPhase = 0.5;
}

void ApplyRoutePreset(RouteInput& in) {
    in.FixedName = "НЧ стац";
    in.MobileName = "НЧ моб";
    // Clears every point first, so points past 5 end at 0, 0 whatever route was there before.
    in.PtLat.fill(0);
    in.PtLon.fill(0);
    in.PtLat[0] = kHomeLat;
    in.PtLon[0] = kHomeLon;
    // Point r lies 0.1 degree north and west of point r - 1, so point 5 ends at kHomeLat + 0.5,
    // kHomeLon - 0.5, rounding aside.
    for (int r = 1; r <= 5; ++r) {
        in.PtLat[r] = in.PtLat[r - 1] + 0.1;
        in.PtLon[r] = in.PtLon[r - 1] - 0.1;
    }
    SetEquipment(in.Fixed, 0.395, 40, 2, 1, 1, -95);
    SetEquipment(in.Mobile, 0.635, 40, 2, 1, 1, -95);
    in.Fixed.AntHeight = 12;
    in.Mobile.AntHeight = 3;
    in.Season = 0;
    in.Availability = 99.5;
    in.Polarization = "V";
}
