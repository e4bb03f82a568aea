#pragma once

#include "geodata/PathProfile.h"
#include "geodata/TileMosaic.h"
#include "pages/aircraft/GroundAirInput.h"
#include "pages/aircraft/GroundAirResult.h"
#include "pages/ResultRecords.h"
#include "pages/calculator/CalcState.h"
#include "pages/maps/MapGrids.h"
#include "pages/radiolink/LinkBuildRecord.h"
#include "pages/radiolink/ObstacleTable.h"
#include "pages/radiolink/RadioLinkInput.h"
#include "pages/radiolink/RadioLinkResult.h"
#include "pages/radiolink/RefrParams.h"
#include "pages/route/RouteInput.h"
#include "pages/route/RouteResult.h"
#include "pages/tropo/TropoInput.h"
// "Тропосферный канал"
#include "pages/tropo/TropoBuildRecord.h"
#include "pages/tropo/TropoResult.h"

// Everything the pages share for the whole run. Routines that read or write
// shared state take it by reference, so each can be exercised alone.
struct AppState {
    RadioLinkInput LinkIn;
    RadioLinkResult LinkRes;
    TropoInput TropoIn;
    // "Канал ЗС-ЛА"
    GroundAirInput AirIn;
    GroundAirResult AirRes;
    RefrParams Refr;
    double HorizonAngle = 0;  // mrad, left by the last delta-Bullington calculation
    ObstacleTable Obstacles;
    PathProfile LinkPath;
    PathProfile TropoPath;
    MapGrids MapGrid;
    bool StationsSwapped = false;
    LinkBuildRecord LinkBuilt;  // what LinkPath and Refr were last built for by the radio-link request
    CalcState Calc;  // the "Радиокалькулятор" page's last entries
    // "Тропосферный канал"
    TropoResult TropoRes;
    TropoBuildRecord TropoBuilt;  // what TropoPath was last built for
    // "Трасса"
    RouteInput RouteIn;
    RouteResult RouteRes;
    PathProfile RoutePath;   // the current point's path with its terrain, land cover and clutter
    TileMosaic RouteMosaic;  // tiles of the whole route, kept until the next route calculation
    ResultRecords Calculated;  // what each page's last results were calculated for
};
