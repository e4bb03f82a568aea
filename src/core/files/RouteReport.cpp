/*
 * Builds the route report as HTML lines, gives its default name and stages copies of the point
 * pictures the report links. RouteReportLines lays out the input table, the station's coordinates
 * and two result tables for points 1 to the count CountRoutePoints gives. RoutePointCurrent
 * decides both whether a row's results show and whether a picture is linked, and CopyRoutePictures
 * applies the same test, so every linked k.bmp is one that gets copied.
 */
#include "files/RouteReport.h"

#include "AppState.h"
#include "files/DefaultFileName.h"
#include "files/ReportFiles.h"
#include "files/ReportNumbers.h"
#include "files/ReportRows.h"
#include "files/ReportText.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"
#include "pages/route/RoutePoints.h"
#include "text/NumberText.h"

namespace fs = std::filesystem;

namespace {

// Heads both result tables, so it is copied into the lines twice; its colspan of 8 matches the
// eight columns of kColumnsHead.
constexpr std::string_view kResultsHead = "<br><table border=\"1\" ><tr><th colspan=\"8\">Результаты расчета</th></tr>";
constexpr std::string_view kColumnsHead =
    "<tr><td><b>№ точки</b></td><td><b>Широта</b></td><td><b>Долгота</b></td><td><b>Запас СС->МС, дБ</b></td>"
    "<td><b>Запас МС->СС, дБ</b></td><td><b>Дистанция, км</b></td><td><b>Перекрытие з. Френеля, %</b></td>"
    "<td><b>Расст. до перекрытия, км</b></td></tr>";

// The points the page shows, counted as the calculation counts them, whatever
// the last calculation or import left in PointCount.
int ReportedPoints(const RouteInput& in) { return CountRoutePoints(in); }

// The same name serves the report's link and the copy's source and target, so the link finds the
// copied file.
std::string PictureName(int k) { return std::to_string(k) + ".bmp"; }

// Point k with the results the route calculation stored for it, "---" in their
// cells when they were not calculated for this point and route.
std::string PointRow(const AppState& state, int k) {
    const RouteInput& in = state.RouteIn;
    const RouteResult& res = state.RouteRes;
    // Only the five result cells go through `result`; latitude and longitude are always shown,
    // even for a point that was not calculated.
    const ResultCells result{RoutePointCurrent(state, k)};
    const auto g = [](double v) { return FormatGeneral(v); };
    return ReportRow(std::to_string(k), {g(in.PtLat[k]), g(in.PtLon[k]), result(g(res.Margin12Pt[k])),
                                         result(g(res.Margin21Pt[k])), result(g(res.Dist[k])),
                                         result(g(res.Overlap[k])), result(g(res.OverlapDist[k]))});
}

}  // namespace

std::string RouteReportName(const AppState& state, const ClockReading& clock) {
    return StationPairName("КаналыТрассы", state.RouteIn.FixedName, state.RouteIn.MobileName, clock);
}

std::vector<std::string> RouteReportLines(const AppState& state, const ClockReading& clock,
                                          const std::string& pictureFolder) {
    const RouteInput& in = state.RouteIn;
    // Counted from the inputs, not from PointCount, so a count left by an import or a calculation
    // does not change how many rows appear.
    const int count = ReportedPoints(in);
    const std::string fixedName = HtmlXmlText(in.FixedName), mobileName = HtmlXmlText(in.MobileName);
    const std::string title = "Отчет о расчете радиоканала между " + fixedName + " - " + mobileName;

    std::vector<std::string> lines = {
        ReportHead(title),
        "<h4>" + title + "</h4>",
        ReportDateLine(clock),
        "<table border=\"1\"><tr><th>Исходные данные</th><th>Стационарная станция 1</th>"
        "<th>Мобильная станция 2</th></tr>",
        ReportRow("Название станции", {fixedName, mobileName}),
        ReportRow("Доступность канала", {FormatGeneral(in.Availability, 7) +
                                             " (среднее к-во потерянных минут / год: " + ReportLostMinutes(in.QTime) +
                                             " )"},
                  2),
        ReportRow("Поляризация", {HtmlXmlText(in.Polarization)}, 2),
        ReportRow("Наличие листвы", {in.Season == 0 ? "есть" : "нет"}, 2),
        "<tr><th>Параметры оборудования</th><th colspan=\"2\"></th></tr>",
    };
    AppendLines(lines, EquipmentRows(in.Fixed, in.Mobile, 1));
    // The stationary station is point 0, so its coordinates close the input table and the result
    // loops start at k = 1.
    AppendLines(lines, {
        ReportRow("Широта, град", {FormatGeneral(in.PtLat[0]), ""}),
        ReportRow("Долгота, град", {FormatGeneral(in.PtLon[0]), ""}) + "</table>",
        std::string(kResultsHead),
        std::string(kColumnsHead),
    });
    for (int k = 1; k <= count; ++k) {
        lines.push_back(PointRow(state, k));
        // This test is the one CopyRoutePictures uses, so the first table links no picture that
        // the save did not copy.
        if (RoutePointCurrent(state, k))
            lines.push_back("<tr><td colspan=\"8\">" +
                            ReportPictureLine(pictureFolder + "/" + PictureName(k),
                                              "профиль трассы до точки " + std::to_string(k)) +
                            "</td></tr>");
        // An empty row after each point, with its picture or without one, keeps the points apart
        // in the first table.
        lines.push_back("<tr><td colspan=\"8\"></td></tr>");
    }
    AppendLines(lines, {"</table>", std::string(kResultsHead), std::string(kColumnsHead)});
    // The second table repeats the same rows without pictures or spacer rows.
    for (int k = 1; k <= count; ++k) lines.push_back(PointRow(state, k));
    lines.push_back("</table>");
    return lines;
}

std::string CopyRoutePictures(const AppState& state, const fs::path& source, const fs::path& target,
                              StagedFiles& files) {
    fs::path folder;
    // Reused for every point so that each read refills one buffer instead of allocating another.
    std::string picture;  // one buffer for all of them
    for (int k = 1, count = ReportedPoints(state.RouteIn); k <= count; ++k)
        if (RoutePointCurrent(state, k)) {
            ReadWholeFileInto(source / PictureName(k), picture);
            // Each copy gives the same staging folder; when no point is current, `folder` stays
            // empty and the returned path carries no folder name.
            folder = files.AddPicture(target, PictureName(k), picture).parent_path();
        }
    return PathText(target.filename() / folder.filename());
}
