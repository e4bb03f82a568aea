#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pages/StationParams.h"

// Table rows of the HTML reports.

// "<tr><td>caption</td>" and one cell per value, each spanning `span` columns
// ("<td colspan="2">" for a span above 1), then "</tr>".
std::string ReportRow(std::string_view caption, std::initializer_list<std::string_view> values, int span = 1);

// One equipment field of both stations, each as general text with `digits` significant digits.
std::string EquipmentRow(std::string_view caption, const StationParams& first, const StationParams& second,
                         double StationParams::* field, int digits, int span);

// The equipment rows of the radio-link and route reports: frequency, power, antenna
// height, TX cable loss, TX and RX gain, RX cable loss and sensitivity.
std::vector<std::string> EquipmentRows(const StationParams& first, const StationParams& second, int span);

// Appends `more` to `lines`.
void AppendLines(std::vector<std::string>& lines, std::vector<std::string> more);

// The two-station table of the radio-link and troposcatter reports: a caption
// column and two columns per station.
inline constexpr std::string_view kStationsTableHead =
    "<table border=\"1\"  width=\"909\"><tr><th>Исходные данные</th><th colspan=\"2\">Станция 1</th>"
    "<th colspan=\"2\">Станция 2</th></tr>";
// A value per station, a value across both, and both values in tenths.
std::string StationsRow(std::string_view caption, std::string_view station1, std::string_view station2);
std::string WideRow(std::string_view caption, std::string_view value);
std::string TenthsRow(std::string_view caption, double station1, double station2);

// What a result cell shows when the page holds no results for the inputs the
// report prints, as the page's result labels do before a calculation.
inline constexpr std::string_view kNoResult = "---";

// The result cells of a report: the values' texts when the page holds results
// for the inputs the report prints, otherwise kNoResult in each.
struct ResultCells {
    bool Calculated;

    std::string operator()(std::string text) const;
    // A result row in tenths, as TenthsRow.
    std::string Tenths(std::string_view caption, double station1, double station2) const;
};
// "Координаты": latitude and longitude of each station, one column each.
std::string CoordinatesRow(double lat1, double lon1, double lat2, double lon2);
