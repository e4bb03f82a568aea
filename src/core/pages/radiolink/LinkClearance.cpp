/*
 * Turns a link's geometry into its clearance picture and the chart drawn from it.
 * RadioLinkGeometry views the radio-link page's stations and path; MeasureClearance copies the
 * profile, adds the user's obstacles and derives for each point the bulge, ground, sight line,
 * both Fresnel radii and intrusions, then the largest intrusion at each frequency. BuildClearance
 * also stores those two maxima into LinkRes, clamped at zero. ClearanceChart and ClutterLines only
 * read a picture that MeasureClearance has already filled.
 */
#include "pages/radiolink/LinkClearance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AppState.h"

namespace {

// Only points 1..n-1 are scanned, so both ends are left out. A point must rise strictly above its
// predecessor and strictly beat the best so far, so a tie keeps the earlier point and NaN never
// wins. Example: u = {0, 0.2, 0.5, 0.5, 0.1} with n = 4 gives Value 0.5 at Index 2.
LargestIntrusion FindLargestIntrusion(const std::vector<double>& u, std::int32_t n) {
    LargestIntrusion largest;
    for (std::int32_t i = 1; i < n; ++i) {
        if (u[i - 1] < u[i] && u[i] > largest.Value) {
            largest.Value = u[i];
            largest.Index = i;
        }
    }
    return largest;
}

void StoreClamped(const LargestIntrusion& largest, double& value, double& index) {
    // A largest value below zero means the zone is clear at every point, so value and index both
    // become 0. The default -10000, left when no point rises, ends up as 0 as well.
    const bool clear = largest.Value < 0;
    value = clear ? 0 : largest.Value;
    index = clear ? 0 : largest.Index;
}

}  // namespace

std::vector<ChartPoint> ClutterLines(const LinkClearance& c, std::span<const double> clutter) {
    std::vector<ChartPoint> lines;
    // Taking the shorter length means a clutter array shorter than X truncates the line instead of
    // reading past its end.
    const std::size_t points = std::min(c.X.size(), clutter.size());
    const auto on = [&](std::size_t i) { return ChartPoint{c.X[i], c.Ground[i] + clutter[i]}; };
    // Example: clutter {0, 3, 3, 0} pushes points 0 and 1, then 2, then 3 followed by a break. A
    // stretch that runs to the last point gets no closing point and no break.
    for (std::size_t i = 0; i < points; ++i) {
        if (clutter[i] != 0) {
            if (i > 0 && clutter[i - 1] == 0) lines.push_back(on(i - 1));  // rises from the ground before
            lines.push_back(on(i));
        } else if (i > 0 && clutter[i - 1] != 0) {
            lines.push_back(on(i));  // comes down to the ground after
            lines.push_back(kLineBreak);
        }
    }
    return lines;
}

bool PathIsComplete(const PathProfile& path) {
    // Rejects an empty path before N + 1 is formed, so the size checks never compare against 1 for
    // N = 0.
    if (path.N < 1) return false;
    const std::size_t points = static_cast<std::size_t>(path.N) + 1;
    return path.PtLat.size() == points && path.PtLon.size() == points && path.Terrain.size() == points &&
           path.LandCover.size() == points && path.Vegetation.size() == points && path.Buildings.size() == points &&
           path.WaterMark.size() == points;
}

void ApplyObstacles(const ObstacleTable& obstacles, double step, std::vector<double>& terrain,
                    std::vector<double>& vegetation, std::vector<double>& buildings) {
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        const double start = obstacles.ObsStart[k], height = obstacles.ObsHeight[k];
        const double end = obstacles.ObsEnd[k], type = obstacles.ObsType[k];
        // A row whose fields sum to zero or less, or contain NaN, counts as empty.
        if (!(start + height + end + type > 0)) continue;
        // The type is compared exactly, so values such as 1.5 or 4 match no layer and the row is
        // skipped.
        std::vector<double>* target = type == 1 ? &vegetation : type == 2 ? &buildings : type == 3 ? &terrain : nullptr;
        if (target == nullptr) continue;
        for (std::size_t i = 0; i < target->size(); ++i) {
            const double x = static_cast<double>(i) * step;
            // Both bounds are inclusive, and the row applies to as many points as the target layer
            // holds.
            if (start <= x && x <= end) (*target)[i] += height;
        }
    }
}

LinkGeometry RadioLinkGeometry(const AppState& state) {
    const PathProfile& path = state.LinkPath;
    if (!PathIsComplete(path)) throw std::logic_error("Профиль трассы не построен");
    // The geometry holds references and spans into state, so state must outlive it and LinkPath
    // must not be rebuilt while it is in use.
    return {state.LinkIn.St1, state.LinkIn.St2, path.N,          path.Length,    path.Terrain,
            path.Vegetation,  path.Buildings,   path.WaterMark, state.Refr.Ae, &state.Obstacles};
}

