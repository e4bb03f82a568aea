#include "pages/route/RoutePoints.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "text/NumberText.h"

namespace {

struct CoordinateColumn {
    int Column;
    double Low, High;
    const char* Name;
};

constexpr CoordinateColumn kLatitude{1, -72, 82, "широта"};
constexpr CoordinateColumn kLongitude{2, -180, 180, "долгота"};

// Cell (column, row) into its coordinate under the cell rules; a text that is
// not a number throws, leaving the coordinate as it is.
void TakeCell(RouteInput& in, const CoordinateColumn& c, int row,
              const std::function<std::string(int column, int row)>& cellText,
              const std::function<void(int column, int row)>& zeroCell) {
    double& value = c.Column == kLatitude.Column ? in.PtLat[row] : in.PtLon[row];
    value = TextToNumberStrict(cellText(c.Column, row), "Трасса, точка " + std::to_string(row) + ", " + c.Name);
    if (std::isnan(value) || value > c.High || value < c.Low) {
        value = 0;
        zeroCell(c.Column, row);
    }
}

}  // namespace

void TakeRouteCells(RouteInput& in, const std::function<std::string(int column, int row)>& cellText,
                    const std::function<void(int column, int row)>& zeroCell) {
    for (int r = 1; r <= RouteInput::MaxPoints; ++r) {
        TakeCell(in, kLatitude, r, cellText, zeroCell);
        TakeCell(in, kLongitude, r, cellText, zeroCell);
    }
}

bool TakeTypedRouteRow(RouteInput& in, int row, const std::function<std::string(int column, int row)>& cellText,
                       const std::function<void(int column, int row)>& zeroCell) {
    bool numbers = true;
    for (const CoordinateColumn& c : {kLatitude, kLongitude}) {
        try {
            TakeCell(in, c, row, cellText, zeroCell);
        } catch (const std::invalid_argument&) {
            numbers = false;
        }
    }
    return numbers;
}

int CountRoutePoints(const RouteInput& in) {
    for (int r = 1; r <= RouteInput::MaxPoints; ++r)
        if (in.PtLat[r] == 0) return r - 1;
    return RouteInput::MaxPoints;
}
