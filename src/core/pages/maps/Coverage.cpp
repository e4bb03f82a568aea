#include "pages/maps/Coverage.h"

#include <array>
#include <cmath>

#include "AppState.h"
#include "models/DeltaBullington.h"
#include "models/RadioBasics.h"
#include "pages/maps/MapsFit.h"
#include "pages/maps/ParallelColumns.h"

namespace {

constexpr int kCentre = 300;
// The farthest cell lies ceil(sqrt(2) x 300) = 425 cells from the centre.
constexpr int kMaxSteps = 425;

using Profile = std::array<double, kMaxSteps + 1>;

// Straight ray from the centre to a cell, in cells and km.
struct Ray {
    double cells;    // D
    std::int32_t n;  // profile steps
    double step;     // s, cells
    double ux, uy;
    double km;  // d

    Ray(int x, int y, double zoom) {
        const double dx = x - kCentre, dy = y - kCentre;
        cells = std::sqrt(dx * dx + dy * dy);
        n = static_cast<std::int32_t>(std::ceil(cells));
        step = cells / n;
        ux = dx / cells;
        uy = dy / cells;
        km = cells / (6 * zoom);
    }
    // Grid coordinate of interior point k, rounded half to even.
    int Column(std::int32_t k) const { return static_cast<int>(std::lrint(kCentre + k * step * ux)); }
    int Row(std::int32_t k) const { return static_cast<int>(std::lrint(kCentre + k * step * uy)); }
};

// Centre and target ground heights at the ends, effective heights between.
void FillProfile(const MapGrids& grid, const Ray& ray, int x, int y, Profile& profile) {
    profile[0] = grid.Heights[kCentre][kCentre];
    profile[ray.n] = grid.Heights[x][y];
    for (std::int32_t k = 1; k < ray.n; ++k) profile[k] = grid.EffHeights[ray.Column(k)][ray.Row(k)];
}

// Earth bulge over the interior points for the median effective radius ae (km).
void AddBulge(const Ray& ray, double ae, Profile& profile) {
    for (std::int32_t k = 1; k < ray.n; ++k) {
        const double dk = k * ray.km / ray.n;
        profile[k] += dk * (ray.km - dk) * 1000 / (2 * ae);
    }
}

void AddGasRain(const CoverRun& run, double d, CoverCell& cell) {
    if (!run.GasRain) return;
    cell.Gas = run.GammaGas * d;
    cell.Rain = run.GammaRain * d / (d / run.RainDist + 1);
}

CoverCell DiffractionCell(const AppState& state, const CoverRun& run, const Ray& ray, const Profile& profile) {
    CoverCell cell;
    const double d = ray.km;
    cell.Fsl = FreeSpaceLoss(run.Freq, d);
    const RefrParams& refr = state.Refr;
    const DeltaBullingtonResult diff = DeltaBullingtonLand({refr.Ae, refr.Cp, refr.Ap}, state.LinkIn.Polarization, d,
                                                           run.Freq, run.Hts, run.Hrs, ray.n, profile);
    cell.Diff = diff.Loss;
    cell.HorizonAngle = diff.HorizonAngle;
    AddGasRain(run, ray.km, cell);
    cell.Margin = (run.Pot - cell.Fsl) - (cell.Diff + cell.Gas + cell.Rain);
    return cell;
}

// Largest intrusion of the profile into the first Fresnel zone of the straight
// line between the antennas: 0 at the zone's lower edge, 1 at its upper edge.
double FresnelIntrusion(const CoverRun& run, const Ray& ray, const Profile& profile) {
    const double d = ray.km;
    const double h0 = profile[0];
    const double a0 = h0 + run.Hts;
    const double slope = (profile[ray.n] + run.Hrs - h0 - run.Hts) / d;
    const double radiusScale = std::sqrt(299792458 / (run.Freq * d)) / 1000;
    double largest = 0;  // u at both ends
    for (std::int32_t k = 1; k < ray.n; ++k) {
        const double dk = k * d / ray.n;
        const double los = slope * dk + a0;
        const double q = (d - dk) * dk;
        const double radius = q < 0 ? 0.0 : std::sqrt(q) * radiusScale;
        double u = (profile[k] - (los - radius)) / (2 * radius);
        if (u < 0) u = 0;
        if (u > largest) largest = u;
    }
    return largest;
}

CoverCell FresnelCell(const CoverRun& run, const Ray& ray, const Profile& profile) {
    CoverCell cell;
    const double u = FresnelIntrusion(run, ray, profile);
    cell.Fsl = FreeSpaceLoss(run.Freq, ray.km);
    AddGasRain(run, ray.km, cell);
    cell.Diff = u <= 1 ? 50 * u * u : 50 * std::sqrt(u);
    cell.Margin = run.Pot - cell.Fsl - cell.Gas - cell.Rain - cell.Diff;
    return cell;
}

CoverCell ComputeCell(const AppState& state, const CoverRun& run, int x, int y, Profile& profile) {
    const Ray ray(x, y, state.MapGrid.BuiltZoom);
    FillProfile(state.MapGrid, ray, x, y, profile);
    if (!run.Fresnel) return DiffractionCell(state, run, ray, profile);
    AddBulge(ray, state.Refr.Ae, profile);
    return FresnelCell(run, ray, profile);
}

}  // namespace

CoverCell CoverMarginOfCell(const AppState& state, const CoverRun& run, int x, int y) {
    Profile profile;
    return ComputeCell(state, run, x, y, profile);
}

void CoverMargins(AppState& state, const CoverRun& run, unsigned threads, const std::function<void(int)>& columnDone) {
    constexpr int last = MapGrids::Size - 1;
    // Columns are handed out in quarters, top to bottom: the columns at the
    // edges, which come last, are the heaviest, and the threads that finish
    // early share their last quarters instead of waiting for one thread.
    constexpr int kPieces = 4;
    const auto firstRow = [](int piece) { return piece * MapGrids::Size / kPieces; };
    MapGrids& grid = state.MapGrid;
    grid.MarginValid = false;
    grid.Margin[kCentre][kCentre] = run.Pot;
    CoverCell lastCell;
    const AppState& shared = state;
    ForEachColumn(
        MapGrids::Size * kPieces, threads,
        [&](int piece) {
            const int x = piece / kPieces;
            Profile profile;
            for (int y = firstRow(piece % kPieces); y < firstRow(piece % kPieces + 1); ++y) {
                if (x == kCentre && y == kCentre) continue;
                const CoverCell cell = ComputeCell(shared, run, x, y, profile);
                grid.Margin[x][y] = cell.Margin;
                if (x == last && y == last) lastCell = cell;
            }
        },
        [&](int piece) {
            if (piece % kPieces == kPieces - 1) columnDone(piece / kPieces);
        });
    grid.MarginValid = true;
    grid.MarginFor = CoverInputsOf(state.LinkIn);
    if (!run.Fresnel) {
        state.HorizonAngle = lastCell.HorizonAngle;
        return;
    }
    RadioLinkResult& res = state.LinkRes;
    const bool transmit = run.Direction == CoverDirection::Transmit;
    (transmit ? res.Fsl12 : res.Fsl21) = lastCell.Fsl;
    (transmit ? res.Gas12 : res.Gas21) = lastCell.Gas;
    (transmit ? res.Rain12 : res.Rain21) = lastCell.Rain;
    (transmit ? res.Diff12 : res.Diff21) = lastCell.Diff;
}
