#include "files/RouteKml.h"

#include <algorithm>
#include <stdexcept>

#include "files/KmzKml.h"
#include "files/RouteKmlHolders.h"
#include "files/WholeFile.h"
#include "pages/route/RouteInputRules.h"
#include "text/AsciiCase.h"
#include "text/NumberText.h"
#include "text/XmlText.h"

namespace {

constexpr std::string_view kTag = "<coordinates>";
constexpr std::string_view kPrefixedTag = "<kml:coordinates>";
constexpr std::string_view kTrackTag = "<gx:Track";
constexpr std::string_view kNetworkLinkTag = "<NetworkLink";
constexpr std::string_view kNetworkLinkEnd = "</NetworkLink>";
constexpr std::string_view kHrefTag = "<href>";
constexpr std::string_view kHrefEnd = "</href>";
// A KMZ file is a zip archive holding the KML as doc.kml; a zip archive starts so.
constexpr std::string_view kZipStart{"PK\x03\x04", 4};
constexpr std::size_t kQuoted = 40;     // bytes of a bad text quoted in the message
constexpr std::size_t kFileName = 255;  // bytes of a file's name the message shows
constexpr std::string_view kSpaces = " \t\r\n";

bool IsSpace(char c) { return kSpaces.find(c) != std::string_view::npos; }

// A file saved as UTF-16: a byte-order mark, or a zero byte beside its first "<".
bool IsUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    const std::size_t lt = bytes.substr(0, 1000).find('<');
    return lt != std::string_view::npos && ((lt > 0 && bytes[lt - 1] == '\0') || bytes.substr(lt + 1, 1) == std::string_view("\0", 1));
}

// The bytes with every comment "<!-- … -->" (an unclosed one up to the end) made blanks,
// so that what a comment holds is never taken and every other byte keeps its position.
std::string WithoutComments(std::string_view bytes) {
    std::string text(bytes);
    for (std::size_t open = text.find("<!--"); open != std::string::npos; open = text.find("<!--", open)) {
        const std::size_t close = text.find("-->", open + 4);
        const std::size_t end = close == std::string::npos ? text.size() : close + 3;
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(open), text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        open = end;
    }
    return text;
}

// The first `tag` at or after `from` that one of the characters of `followedBy`
// follows (any one when it is empty), or npos.
std::size_t FindTag(std::string_view text, std::string_view tag, std::string_view followedBy, std::size_t from) {
    for (std::size_t at = text.find(tag, from); at != std::string_view::npos; at = text.find(tag, at + 1)) {
        const std::string_view next = text.substr(at + tag.size(), 1);
        if (followedBy.empty() || (!next.empty() && followedBy.find(next.front()) != std::string_view::npos))
            return at;
    }
    return std::string_view::npos;
}

std::size_t Occurrences(std::string_view text, std::string_view tag, std::string_view followedBy) {
    std::size_t count = 0;
    for (std::size_t at = FindTag(text, tag, followedBy, 0); at != std::string_view::npos;
         at = FindTag(text, tag, followedBy, at + 1))
        ++count;
    return count;
}

// Whether the reader takes a point from a file that starts with these bytes: a
// "<coordinates>" outside comments that starts where the reader looks for one.
constexpr std::size_t kCoordinatesHead = kRouteKmlLastStart + kTag.size();
bool HoldsCoordinates(std::string_view bytes) {
    return WithoutComments(bytes.substr(0, kCoordinatesHead)).find(kTag) <= kRouteKmlLastStart;
}

