#include "pages/route/RoutePoints.h"

#include <string>

#include "geodata/GreatCircle.h"
#include "text/NumberText.h"

void TakeRouteCells(RouteInput& in, const std::function<std::string(int column, int row)>& cellText,
                    const std::function<void(int column, int row)>& zeroCell) {
    const auto take = [&](int column, int row, double low, double high, double& value) {
        value = TextToNumberStrict(cellText(column, row), "Трасса, точка " + std::to_string(row) + ", " +
                                                              (column == 1 ? "широта" : "долгота"));
        if (value > high || value < low) {
            value = 0;
            zeroCell(column, row);
        }
    };
    for (int r = 1; r <= RouteInput::MaxPoints; ++r) {
        take(1, r, -72, 82, in.PtLat[r]);
        take(2, r, -180, 180, in.PtLon[r]);
    }
}

int CountRoutePoints(const RouteInput& in) {
    for (int r = 1; r <= RouteInput::MaxPoints; ++r)
        if (in.PtLat[r] == 0) return r - 1;
    return RouteInput::MaxPoints;
}

std::vector<std::string> PointsAtFixedStation(const RouteInput& in) {
    std::vector<std::string> problems;
    for (int r = 1; r <= in.PointCount; ++r)
        if (GreatCircleDistance(in.PtLat[0], in.PtLon[0], in.PtLat[r], in.PtLon[r]) == 0)
            problems.push_back("Трасса, точка " + std::to_string(r) + ": совпадает со стационарной станцией");
    return problems;
}
