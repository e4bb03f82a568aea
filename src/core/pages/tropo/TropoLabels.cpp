/*
 * Formats the troposcatter results, the path length and azimuths, and the derived dish gains and
 * beam widths into label texts. Each text is paired with the name of its label in the page's
 * result group.
 */
#include "pages/tropo/TropoLabels.h"

#include <cmath>
#include <numbers>

#include "AppState.h"
#include "pages/radiolink/LinkLabels.h"
#include "text/NumberText.h"

// std::nearbyint uses the current rounding mode, halves to even by default: 2.25 gives 22.5, then
// 22, then 2.2.
std::string TenthsText(double value) { return FormatGeneral(std::nearbyint(10 * value) / 10); }

std::vector<LabelText> TropoResultLabels(const AppState& state) {
    const TropoResult& r = state.TropoRes;
    const TropoInput& in = state.TropoIn;
    const PathProfile& path = state.TropoPath;
    // Elevations are stored in mrad, and degrees = mrad · 180 / π / 1000: 17.45 mrad gives
    // 0.9998°, shown as "1".
    const auto degrees = [](double mrad) { return TenthsText(mrad * 180 / std::numbers::pi / 1000); };
    const auto fixed1 = [](double v) { return FormatFixed(v, 1); };
    // Label174 and Label215 add the receiving station's sensitivity to the potential before taking
    // off the total loss. Direction 12 therefore uses station 2's Sens, and direction 21 uses
    // station 1's.
    return {
        {"Label118", FormatFixed(path.Length, 2)},
        {"Label120", AzimuthText(path.Az12)},
        {"Label122", AzimuthText(path.Az21)},
        {"Label144", degrees(r.Elev1)},
        {"Label145", degrees(r.Elev2)},
        {"Label161", FormatRounded(in.St1.TxGain)},
        {"Label165", FormatRounded(in.St2.TxGain)},
        {"Label162", FormatRounded(in.St1.RxGain)},
        {"Label166", FormatRounded(in.St2.RxGain)},
        {"Label163", TenthsText(in.TxBeam1)},
        {"Label167", TenthsText(in.TxBeam2)},
        {"Label164", TenthsText(in.RxBeam1)},
        {"Label168", TenthsText(in.RxBeam2)},
        {"Label125", fixed1(r.Pot12)},
        {"Label130", fixed1(r.Pot21)},
        {"Label135", TenthsText(r.Gas12)},
        {"Label136", TenthsText(r.Gas21)},
        {"Label138", TenthsText(r.Rain12)},
        {"Label139", TenthsText(r.Rain21)},
        {"Label127", TenthsText(r.Tropo12)},
        {"Label131", TenthsText(r.Tropo21)},
        {"Label141", TenthsText(r.Total12)},
        {"Label142", TenthsText(r.Total21)},
        {"Label132", TenthsText(r.Margin12)},
        {"Label129", TenthsText(r.Margin21)},
        {"Label174", TenthsText(r.Pot12 + in.St2.Sens - r.Total12)},
        {"Label215", TenthsText(r.Pot21 + in.St1.Sens - r.Total21)},
    };
}