// The tuples of a coordinates element's text: runs separated by blanks or line
// ends, where blanks beside a "," belong to the tuple ("37.61 , 55.75" is one).
int TupleCount(std::string_view content) {
    int tuples = 0;
    bool joinsNext = false;  // the last run ended with ","
    for (std::size_t i = content.find_first_not_of(kSpaces); i != std::string_view::npos;
         i = content.find_first_not_of(kSpaces, i)) {
        const std::size_t end = std::min(content.find_first_of(kSpaces, i), content.size());
        const std::string_view run = content.substr(i, end - i);
        if (tuples == 0 || (!joinsNext && run.front() != ',')) ++tuples;
        joinsNext = run.back() == ',';
        i = end;
    }
    return tuples;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A name that is no address on the network: a path, or a "file://" address,
// where "http://…" and every other scheme (two or more letters, digits, "+",
// "-" or "." before "://") name places on the network.
bool IsLocalFile(std::string_view name) {
    constexpr std::string_view kSchemeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.";
    const std::string_view scheme = name.substr(0, name.find("://"));
    const bool isScheme = scheme.size() > 1 && scheme.size() < name.size() &&
                          scheme.find_first_not_of(kSchemeCharacters) == std::string_view::npos;
    return !isScheme || (scheme.size() == 4 && EndsWithCaseless(scheme, "file"));
}

// The first local file that the <href> of a <NetworkLink> names (its text
// decoded and trimmed), or nothing. Each byte is looked at a bounded number of times.
std::optional<std::string> NetworkLinkFile(std::string_view text) {
    constexpr std::string_view kAfterName = "> \t\r\n";
    std::size_t open = FindTag(text, kNetworkLinkTag, kAfterName, 0), close = text.find(kNetworkLinkEnd);
    bool inside = false;
    for (std::size_t href = text.find(kHrefTag); href != std::string_view::npos; href = text.find(kHrefTag, href)) {
        // The link elements that open and close before the href say whether it lies in one.
        while (std::min(open, close) < href) {
            if (open < close) {
                inside = true;
                open = FindTag(text, kNetworkLinkTag, kAfterName, open + 1);
            } else {
                inside = false;
                close = text.find(kNetworkLinkEnd, close + 1);
            }
        }
        const std::size_t start = href + kHrefTag.size();
        const std::size_t end = text.find(kHrefEnd, start);
        if (end == std::string_view::npos) break;
        if (inside) {
            const std::string content = XmlCharacterData(text.substr(start, end - start));
            const std::string_view name = Trimmed(content);
            if (!name.empty() && IsLocalFile(name)) return std::string(name);
        }
        href = end;
    }
    return std::nullopt;
}

// The text as a message shows it: at most `limit` bytes, not cut inside a
// character, control characters shown as blanks.
std::string Shown(std::string_view text, std::size_t limit = kQuoted) {
    std::string quote;
    if (text.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        quote = std::string(text.substr(0, cut)) + "…";
    } else {
        quote = text;
    }
    for (char& c : quote)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return quote;
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

std::string PlacemarkName(int k) {
    return "метка " + std::to_string(k + 1) +
           (k == 0 ? " (стационарная станция)" : " (точка " + std::to_string(k) + " трассы)");
}

[[noreturn]] void Refuse(int k, const std::string& what) {
    throw std::invalid_argument("Файл KML, " + PlacemarkName(k) + ": " + what + ". Маршрут не изменен.");
}

// The holder of a placemark for the message: "линии «Имя»", "метки 3".
std::string HolderText(const RouteKmlLine& holder, int k) {
    const std::string_view name = Trimmed(holder.Name);
    std::string text = holder.Line ? "линии" : "метки";
    return text + (name.empty() ? " " + std::to_string(k + 1) : " «" + Shown(name) + "»");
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

// The refusal of a KMZ archive: the .kml inside to open, the first that holds
// coordinates, else the one a KMZ is read by, when the archive holds it.
[[noreturn]] void RefuseKmz(const std::filesystem::path& file) {
    const std::optional<KmzKmls> kmls = KmlsInKmz(file, kCoordinatesHead, kRouteKmlBuffer, HoldsCoordinates);
    if (!kmls)
        throw std::invalid_argument("Файл не прочитан: это архив KMZ, а не файл KML, и заглянуть в архив не удалось: "
                                    "он поврежден или обрезан. Маршрут не изменен.");
    std::string advice = kmls->HasDocKml ? "doc.kml из него" : "KML из него";
    if (kmls->Holding) advice = Shown(*kmls->Holding, kFileName) + " из него: в нем есть элементы <coordinates>";
    throw std::invalid_argument("Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и "
                                "откройте файл " + advice + ". Маршрут не изменен.");
}

}  // namespace

std::optional<RouteKmlPoints> ReadRouteKmlFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file, kRouteKmlBuffer + 1);
    if (!bytes) return std::nullopt;
    if (bytes->starts_with(kZipStart)) RefuseKmz(file);
    return ReadRouteKml(*bytes);
}

