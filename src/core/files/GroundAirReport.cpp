/*
 * Builds the HTML lines of the ground-to-aircraft report from the stored inputs and results. The
 * lines are a head, a title, a date line, an optional chart picture, then a three-column table.
 * Small local row makers place each value under the ground column, the aircraft column or both
 * columns.
 */
#include "files/GroundAirReport.h"

#include "AppState.h"
#include "files/ReportRows.h"
#include "files/ReportText.h"
#include "text/NumberText.h"

std::string GroundAirReportName(const ClockReading& clock) { return "КаналЗС-ЛА_" + FileStamp(clock); }

std::vector<std::string> GroundAirReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& pictureName) {
    const GroundAirInput& in = state.AirIn;
    const GroundAirResult& res = state.AirRes;
    // Every number in the table goes through FormatGeneral, so all values share one number style.
    const auto g = [](double v) { return FormatGeneral(v); };
    // Both stations' value of one equipment field; the ground station first.
    const auto equipment = [&in](std::string_view caption, double StationParams::* field) {
        // EquipmentRow is given both stations and the member pointer, so one caption yields the
        // ground and the aircraft value of the same field.
        return EquipmentRow(caption, in.Ground, in.Air, field, 15, 1);
    };
    // A value of the ground station alone, of both together, of the aircraft alone.
    const auto ground = [&g](std::string_view caption, double v) { return ReportRow(caption, {g(v), ""}); };
    // A single cell with 2 passed to ReportRow, for a value that belongs to both stations at once;
    // it takes already formatted text, so polarization can be passed escaped.
    const auto both = [](std::string_view caption, std::string_view v) { return ReportRow(caption, {v}, 2); };
    const auto air = [&g](std::string_view caption, double v) { return ReportRow(caption, {"", g(v)}); };

    std::vector<std::string> lines = {
        ReportHead("Отчет о расчете канала ЗС-ЛА"),
        "<h4>Отчет о расчете канала ЗС-ЛА</h4>",
        ReportDateLine(clock),
    };
    // The picture line is added only when the chart matches these inputs, so a chart from other
    // inputs is never linked; otherwise pictureName goes unused.
    if (FlightChartCurrent(state)) lines.push_back(ReportPictureLine(pictureName, "запас на трассе полета"));
    // Polarization is the only text input, so it alone goes through HtmlXmlText. The last row puts
    // Pot12 under the ground column and Pot21 under the aircraft column.
    AppendLines(lines, {
        "<table border=\"1\"><tr><th>Исходные данные</th><th>ЗС</th><th>ЛА</th></tr>",
        ground("Широта", in.GroundLat),
        ground("Долгота", in.GroundLon),
        ground("Высота антенны, м", in.Ground.AntHeight),
        equipment("Частота, ГГц", &StationParams::Freq),
        equipment("Мощность передатчика, дБм", &StationParams::Power),
        equipment("Потери в тракте передатчика, дБ", &StationParams::TxLoss),
        equipment("Коэффициент усиления антенны передатчика, дБи", &StationParams::TxGain),
        equipment("Коэффициент усиления антенны приемника, дБи", &StationParams::RxGain),
        equipment("Потери в тракте приемника, дБ", &StationParams::RxLoss),
        equipment("Чувствительность приемника, дБм", &StationParams::Sens),
        both("Поляризация", HtmlXmlText(in.Polarization)),
        both("Доступностьканала", g(in.Availability)),
        both("Модуль коэффициента отражения", g(in.ReflMod)),
        both("Фаза коэффициента отражения, 2*Pi*", g(in.ReflPhase)),
        air("Азимут на ЛА, градусов", in.Azimuth),
        air("Угол взлета, градусов", in.ClimbAngle),
        air("Высота полета, м", in.FlightAlt),
        ReportRow("Потенциал канала, дБ", {g(res.Pot12), g(res.Pot21)}),
        "</table>",
    });
    return lines;
}