LinkClearance MeasureClearance(const LinkGeometry& g, const ClearanceRules& rules) {
    const std::int32_t n = g.N;
    const double d = g.Length;
    const std::size_t points = static_cast<std::size_t>(n) + 1;
    // Only arrays shorter than N + 1 are rejected; extra values are ignored.
    if (n < 1 || g.Terrain.size() < points || g.Vegetation.size() < points || g.Buildings.size() < points ||
        g.WaterMark.size() < points)
        throw std::logic_error("Профиль трассы не построен");

    LinkClearance c;
    c.N = n;
    c.Length = d;
    const double step = d / n;
    // With Freq in GHz and d in km, Zone = k * sqrt(x (d - x)) is in metres. Example: f = 10 GHz,
    // d = 20 km, x = 10 km gives k ≈ 1.224 and a radius of ≈ 12.24 m.
    const double k1 = std::sqrt(299792458 / (g.St1.Freq * d)) / 1000;
    const double k2 = std::sqrt(299792458 / (g.St2.Freq * d)) / 1000;
    // Bulge = 1000 x (d - x) / (2 Ae) in metres. Example: d = 20 km, Ae = 8500 km, x = 10 km gives
    // ≈ 5.88 m. It is 0 at both ends.
    const double bulgeFactor = 1000 * d / (2 * g.Ae);

    // Obstacles are added to these copies, so the geometry's arrays stay unchanged.
    c.Terrain.assign(g.Terrain.begin(), g.Terrain.begin() + points);
    c.Vegetation.assign(g.Vegetation.begin(), g.Vegetation.begin() + points);
    c.Buildings.assign(g.Buildings.begin(), g.Buildings.begin() + points);
    if (g.Obstacles) ApplyObstacles(*g.Obstacles, step, c.Terrain, c.Vegetation, c.Buildings);

    // The line of sight joins the antenna tops over the plain end-point terrain.
    const double t0 = g.Terrain[0], tN = g.Terrain[n];
    const double sightStart = t0 + g.St1.AntHeight;
    const double slope = (tN + g.St2.AntHeight - t0 - g.St1.AntHeight) / d;

    for (auto* v : {&c.X, &c.Bulge, &c.Ground, &c.Sight, &c.Zone1, &c.Zone2, &c.Intrusion1, &c.Intrusion2})
        v->resize(points);
    for (std::size_t i = 0; i < points; ++i) {
        const double x = static_cast<double>(i) * step;
        c.X[i] = x;
        c.Sight[i] = sightStart + slope * x;
        double q = (d - x) * x;
        // q is 0 at the ends, and x = N * step can overshoot d by rounding, where sqrt of a
        // negative q would give NaN. The floor keeps the radius positive there.
        if (rules.FloorZoneRadius && q <= 0) q = 1e-9;
        c.Zone1[i] = k1 * std::sqrt(q);
        c.Zone2[i] = k2 * std::sqrt(q);
        c.Bulge[i] = (1 - x / d) * (bulgeFactor * x);
        c.Ground[i] = c.Terrain[i] + c.Bulge[i];

        const bool endPoint = i == 0 || i == points - 1;
        const double top = c.Ground[i] + c.Vegetation[i] + c.Buildings[i];
        // 0 means the top touches the lower zone edge, 0.5 the sight line and 1 the upper edge;
        // negative values lie below the zone. Example: a top 5 m under the lower edge with a 12.24
        // m radius gives -0.20. The ends are forced to 0, which avoids dividing by a zero radius.
        c.Intrusion1[i] = endPoint ? 0 : (top - (c.Sight[i] - c.Zone1[i])) / (2 * c.Zone1[i]);
        c.Intrusion2[i] = endPoint ? 0 : (top - (c.Sight[i] - c.Zone2[i])) / (2 * c.Zone2[i]);
    }

    c.Largest1 = FindLargestIntrusion(c.Intrusion1, n);
    c.Largest2 = FindLargestIntrusion(c.Intrusion2, n);
    return c;
}

LinkClearance BuildClearance(AppState& state, const ClearanceRules& rules) {
    LinkClearance c = MeasureClearance(RadioLinkGeometry(state), rules);
    RadioLinkResult& res = state.LinkRes;
    StoreClamped(c.Largest1, res.Fresnel1, res.FresnelIdx1);
    StoreClamped(c.Largest2, res.Fresnel2, res.FresnelIdx2);
    return c;
}

LinkChart ClearanceChart(const LinkGeometry& g, const LinkClearance& c, const ClearanceRules& rules) {
    // Indexed by the picture's point count, so `g` must be the geometry the picture was measured
    // from.
    const std::span<const double> water = g.WaterMark;
    const std::size_t points = c.X.size();

    LinkChart chart;
    auto& s = chart.Series;
    for (auto series : {hgtSeries, fh1Series, fh2Series, fl1Series, fl2Series}) s[series].reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        // Inside this loop `g` is the ground height and shadows the geometry. After the loop `g`
        // is the geometry again.
        const double x = c.X[i], g = c.Ground[i], l = c.Sight[i];
        s[hgtSeries].push_back({x, g});
        s[fh1Series].push_back({x, l - c.Zone1[i]});
        s[fh2Series].push_back({x, l + c.Zone1[i]});
        s[fl1Series].push_back({x, l - c.Zone2[i]});
        s[fl2Series].push_back({x, l + c.Zone2[i]});
    }
    s[hlcSeries] = ClutterLines(c, c.Vegetation);
    s[hblSeries] = ClutterLines(c, c.Buildings);
    for (std::size_t i = 0; i < points; ++i) {
        // Points with less than 0.01 m of water are left out of the water series.
        if (water[i] >= 0.01) s[hseSeries].push_back({c.X[i], (rules.WaterOnGround ? c.Ground[i] : c.Bulge[i]) + water[i]});
    }
    const double g0 = c.Ground.front(), gN = c.Ground.back();
    const double top1 = g0 + g.St1.AntHeight, top2 = gN + g.St2.AntHeight;
    // Each antenna is a vertical segment from the ground at its end to its top, and the line of
    // sight joins the two tops.
    s[h1antSeries] = {{0, g0}, {0, top1}};
    s[h2antSeries] = {{c.Length, gN}, {c.Length, top2}};
    s[hLOSSeries] = {{0, top1}, {c.Length, top2}};
    return chart;
}
