#pragma once

struct AppState;
struct GroundAirInput;
struct RouteInput;

// "Типовые ИД": fixed, complete input sets of the link pages, ready for a
// calculation; their station names mark them as test data. Each writes only the
// values of its set; everything else keeps its value.

// The radio-link presets, by the wave band of their frequencies: "МВ", "ДМВ", "СМВ", "ММВ".
enum class LinkPreset { Metre, Decimetre, Centimetre, Millimetre };

// The current stations become the change detectors, the maps are marked as not
// built, the map size of the preset is selected (Zoom and Step), then the
// stations, season, equipment, availability, polarisation and names are written.
// Returns the item of the map-size list. PTime and QTime are left to the page refresh.
int ApplyLinkPreset(AppState& state, LinkPreset preset);

// The troposcatter presets: "470 - 625 МГц" and "4.4 - 5 ГГц".
enum class TropoPreset { Uhf, Shf };

// The current stations become the change detectors; then the values, and PTime
// and QTime from the availability. The gains are left to the dish diameters.
void ApplyTropoPreset(AppState& state, TropoPreset preset);

// "Канал ЗС - ЛА"; the export distance keeps its value.
void ApplyAircraftPreset(GroundAirInput& in);

// "Трасса": point 0 and five route points, each 0.1 degree north and west of the
// one before, points 6 to 100 at 0, 0; PointCount keeps its value.
void ApplyRoutePreset(RouteInput& in);
