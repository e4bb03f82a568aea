/*
 * Gathers the fixed inputs of one coverage run from the radio-link input. CoverRunOf picks the
 * frequency and the budget by direction, and PrepareCoverRun adds the gas and rain attenuations
 * only when they count.
 */
#include "pages/maps/CoverRun.h"

#include <cmath>

#include "AppState.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RainAttenuation.h"

namespace {

// Transmit power and both gains, less the losses and the receiver sensitivity, in dB: the budget
// available for path loss.
double LinkBudget(const StationParams& tx, const StationParams& rx) {
    return tx.Power - tx.TxLoss + tx.TxGain + rx.RxGain - rx.RxLoss - rx.Sens;
}

}  // namespace

CoverRun CoverRunOf(const RadioLinkInput& in, CoverDirection direction) {
    const bool transmit = direction == CoverDirection::Transmit;
    CoverRun run;
    run.Direction = direction;
    run.Freq = transmit ? in.St1.Freq : in.St2.Freq;
    run.Pot = transmit ? LinkBudget(in.St1, in.St2) : LinkBudget(in.St2, in.St1);
    run.Hts = in.St1.AntHeight;
    run.Hrs = in.St2.AntHeight;
    run.Fresnel = !(run.Freq <= 50);
    run.GasRain = run.Fresnel || run.Freq >= 1;
    return run;
}

double CoverGasAltitude(const AppState& state) {
    const PathProfile& path = state.LinkPath;
    // Without a profile reaching index N, both ends count as 0 m; antennas of 30 and 20 m over
    // ends at 100 and 150 m give 0.3 km.
    const bool built = path.N >= 0 && path.Terrain.size() > static_cast<std::size_t>(path.N);
    const double t0 = built ? path.Terrain[0] : 0.0;
    const double tn = built ? path.Terrain[path.N] : 0.0;
    return (state.LinkIn.St1.AntHeight + t0 + state.LinkIn.St2.AntHeight + tn) / 1000;
}

CoverRun PrepareCoverRun(AppState& state, CoverDirection direction, const std::filesystem::path& mapDir) {
    CoverRun run = CoverRunOf(state.LinkIn, direction);
    if (!run.GasRain) return run;
    const RadioLinkInput& in = state.LinkIn;
    run.GammaGas = GasSpecAtten(run.Freq, in.Lat1, CoverGasAltitude(state), in.Season);
    const double rate = RainRate(mapDir, in.Lat1, in.Lon1, in.PTime);
    run.GammaRain =
        RainSpecAtten(run.Freq, in.Lat1, in.Lon1, in.PTime, in.Polarization, HorizonElevation(state.HorizonAngle), mapDir);
    // A rain rate of 0 gives 35 km; a rate of 42 gives about 18.6 km.
    run.RainDist = 35 * std::exp(-0.015 * rate);
    return run;
}
