/*
 * Decides whether the grids and the stored margins still match the radio-link inputs, and gives
 * the Russian refusal messages shown when they do not. The grids fit when a build finished around
 * the current station 1. The margins also need a finished run whose recorded inputs equal the
 * current ones.
 */
#include "pages/maps/MapsFit.h"

#include "AppState.h"

MapsFit MapsFitInputs(const AppState& state) {
    const MapGrids& grids = state.MapGrid;
    const RadioLinkInput& in = state.LinkIn;
    if (!grids.Built) return MapsFit::NotBuilt;
    // The comparison is exact: any shift of station 1, or a NaN coordinate, makes the grids
    // unusable.
    if (!(grids.CentreLat == in.Lat1 && grids.CentreLon == in.Lon1)) return MapsFit::OtherStation1;
    return MapsFit::Fit;
}

std::optional<std::string> MapsRefusal(const AppState& state) {
    switch (MapsFitInputs(state)) {
        case MapsFit::Fit:
            return std::nullopt;
        case MapsFit::NotBuilt:
            return "Карты не построены, нажмите «Открыть»";
        case MapsFit::OtherStation1:
            // OtherStation1 breaks out to the message after the switch.
            break;
    }
    return "Карты построены для другой станции 1, нажмите «Открыть»";
}

CoverInputs CoverInputsOf(const RadioLinkInput& in) {
    // Only these inputs are recorded with a run, and MarginsFitInputs compares them with the
    // current ones.
    return {in.Lat1, in.Lon1, in.St1, in.St2, in.PTime, in.QTime, in.Season, in.Polarization};
}

bool MarginsFitInputs(const AppState& state) {
    return state.MapGrid.MarginValid && MapsFitInputs(state) == MapsFit::Fit &&
           state.MapGrid.MarginFor == CoverInputsOf(state.LinkIn);
}

std::optional<std::string> MarginsRefusal(const AppState& state) {
    // A missing run is tested first, so it gets its own message even when the grids no longer fit
    // either.
    if (!state.MapGrid.MarginValid)
        return "Покрытие для текущей карты не рассчитано: постройте карту (\"Открыть\") и рассчитайте покрытие "
               "(\"Покр. ПРД\" или \"Покр. ПРМ\"), затем сохраните его.";
    // Next comes the grids' refusal, before the message about changed inputs.
    if (std::optional<std::string> maps = MapsRefusal(state)) return maps;
    if (!MarginsFitInputs(state))
        return "Покрытие рассчитано для других исходных данных, рассчитайте его заново («Покр. ПРД» или «Покр. ПРМ»)";
    return std::nullopt;
}
