#include "pages/radiolink/LinkBudget.h"

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"

double LinkPotential(const StationParams& tx, const StationParams& rx) {
    return tx.Power - tx.TxLoss + tx.TxGain + rx.RxGain - rx.RxLoss - rx.Sens;
}

void StorePotentials(AppState& state) {
    state.LinkRes.Pot12 = LinkPotential(state.LinkIn.St1, state.LinkIn.St2);
    state.LinkRes.Pot21 = LinkPotential(state.LinkIn.St2, state.LinkIn.St1);
}

void StoreFreeSpaceLoss(AppState& state) {
    const double d = state.LinkPath.Length;
    state.LinkRes.Fsl12 = FreeSpaceLoss(state.LinkIn.St1.Freq, d);
    state.LinkRes.Fsl21 = FreeSpaceLoss(state.LinkIn.St2.Freq, d);
}

void StoreGasAndRain(AppState& state, double lat, double lon, AtmosphereFrom from,
                     const std::filesystem::path& mapDir) {
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    // The sum of both antenna altitudes above sea level over the plain end-point terrain, not their mean.
    const double gasAltitude = (in.St1.AntHeight + path.Terrain[0] + in.St2.AntHeight + path.Terrain[path.N]) / 1000;
    const long double d = path.Length;
    const auto store = [&](double f, double& gas, double& rain) {
        if (from == AtmosphereFrom::AboveOneGigahertz && !(f > 1)) {
            gas = rain = 0;
            return;
        }
        gas = static_cast<double>(GasSpecAtten(state, f, lat, gasAltitude) * d);
        const long double rate = RainRate(mapDir, lat, lon, in.PTime);
        const long double referenceDistance = 35 * std::exp(-0.015L * rate);
        rain = static_cast<double>(RainSpecAtten(state, f, mapDir) * d / (1 + d / referenceDistance));
    };
    RadioLinkResult& res = state.LinkRes;
    store(in.St1.Freq, res.Gas12, res.Rain12);
    store(in.St2.Freq, res.Gas21, res.Rain21);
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
