/*
 * Reads the route grid's latitude and longitude cells into RouteInput and checks them. TakeCell
 * parses one cell strictly; when the number lies outside its column's range, it zeroes both the
 * coordinate and, through zeroCell, the cell. TakeRouteCells reads all rows, TakeTypedRouteRow
 * reads one, and CountRoutePoints finds how many leading rows are in use.
 */
#include "pages/route/RoutePoints.h"

#include <stdexcept>
#include <string>

#include "geodata/GreatCircle.h"
#include "text/NumberText.h"

namespace {

struct CoordinateColumn {
    int Column;
    double Low, High;
    const char* Name;
    constexpr bool Holds(double value) const { return value >= Low && value <= High; }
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
    // Latitude 85 lies above 82, so it becomes 0 and cell (1, row) is zeroed.
    if (!c.Holds(value)) {
        value = 0;
        zeroCell(c.Column, row);
    }
}

}  // namespace

void TakeRouteCells(RouteInput& in, const std::function<std::string(int column, int row)>& cellText,
                    const std::function<void(int column, int row)>& zeroCell) {
    // The first text that is not a number throws out of the loop, leaving the rows before it
    // already taken.
    for (int r = 1; r <= RouteInput::MaxPoints; ++r) {
        TakeCell(in, kLatitude, r, cellText, zeroCell);
        TakeCell(in, kLongitude, r, cellText, zeroCell);
    }
}

bool TakeTypedRouteRow(RouteInput& in, int row, const std::function<std::string(int column, int row)>& cellText,
                       const std::function<void(int column, int row)>& zeroCell) {
    bool numbers = true;
    // Each column is tried even when the other fails to parse; false means at least one failed.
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
        if (in.PtLat[r] == 0 || !kLatitude.Holds(in.PtLat[r])) return r - 1;
    return RouteInput::MaxPoints;
}

std::vector<std::string> PointsAtFixedStation(const RouteInput& in) {
    std::vector<std::string> problems;
    for (int r = 1; r <= in.PointCount; ++r)
        if (GreatCircleDistance(in.PtLat[0], in.PtLon[0], in.PtLat[r], in.PtLon[r]) == 0)
            problems.push_back("Трасса, точка " + std::to_string(r) + ": совпадает со стационарной станцией");
    return problems;
}
