/*
 * Formats the radio-link results as label texts. Three helpers each turn one value into text, and
 * LinkResultLabels reads LinkRes, LinkPath and LinkIn together to produce the page's labels in
 * write order. It only reads the state, so its texts are current only once a calculation has
 * filled LinkRes.
 */
#include "pages/radiolink/LinkLabels.h"

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "geodata/GreatCircle.h"
#include "text/NumberText.h"

std::string AzimuthText(double azimuth) {
    // Example: -pi/2 becomes 3 pi/2, which is written as 270.
    return FormatRounded(PositiveAzimuth(azimuth) * 180 / std::numbers::pi);
}

std::string IntrusionPercentText(double intrusion) { return FormatRounded(100 * intrusion); }

std::string IntrusionDistanceText(double length, double index, std::int32_t steps) {
    // The metre value is rounded with nearbyint, so it follows the current rounding mode. Example:
    // 12.5 km, index 37 and 100 steps give 4625 m, written as 4.625.
    const double metres = std::nearbyint(1000 * length * index / steps);
    return FormatGeneral(metres / 1000);
}

std::vector<LabelText> LinkResultLabels(const AppState& state, LabelOrder order) {
    const RadioLinkResult& r = state.LinkRes;
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    const auto fixed1 = [](double v) { return FormatFixed(v, 1); };

    std::vector<LabelText> labels = {
        {"Label30", FormatFixed(path.Length, 2)},
        {"Label31", AzimuthText(path.Az12)},
        {"Label32", AzimuthText(path.Az21)},
        {"Label170", FormatFixed(r.Elevation, 2)},
        {"Label171", FormatFixed(-r.Elevation, 2)},
        {"Label33", fixed1(r.Pot12)},
        {"Label34", fixed1(r.Pot21)},
        {"Label36", fixed1(r.Fsl12)},
        {"Label37", fixed1(r.Fsl21)},
        {"Label39", fixed1(r.Diff12)},
        {"Label40", fixed1(r.Diff21)},
        {"Label3", fixed1(r.Gas12)},
        {"Label11", fixed1(r.Gas21)},
        {"Label41", fixed1(r.Rain12)},
        {"Label42", fixed1(r.Rain21)},
        {"Label8", fixed1(r.Margin12)},
        {"Label9", fixed1(r.Margin21)},
    };
    // Received level = potential + receiver sensitivity - total loss, since the potential already
    // subtracts the sensitivity. Example: Pot12 140, St2.Sens -90 and Total12 120 give -70.0.
    const std::vector<LabelText> rssi = {{"Label10", fixed1(r.Pot12 + in.St2.Sens - r.Total12)},
                                         {"Label76", fixed1(r.Pot21 + in.St1.Sens - r.Total21)}};
    const std::vector<LabelText> totals = {{"Label48", fixed1(r.Total12)}, {"Label49", fixed1(r.Total21)}};
    const auto& first = order == LabelOrder::RssiThenTotals ? rssi : totals;
    const auto& second = order == LabelOrder::RssiThenTotals ? totals : rssi;
    labels.insert(labels.end(), first.begin(), first.end());
    labels.insert(labels.end(), second.begin(), second.end());
    // The percentages and the distance come from the values BuildClearance clamped, so a clear
    // zone shows 0 at 0 km. Only the f1 point gets a distance label.
    labels.push_back({"Label202", IntrusionPercentText(r.Fresnel1)});
    labels.push_back({"Label207", IntrusionPercentText(r.Fresnel2)});
    labels.push_back({"Label209", IntrusionDistanceText(path.Length, r.FresnelIdx1, path.N)});
    return labels;
}
