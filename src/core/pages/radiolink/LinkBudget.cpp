#include "pages/radiolink/LinkBudget.h"

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"

void StorePotentials(AppState& state) {
    const StationParams& s1 = state.LinkIn.St1;
    const StationParams& s2 = state.LinkIn.St2;
    state.LinkRes.Pot12 = s1.Power - s1.TxLoss + s1.TxGain + s2.RxGain - s2.RxLoss - s2.Sens;
    state.LinkRes.Pot21 = s2.Power - s2.TxLoss + s2.TxGain + s1.RxGain - s1.RxLoss - s1.Sens;
}

void StoreFreeSpaceLoss(AppState& state) {
    const double d = state.LinkPath.Length;
    state.LinkRes.Fsl12 = FreeSpaceLoss(state.LinkIn.St1.Freq, d);
    state.LinkRes.Fsl21 = FreeSpaceLoss(state.LinkIn.St2.Freq, d);
}

double GasAltitude(const AppState& state) {
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    return (in.St1.AntHeight + path.Terrain[0] + in.St2.AntHeight + path.Terrain[path.N]) / 1000;
}

AtmosphericLoss PathAtmosphericLoss(AppState& state, double f, double lat, double lon, double gasAltitude,
                                    const std::filesystem::path& mapDir) {
    const long double d = state.LinkPath.Length;
    const double gas = static_cast<double>(GasSpecAtten(state, f, lat, gasAltitude) * d);
    const long double rate = RainRate(mapDir, lat, lon, state.LinkIn.PTime);
    const long double referenceDistance = 35 * std::exp(-0.015L * rate);
    const double rain = static_cast<double>(RainSpecAtten(state, f, mapDir) * d / (1 + d / referenceDistance));
    return {gas, rain};
}

void StoreMargins(AppState& state) {
    RadioLinkResult& r = state.LinkRes;
    r.Margin12 = r.Pot12 - r.Total12;
    r.Margin21 = r.Pot21 - r.Total21;
}

void StoreElevation(AppState& state) {
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    const double rise = path.Terrain[path.N] + in.St2.AntHeight - path.Terrain[0] - in.St1.AntHeight;
    state.LinkRes.Elevation = std::atan(rise / (1000 * path.Length)) * 180 / std::numbers::pi;
}
