/*
 * Builds the HTML lines of the troposcatter report from AppState: the inputs come from TropoIn,
 * the results from CurrentTropoResults and TropoPath. When no current result exists, a
 * default-built TropoResult is read instead, so every row can still be built. ResultCells, given
 * the calculated flag, decides what the result cells show, and the picture line is added only when
 * there are results.
 */
#include "files/TropoReport.h"

#include "AppState.h"
#include "files/DefaultFileName.h"
#include "files/ReportNumbers.h"
#include "files/ReportRows.h"
#include "files/ReportText.h"
#include "text/NumberText.h"

std::string TropoReportName(const AppState& state, const ClockReading& clock) {
    return StationPairName("ТропоКанал", state.TropoIn.Name1, state.TropoIn.Name2, clock);
}

std::vector<std::string> TropoReportLines(const AppState& state, const ClockReading& clock,
                                          const std::string& pictureName) {
    const TropoInput& in = state.TropoIn;
    // Null when no calculation matches the current inputs; res then refers to the local `none`,
    // which lives until the function returns, so the reference stays valid.
    const TropoResult* current = CurrentTropoResults(state);
    const bool calculated = current != nullptr;
    const TropoResult none;
    const TropoResult& res = calculated ? *current : none;
    const PathProfile& path = state.TropoPath;
    // result(...) and result.Tenths wrap every result value, so with `calculated` false those
    // cells all show the same placeholder instead of the zeros of `none`.
    const ResultCells result{calculated};
    const std::string name1 = HtmlXmlText(in.Name1), name2 = HtmlXmlText(in.Name2);
    const std::string title = "Отчет о расчете канала тропосферной связи \"" + name1 + " - " + name2 + "\"";
    // Takes one StationParams member for both stations, so each equipment row needs only its
    // caption, field and digit count; Freq uses 8 digits, Power 4.
    const auto equipment = [&in](std::string_view caption, double StationParams::* field, int digits) {
        return EquipmentRow(caption, in.St1, in.St2, field, digits, 2);
    };
    // The dish diameters are not StationParams members, so they are formatted here with four
    // significant digits.
    const auto g4 = [](double v) { return FormatGeneral(v, 4); };

    std::vector<std::string> lines = {
        ReportHead(title),
        "<h4>" + title + "</h4>",
        ReportDateLine(clock),
    };
    // Without current results the picture would not belong to these inputs, so it is left out.
    if (calculated) lines.push_back(ReportPictureLine(pictureName, "профиль трассы"));
    // The gain and beam-width rows read the inputs' derived values directly and are not wrapped by
    // result, so they print even without a current calculation. RSSI is worked out here per
    // direction from the receiving end's sensitivity: for 1 to 2 it is Pot12 + St2.Sens - Total12.
    // The closing "</table>" is joined to the last row.
    AppendLines(lines, {
        std::string(kStationsTableHead),
        StationsRow("Название станции", name1, name2),
        CoordinatesRow(in.Lat1, in.Lon1, in.Lat2, in.Lon2),
        WideRow("Доступность канала", FormatGeneral(in.Availability, 7) + " (среднее к-во потерянных минут / год: " +
                                          ReportLostMinutes(in.QTime) + " )"),
        WideRow("Поляризация", HtmlXmlText(in.Polarization)),
        "<tr><th colspan=\"5\">Параметры оборудования</th></tr>",
        equipment("Частота, ГГц", &StationParams::Freq, 8),
        equipment("Мощность передатчика, дБм", &StationParams::Power, 4),
        equipment("Высота антенны, м", &StationParams::AntHeight, 6),
        equipment("Затухание кабеля ПРД, дБ", &StationParams::TxLoss, 6),
        StationsRow("Диаметр антенны ПРД, м", g4(in.TxDiam1), g4(in.TxDiam2)),
        StationsRow("Диаметр антенны ПРМ, м", g4(in.RxDiam1), g4(in.RxDiam2)),
        equipment("Затухание кабеля ПРМ, дБ", &StationParams::RxLoss, 6),
        equipment("Реальная чувствительность, дБм", &StationParams::Sens, 6),
        "<tr><th colspan=\"5\">Результаты расчета</th></tr>",
        WideRow("Протяженность трассы, км", result(ReportThousandths(path.Length))),
        StationsRow("Азимут, градусов", result(ReportAzimuth(path.Az12)), result(ReportAzimuth(path.Az21))),
        StationsRow("Угол места, градусов", result(ReportElevation(res.Elev1)), result(ReportElevation(res.Elev2))),
        StationsRow("Коэффициент усиления антенны ПРД, дБи", ReportWhole(in.St1.TxGain), ReportWhole(in.St2.TxGain)),
        StationsRow("Коэффициент усиления антенны ПРМ, дБи", ReportWhole(in.St1.RxGain), ReportWhole(in.St2.RxGain)),
        TenthsRow("Ширина ДН антенны ПРД, градусов", in.TxBeam1, in.TxBeam2),
        TenthsRow("Ширина ДН антенны ПРМ, градусов", in.RxBeam1, in.RxBeam2),
        result.Tenths("Потенциал радиолинии, дБ", res.Pot12, res.Pot21),
        result.Tenths("Потери в атмосферных газах, дБ", res.Gas12, res.Gas21),
        result.Tenths("Потери в дожде, дБ", res.Rain12, res.Rain21),
        result.Tenths("Потери в тропосфере, дБ", res.Tropo12, res.Tropo21),
        result.Tenths("Суммарные потери, дБ", res.Total12, res.Total21),
        result.Tenths("Запас отношения сигнал/шум (запас на помехи), дБ", res.Margin12, res.Margin21),
        result.Tenths("RSSI, дБ", res.Pot12 + in.St2.Sens - res.Total12, res.Pot21 + in.St1.Sens - res.Total21) +
            "</table>",
    });
    return lines;
}
