#include "files/RadioLinkReport.h"

#include <cmath>

#include "AppState.h"
#include "files/ReportNumbers.h"
#include "files/ReportText.h"
#include "text/NumberText.h"

namespace {

// "<tr><td>caption</td><td colspan="2">" + a + "</td><td colspan="2">" + b + "</td></tr>"
std::string StationsRow(const std::string& caption, const std::string& station1, const std::string& station2) {
    return "<tr><td>" + caption + "</td><td colspan=\"2\">" + station1 + "</td><td colspan=\"2\">" + station2 +
           "</td></tr>";
}

// A row with one cell across both stations.
std::string WideRow(const std::string& caption, const std::string& value) {
    return "<tr><td>" + caption + "</td><td colspan=\"4\">" + value + "</td></tr>";
}

template <class Format>
std::string EquipmentRow(const std::string& caption, const RadioLinkInput& in, double StationParams::* field,
                         Format format) {
    return StationsRow(caption, format(in.St1.*field), format(in.St2.*field));
}

// Distance from station 1 to the largest first-zone intrusion, in km to the metre.
std::string OverlapDistance(const PathProfile& path, const RadioLinkResult& res) {
    if (path.N == 0) return "0";  // no path yet
    const double metres = 1000 * path.Length * res.FresnelIdx1 / static_cast<double>(path.N);
    const double rounded = std::nearbyint(metres);
    return FormatGeneral((rounded == 0 ? 0.0 : rounded) / 1000);
}

}  // namespace

std::vector<std::string> RadioLinkReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& picturePath) {
    const RadioLinkInput& in = state.LinkIn;
    const RadioLinkResult& res = state.LinkRes;
    const PathProfile& path = state.LinkPath;
    const std::string name1 = HtmlXmlText(in.Name1), name2 = HtmlXmlText(in.Name2);
    const auto g = [](int precision) { return [precision](double v) { return FormatGeneral(v, precision); }; };

    return {
        "<h4>Отчет о расчете радиоканала \"" + name1 + " - " + name2 + "\"</h4>",
        ReportDateLine(clock),
        ReportPictureLine(picturePath),
        "<table border=\"1\"  width=\"909px\"><tr><th>Исходные данные</th><th colspan=\"2\">Станция 1</th>"
        "<th colspan=\"2\">Станция 2</th></tr>",
        StationsRow("Название станции", name1, name2),
        "<tr><td>Координаты</td><td>" + FormatGeneral(in.Lat1) + "</td><td>" + FormatGeneral(in.Lon1) + "</td><td>" +
            FormatGeneral(in.Lat2) + "</td><td>" + FormatGeneral(in.Lon2) + "</td></tr>",
        WideRow("Доступность канала", FormatGeneral(in.Availability) + " (среднее к-во потерянных минут / год: " +
                                          ReportLostMinutes(in.QTime) + " )"),
        WideRow("Поляризация", HtmlXmlText(in.Polarization)),
        WideRow("Наличие листвы", in.Season == 0 ? "есть" : "нет"),
        "<tr><th>Параметры оборудования</th><th colspan=\"2\"></th><th colspan=\"2\"></th></tr>",
        EquipmentRow("Частота, ГГц", in, &StationParams::Freq, g(8)),
        EquipmentRow("Мощность передатчика, дБм", in, &StationParams::Power, g(4)),
        EquipmentRow("Высота антенны, м", in, &StationParams::AntHeight, g(6)),
        EquipmentRow("Затухание кабеля ПРД, дБ", in, &StationParams::TxLoss, g(6)),
        EquipmentRow("КУ антенны ПРД, дБи", in, &StationParams::TxGain, g(4)),
        EquipmentRow("КУ антенны ПРМ, дБи", in, &StationParams::RxGain, g(4)),
        EquipmentRow("Затухание кабеля ПРМ, дБ", in, &StationParams::RxLoss, g(6)),
        EquipmentRow("Реальная чувствительность, дБм", in, &StationParams::Sens, g(6)),
        "<tr><th>Результаты расчета</th><th colspan=\"4\"></th></tr>",
        WideRow("Протяженность трассы, км", ReportThousandths(path.Length)),
        StationsRow("Азимут, градусов", ReportAzimuth(path.Az12), ReportAzimuth(path.Az21)),
        StationsRow("Угол места, градусов", ReportTenths(res.Elevation), ReportTenths(-res.Elevation)),
        StationsRow("Потенциал радиолинии, дБ", ReportTenths(res.Pot12), ReportTenths(res.Pot21)),
        StationsRow("Перекрытие зоны Френеля, %", ReportWhole(100 * res.Fresnel1), ReportWhole(100 * res.Fresnel2)),
        StationsRow("Расстояние до перекрытия, км", OverlapDistance(path, res), ""),
        StationsRow("Потери в свободном пространстве, дБ", ReportTenths(res.Fsl12), ReportTenths(res.Fsl21)),
        StationsRow("Дифракционные потери, дБ", ReportTenths(res.Diff12), ReportTenths(res.Diff21)),
        StationsRow("Потери в атмосфере, дБ", ReportTenths(res.Gas12), ReportTenths(res.Gas21)),
        StationsRow("Потери в дожде, дБ", ReportTenths(res.Rain12), ReportTenths(res.Rain21)),
        StationsRow("Суммарные потери, дБ", ReportTenths(res.Total12), ReportTenths(res.Total21)),
        StationsRow("Запас отношения сигнал/шум (запас на помехи), дБ", ReportTenths(res.Margin12),
                    ReportTenths(res.Margin21)),
        StationsRow("RSSI, дБ", ReportTenths(res.Pot12 + in.St2.Sens - res.Total12),
                    ReportTenths(res.Pot21 + in.St1.Sens - res.Total21)) +
            "</table>",
    };
}
