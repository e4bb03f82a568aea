#pragma once

struct GroundAirInput;
struct RadioLinkInput;

// "Экспортировать" on the "Канал ЗС-ЛА" page: the ground station becomes station 1
// ("ЗС") of the radio-link input set and the aircraft at ExportDist along the course
// station 2 ("ЛА"), on a sphere of 6371 km; its longitude is brought into
// [-180, 180), the meridian the course reaches. Station 2's antenna height is the aircraft's height there. Equipment,
// polarisation, availability and QTime are copied; Season, PTime and the change
// detectors stay as they are, so the next calculation rebuilds the path.
void ExportFlightPoint(const GroundAirInput& air, RadioLinkInput& link);
