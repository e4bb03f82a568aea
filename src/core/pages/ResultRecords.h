#pragma once

#include <bitset>
#include <optional>

#include "pages/aircraft/GroundAirInput.h"
#include "pages/radiolink/ObstacleTable.h"
#include "pages/radiolink/RadioLinkInput.h"
#include "pages/radiolink/RadioLinkResult.h"
#include "pages/route/RouteInput.h"
#include "pages/tropo/TropoInput.h"
#include "pages/tropo/TropoResult.h"

struct AppState;

// What the last calculation of each page was made for, kept beside its results,
// so that whoever shows the results later (the reports) can tell whether they
// still belong to the present inputs, however these were changed since. A
// calculation forgets its record when it starts and writes it when it has
// ended: a calculation that stopped half-way leaves none. A page that clears the
// results it shows forgets their record as well.
struct ResultRecords {
    struct Link {
        RadioLinkInput In;
        ObstacleTable Obstacles;
        RadioLinkResult Res;  // as the calculation left them; a coverage run reuses LinkRes afterwards
    };
    struct Tropo {
        TropoInput In;
        TropoResult Res;
    };
    std::optional<Link> LinkCalc;
    std::optional<Tropo> TropoCalc;
    std::optional<GroundAirInput> FlightChart;  // inputs of the margins the chart shows
    RouteInput RouteCalc;     // inputs of the route's per-point results
    int RoutePointsDone = 0;  // points 1 to this one hold results for RouteCalc
    std::bitset<RouteInput::MaxPoints + 1> RoutePointsCleared;  // points whose results the grid has cleared since
};

// The present inputs and results of the page become its record.
void RecordLinkCalculation(AppState& state);
void RecordTropoCalculation(AppState& state);
void RecordFlightChart(AppState& state);

// The page has cleared the results it showed: they are nobody's any more, also
// when the inputs come back to those they were calculated for.
void ForgetLinkCalculation(AppState& state);
void ForgetTropoCalculation(AppState& state);
void ForgetFlightChart(AppState& state);
void ForgetRoutePoint(AppState& state, int k);

// The results of the last calculation when it was made for the present inputs,
// otherwise nullptr. Names, which no result depends on, and the change
// detectors do not count.
const RadioLinkResult* CurrentLinkResults(const AppState& state);
const TropoResult* CurrentTropoResults(const AppState& state);
// Whether the chart of the margins along the flight was calculated for the
// present inputs; the azimuth and the distance of the export do not count.
bool FlightChartCurrent(const AppState& state);
// Whether RouteRes holds results of route point k (1 to 100) calculated for
// its present position and the route's present inputs; names, the point count
// and the other points do not count.
bool RoutePointCurrent(const AppState& state, int k);
