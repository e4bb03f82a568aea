/*
 * Builds the radio-link report page as lines of HTML: the head, the date, the profile picture,
 * then one table of inputs, equipment and results. Results come from CurrentLinkResults. When it
 * returns null, a default-constructed RadioLinkResult is read instead, and ResultCells writes
 * kNoResult into the result cells, so those default values never appear on the page.
 */
#include "files/RadioLinkReport.h"

#include <cmath>

#include "AppState.h"
#include "files/ReportNumbers.h"
#include "files/ReportRows.h"
#include "files/ReportText.h"
#include "text/NumberText.h"

namespace {

// Distance from station 1 to the largest first-zone intrusion, in km to the metre.
std::string OverlapDistance(const PathProfile& path, const RadioLinkResult& res) {
    // With no path points, the division below would be by zero.
    if (path.N == 0) return "0";  // no path yet
    // FresnelIdx1 is a point index along the path's N steps. For example, Length 10 km, N 3 and
    // index 1 give 10000 / 3 = 3333.33 m, which rounds to 3333 m and is written as 3.333.
    const double metres = 1000 * path.Length * res.FresnelIdx1 / static_cast<double>(path.N);
    const double rounded = std::nearbyint(metres);
    // nearbyint of a small negative value gives -0.0; this comparison turns it into 0.0, so no
    // "-0" is written.
    return FormatGeneral((rounded == 0 ? 0.0 : rounded) / 1000);
}

}  // namespace

std::vector<std::string> RadioLinkReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& pictureName) {
    const RadioLinkInput& in = state.LinkIn;
    const RadioLinkResult* current = CurrentLinkResults(state);
    const bool calculated = current != nullptr;
    const RadioLinkResult none;
    // res is always a valid reference, so the rows below can read it unconditionally.
    const RadioLinkResult& res = calculated ? *current : none;
    const PathProfile& path = state.LinkPath;
    const ResultCells result{calculated};
    // The names are escaped once and used in both the title and the station row.
    const std::string name1 = HtmlXmlText(in.Name1), name2 = HtmlXmlText(in.Name2);
    const std::string title = "Отчет о расчете радиоканала \"" + name1 + " - " + name2 + "\"";

    std::vector<std::string> lines = {
        ReportHead(title),
        "<h4>" + title + "</h4>",
        ReportDateLine(clock),
    };
    // The picture is linked only when results exist for these inputs.
    if (calculated) lines.push_back(ReportPictureLine(pictureName, "профиль трассы"));
    AppendLines(lines, {
        std::string(kStationsTableHead),
        StationsRow("Название станции", name1, name2),
        CoordinatesRow(in.Lat1, in.Lon1, in.Lat2, in.Lon2),
        WideRow("Доступность канала", FormatGeneral(in.Availability) + " (среднее к-во потерянных минут / год: " +
                                          ReportLostMinutes(in.QTime) + " )"),
        WideRow("Поляризация", HtmlXmlText(in.Polarization)),
        WideRow("Наличие листвы", in.Season == 0 ? "есть" : "нет"),
        "<tr><th>Параметры оборудования</th><th colspan=\"2\"></th><th colspan=\"2\"></th></tr>",
    });
    // A span of 2 fits the two columns per station of kStationsTableHead.
    AppendLines(lines, EquipmentRows(in.St1, in.St2, 2));
    // Station 2's elevation is the negation of station 1's. RSSI is potential plus the far
    // station's sensitivity minus the total loss: for example, 140 + (-80) - 120 = -60. "</table>"
    // is appended to the last row, which closes the table.
    AppendLines(lines, {
        "<tr><th>Результаты расчета</th><th colspan=\"4\"></th></tr>",
        WideRow("Протяженность трассы, км", result(ReportThousandths(path.Length))),
        StationsRow("Азимут, градусов", result(ReportAzimuth(path.Az12)), result(ReportAzimuth(path.Az21))),
        result.Tenths("Угол места, градусов", res.Elevation, -res.Elevation),
        result.Tenths("Потенциал радиолинии, дБ", res.Pot12, res.Pot21),
        StationsRow("Перекрытие зоны Френеля, %", result(ReportWhole(100 * res.Fresnel1)),
                    result(ReportWhole(100 * res.Fresnel2))),
        StationsRow("Расстояние до перекрытия, км", result(OverlapDistance(path, res)), ""),
        result.Tenths("Потери в свободном пространстве, дБ", res.Fsl12, res.Fsl21),
        result.Tenths("Дифракционные потери, дБ", res.Diff12, res.Diff21),
        result.Tenths("Потери в атмосфере, дБ", res.Gas12, res.Gas21),
        result.Tenths("Потери в дожде, дБ", res.Rain12, res.Rain21),
        result.Tenths("Суммарные потери, дБ", res.Total12, res.Total21),
        result.Tenths("Запас отношения сигнал/шум (запас на помехи), дБ", res.Margin12, res.Margin21),
        result.Tenths("RSSI, дБ", res.Pot12 + in.St2.Sens - res.Total12, res.Pot21 + in.St1.Sens - res.Total21) +
            "</table>",
    });
    return lines;
}