RouteKmlPoints ReadRouteKml(std::string_view bytes) {
    if (IsUtf16(bytes))
        throw std::invalid_argument("Файл KML не прочитан: файл в кодировке UTF-16, сохраните его в UTF-8. Маршрут не изменен.");
    RouteKmlPoints points;
    points.FileCut = bytes.size() > kRouteKmlBuffer;
    const std::string text = WithoutComments(bytes.substr(0, kRouteKmlBuffer));
    const std::string_view buffer = text;
    points.Tracks = static_cast<int>(Occurrences(buffer, kTrackTag, "> \t\r\n"));
    points.PrefixedElements = static_cast<int>(Occurrences(buffer, kPrefixedTag, ""));
    RouteKmlHolders holders(buffer);
    std::size_t i = buffer.find(kTag);
    for (; i != std::string_view::npos && i <= kRouteKmlLastStart; i = buffer.find(kTag, i + 1)) {
        if (static_cast<int>(points.Lat.size()) == kRouteKmlMaxPoints) break;
        const int k = static_cast<int>(points.Lat.size());
        const std::size_t lonStart = i + kTag.size();
        const std::size_t comma = buffer.find(',', lonStart);
        const std::string_view lonText = buffer.substr(lonStart, comma - lonStart);
        const double lon = Coordinate(k, lonText, comma != std::string_view::npos, "долгота", "Edit113");
        // The latitude ends where its tuple does: at a "<", a "," or a blank after it.
        const std::size_t latStart = std::min(buffer.find_first_not_of(kSpaces, comma + 1), buffer.size());
        const std::size_t latEnd = buffer.find_first_of("<, \t\r\n", latStart);
        const std::string_view latText = buffer.substr(latStart, latEnd - latStart);
        const double lat = Coordinate(k, latText, latEnd != std::string_view::npos, "широта", "Edit112");
        points.Lat.push_back(lat);
        points.Lon.push_back(lon);
        const std::size_t contentEnd = std::min(buffer.find('<', lonStart), buffer.size());
        if (const int tuples = TupleCount(buffer.substr(lonStart, contentEnd - lonStart)); tuples > 1) {
            RouteKmlLine line = holders.At(i);
            line.Placemark = k;
            line.Tuples = tuples;
            points.Lines.push_back(std::move(line));
        }
    }
    if (points.Lat.empty()) {
        std::string where = "элементы <coordinates> начинаются только после 1 000 000-го байта и не читаются";
        if (i == std::string_view::npos) {
            where = "нет ни одного элемента <coordinates>";
            const std::optional<std::string> linked = NetworkLinkFile(buffer);
            if (points.PrefixedElements > 0)
                where += ": теги записаны с префиксом kml: (<kml:coordinates>), а читаются только теги без него; "
                         "сохраните файл без префикса";
            else if (linked)
                where += ", он только ссылается на " + Shown(*linked, kFileName) + ": откройте этот файл";
            else if (points.Tracks > 0)
                where += ": маршрут записан треком gx:Track, точки которого не читаются";
        }
        throw std::invalid_argument("В файле KML " + where + ". Маршрут не изменен.");
    }
    points.MorePlacemarks = i != std::string_view::npos;
    return points;
}

std::optional<std::string> RouteKmlCutNotice(const RouteKmlPoints& points) {
    if (!points.MorePlacemarks && !points.FileCut && points.Lines.empty() && points.Tracks == 0 &&
        points.PrefixedElements == 0)
        return std::nullopt;
    const int k = static_cast<int>(points.Lat.size());
    std::string notice = "Из файла KML взято меток: " + std::to_string(k) + " (стационарная станция";
    if (k > 1) notice += " и точки трассы 1 - " + std::to_string(k - 1);
    notice += ").";
    for (const RouteKmlLine& line : points.Lines)
        notice += " Из " + HolderText(line, line.Placemark) + " взята только первая точка из " +
                  std::to_string(line.Tuples) + ".";
    if (points.Tracks > 0)
        notice += " Треки gx:Track не прочитаны (" + std::to_string(points.Tracks) +
                  "): читаются только точки элементов <coordinates>.";
    if (points.PrefixedElements > 0)
        notice += " Элементы <kml:coordinates> не прочитаны (" + std::to_string(points.PrefixedElements) +
                  "): читаются только элементы <coordinates> без префикса.";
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
