#include "files/CoverageKml.h"

#include "AppState.h"
#include "files/DefaultFileName.h"
#include "files/LineEnd.h"
#include "files/ReportText.h"
#include "text/NumberText.h"

namespace {

constexpr int kLast = MapGrids::Size - 1;

bool Covered(const MapGrids& grid, CoverageKmlKind kind, int x, int y) {
    if (!(grid.Margin[x][y] >= 0)) return false;
    return kind == CoverageKmlKind::Full || static_cast<int>(grid.LandCover[x][y]) > 7;
}

void Line(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

// "<name> (станция k)" point of a station.
std::string StationPlacemark(const std::string& name, int k, double lat, double lon) {
    return "<Placemark><name>" + HtmlXmlText(name) + " (станция " + std::to_string(k) + ")</name><Point><coordinates>" +
           FormatGeneral(lon) + "," + FormatGeneral(lat) + "</coordinates></Point></Placemark>";
}

}  // namespace

std::vector<std::pair<int, int>> ColumnSegments(const CoveredColumn& c) {
    std::vector<std::pair<int, int>> segments;
    int s = 0, e = 0;
    for (int y = 1; y <= kLast; ++y) {
        if ((c[y] && !c[y - 1]) || (y == 1 && c[1] && c[0])) s = y;
        if ((!c[y] && c[y - 1]) || y == kLast) e = y;
        if (s > 0 && e > 0 && e > s) {
            segments.emplace_back(s, e);
            s = e = 0;
        }
    }
    return segments;
}

std::string CoverageLineWidth(double zoom) { return FormatRounded(32 / zoom); }

std::string CoverageKmlText(const AppState& state, CoverageKmlKind kind) {
    const MapGrids& grid = state.MapGrid;
    const RadioLinkInput& in = state.LinkIn;
    std::string text;
    for (const char* line : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
                             "<Document>", "<Style id=\"LS0\">", "<LineStyle>", "<color>5533FFFF</color>"})
        Line(text, line);
    Line(text, "<width>" + CoverageLineWidth(grid.BuiltZoom) + "</width>");
    Line(text, "</LineStyle></Style>");
    // The line between the stations in the look a map program gives a line without a style.
    Line(text, "<Style id=\"LS\"><LineStyle><color>ffffffff</color><width>1</width></LineStyle></Style>");
    Line(text, StationPlacemark(in.Name1, 1, in.Lat1, in.Lon1));
    Line(text, StationPlacemark(in.Name2, 2, in.Lat2, in.Lon2));
    // Each coordinate tuple "lon,lat"; the two tuples of a line on lines of their own.
    Line(text, "<Placemark><styleUrl>#LS</styleUrl><LineString><coordinates>" + FormatGeneral(in.Lon1) + "," +
                   FormatGeneral(in.Lat1));
    Line(text, FormatGeneral(in.Lon2) + "," + FormatGeneral(in.Lat2) + "</coordinates></LineString></Placemark>");

    // The runs of every column first, so that the text is made in one piece.
    std::vector<std::vector<std::pair<int, int>>> columns(MapGrids::Size);
    std::size_t segments = 0;
    CoveredColumn covered;
    for (int x = 0; x <= kLast; ++x) {
        for (int y = 0; y <= kLast; ++y) covered[y] = Covered(grid, kind, x, y);
        columns[x] = ColumnSegments(covered);
        segments += columns[x].size();
    }
    constexpr std::size_t kSegmentBytes = 200;  // more than two lines of a segment take
    text.reserve(text.size() + segments * kSegmentBytes + 64);

    std::array<std::string, MapGrids::Size> rowLat;  // each row's latitude text, made once
    for (int y = 0; y <= kLast; ++y) rowLat[y] = FormatGeneral(grid.RowLat[y]);
    for (int x = 0; x <= kLast; ++x) {
        for (const auto& [s, e] : columns[x]) {
            // Drawn along the ground: a segment runs up to some 23 km over the hills.
            text += "<Placemark><styleUrl>#LS0</styleUrl><LineString><tessellate>1</tessellate><coordinates>";
            text += FormatGeneral(grid.CellLon[s][x]);
            text += ',';
            text += rowLat[s];
            text += kLineEnd;
            text += FormatGeneral(grid.CellLon[e][x]);
            text += ',';
            text += rowLat[e];
            text += "</coordinates></LineString></Placemark>";
            text += kLineEnd;
        }
    }
    Line(text, "</Document>");
    Line(text, "</kml>");
    return text;
}

std::string CoverageKmlName(const AppState& state, CoverageKmlKind kind, const ClockReading& clock) {
    const char* prefix = kind == CoverageKmlKind::Full ? "Полное покрытие-" : "ПокрытиеБезВодыЛеса-";
    return prefix + FileNamePart(state.LinkIn.Name1) + "_" + FileStamp(clock) + ".kml";
}
