/*
 * Builds HTML table rows for the reports. Every row is produced by ReportRow; the other helpers
 * fix its span and number format. Values are inserted as they are, so callers must escape user
 * text first. ResultCells chooses, by its Calculated flag, between formatted values and kNoResult.
 */
#include "files/ReportRows.h"

#include "files/ReportNumbers.h"
#include "text/NumberText.h"

#include <iterator>

std::string ReportRow(std::string_view caption, std::initializer_list<std::string_view> values, int span) {
    // A span of 2 gives `<td colspan="2">`; a span of 1 or less gives a plain "<td>".
    const std::string open = span > 1 ? "<td colspan=\"" + std::to_string(span) + "\">" : "<td>";
    std::string row = "<tr><td>";
    row += caption;
    row += "</td>";
    for (std::string_view value : values) {
        row += open;
        row += value;
        row += "</td>";
    }
    return row + "</tr>";
}

std::string EquipmentRow(std::string_view caption, const StationParams& first, const StationParams& second,
                         double StationParams::* field, int digits, int span) {
    // The member pointer reads the same field from both stations.
    return ReportRow(caption, {FormatGeneral(first.*field, digits), FormatGeneral(second.*field, digits)}, span);
}

std::vector<std::string> EquipmentRows(const StationParams& first, const StationParams& second, int span) {
    const auto row = [&](std::string_view caption, double StationParams::* field, int digits) {
        return EquipmentRow(caption, first, second, field, digits, span);
    };
    // Each field has its own count of significant digits; for example, Freq is written with up to
    // 8.
    return {
        row("Частота, ГГц", &StationParams::Freq, 8),
        row("Мощность передатчика, дБм", &StationParams::Power, 4),
        row("Высота антенны, м", &StationParams::AntHeight, 6),
        row("Затухание кабеля ПРД, дБ", &StationParams::TxLoss, 6),
        row("КУ антенны ПРД, дБи", &StationParams::TxGain, 4),
        row("КУ антенны ПРМ, дБи", &StationParams::RxGain, 4),
        row("Затухание кабеля ПРМ, дБ", &StationParams::RxLoss, 6),
        row("Реальная чувствительность, дБм", &StationParams::Sens, 6),
    };
}

void AppendLines(std::vector<std::string>& lines, std::vector<std::string> more) {
    // The move iterators take the strings out of `more`, which is taken by value.
    lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::string StationsRow(std::string_view caption, std::string_view station1, std::string_view station2) {
    // Spans 2 and 4 fill the four data columns: two per station, or all four for one value.
    return ReportRow(caption, {station1, station2}, 2);
}

std::string WideRow(std::string_view caption, std::string_view value) { return ReportRow(caption, {value}, 4); }

std::string TenthsRow(std::string_view caption, double station1, double station2) {
    return StationsRow(caption, ReportTenths(station1), ReportTenths(station2));
}

// The text is built even when not calculated, and then discarded.
std::string ResultCells::operator()(std::string text) const { return Calculated ? text : std::string(kNoResult); }

std::string ResultCells::Tenths(std::string_view caption, double station1, double station2) const {
    return Calculated ? TenthsRow(caption, station1, station2) : StationsRow(caption, kNoResult, kNoResult);
}

std::string CoordinatesRow(double lat1, double lon1, double lat2, double lon2) {
    // With the default span of 1, the four coordinates fill one column each.
    return ReportRow("Координаты", {FormatGeneral(lat1), FormatGeneral(lon1), FormatGeneral(lat2), FormatGeneral(lon2)});
}
