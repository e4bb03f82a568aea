#include "files/RouteKml.h"

#include <algorithm>
#include <stdexcept>

#include "pages/route/RouteInputRules.h"
#include "text/NumberText.h"

namespace {

constexpr std::string_view kTag = "<coordinates>";
constexpr std::size_t kQuoted = 40;  // bytes of a bad text quoted in the message

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The text as the message quotes it: at most kQuoted bytes, not cut inside a
// character, control characters shown as blanks.
std::string Quoted(std::string_view text) {
    std::string quote;
    if (text.size() > kQuoted) {
        std::size_t cut = kQuoted;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        quote = std::string(text.substr(0, cut)) + "…";
    } else {
        quote = text;
    }
    for (char& c : quote)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return "\"" + quote + "\"";
}

std::string PlacemarkName(int k) {
    return "метка " + std::to_string(k + 1) +
           (k == 0 ? " (стационарная станция)" : " (точка " + std::to_string(k) + " трассы)");
}

[[noreturn]] void Refuse(int k, const std::string& what) {
    throw std::invalid_argument("Файл KML, " + PlacemarkName(k) + ": " + what + ". Маршрут не изменен.");
}

// One coordinate of placemark k, tested against the range of the route page's field.
double Coordinate(int k, std::string_view text, bool found, const char* what, const char* edit) {
    const std::string name = what;
    const std::string_view number = Trimmed(text);
    if (!found) Refuse(k, name + " " + Quoted(number) + " обрывается в конце файла");
    double value = 0;
    try {
        value = TextToNumberStrict(number);
    } catch (const std::invalid_argument&) {
        Refuse(k, name + " " + Quoted(number) + " не является числом");
    }
    const FieldRange range = RouteFieldRuleOf(edit).Range;
    if (!range.Accepts(value))
        Refuse(k, name + " " + FormatGeneral(value) + " вне пределов от " + FormatGeneral(range.Low) + " до " +
                      FormatGeneral(range.High) + (range.HighIncluded ? "" : " (не включая)") + " градусов");
    return value;
}

}  // namespace

RouteKmlPoints ReadRouteKml(std::string_view bytes) {
    RouteKmlPoints points;
    points.FileCut = bytes.size() > kRouteKmlBuffer;
    const std::string_view buffer = bytes.substr(0, kRouteKmlBuffer);
    std::size_t i = buffer.find(kTag);
    for (; i != std::string_view::npos && i <= kRouteKmlLastStart; i = buffer.find(kTag, i + 1)) {
        if (static_cast<int>(points.Lat.size()) == kRouteKmlMaxPoints) break;
        const int k = static_cast<int>(points.Lat.size());
        const std::size_t lonStart = i + kTag.size();
        const std::size_t comma = buffer.find(',', lonStart);
        const std::string_view lonText = buffer.substr(lonStart, comma - lonStart);
        const double lon = Coordinate(k, lonText, comma != std::string_view::npos, "долгота", "Edit113");
        const std::size_t latStart = comma + 1;
        const std::size_t latEnd = buffer.find_first_of("<,", latStart);
        const std::string_view latText = buffer.substr(latStart, latEnd - latStart);
        const double lat = Coordinate(k, latText, latEnd != std::string_view::npos, "широта", "Edit112");
        points.Lat.push_back(lat);
        points.Lon.push_back(lon);
    }
    if (points.Lat.empty()) {
        const std::string where = i == std::string_view::npos
                                      ? "нет ни одного элемента <coordinates>"
                                      : "элементы <coordinates> начинаются только после 1 000 000-го байта и не читаются";
        throw std::invalid_argument("В файле KML " + where + ". Маршрут не изменен.");
    }
    points.MorePlacemarks = i != std::string_view::npos;
    return points;
}

std::optional<std::string> RouteKmlCutNotice(const RouteKmlPoints& points) {
    if (!points.MorePlacemarks && !points.FileCut) return std::nullopt;
    const int k = static_cast<int>(points.Lat.size());
    std::string notice = "Из файла KML взято меток: " + std::to_string(k) + " (стационарная станция";
    if (k > 1) notice += " и точки трассы 1 - " + std::to_string(k - 1);
    notice += ").";
    if (points.MorePlacemarks)
        notice += " Следующие метки пропущены: читаются не более 33 меток, начинающихся в первом 1 000 000 байт файла.";
    if (points.FileCut) notice += " Файл больше 10 000 000 байт: его продолжение не прочитано.";
    return notice;
}

void TakeRouteKml(RouteInput& in, const RouteKmlPoints& points) {
    const int k = static_cast<int>(points.Lat.size());
    for (int r = 0; r <= RouteInput::MaxPoints; ++r) {
        in.PtLat[r] = r < k ? points.Lat[r] : 0;
        in.PtLon[r] = r < k ? points.Lon[r] : 0;
    }
    in.PointCount = std::max(k - 1, 0);
}
