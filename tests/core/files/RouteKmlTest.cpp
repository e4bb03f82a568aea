#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "files/RouteKml.h"
#include "pages/route/RouteInput.h"

namespace {

std::string Placemark(const std::string& coordinates) {
    return "<Placemark><name>x</name><Point><coordinates>" + coordinates + "</coordinates></Point></Placemark>\n";
}

std::string Kml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n" +
           body + "</Document>\n</kml>\n";
}

// The message of a refused file; empty when the file was read.
std::string Refusal(const std::string& bytes) {
    try {
        ReadRouteKml(bytes);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return {};
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<double> lat, lon;
};

TEST(RouteKml, PointsOfTheFirstPairAfterEachOccurrence) {
    const ReadCase cases[] = {
        {"three placemarks",
         Kml(Placemark("37.61,55.75,0") + Placemark("37.62,55.76,0") + Placemark("37.63,55.77,0")),
         {55.75, 55.76, 55.77},
         {37.61, 37.62, 37.63}},
        {"no altitude", Kml(Placemark("37.61,55.75")), {55.75}, {37.61}},
        {"a line string gives its first pair",
         Kml("<Placemark><LineString><coordinates>37.61,55.75,0 37.7,55.8,0 37.8,55.9,0</coordinates></LineString></Placemark>"),
         {55.75},
         {37.61}},
        {"line end and indentation around the numbers",
         Kml(Placemark("\n          37.61,\r\n\t 55.75\n        ")),
         {55.75},
         {37.61}},
        {"blanks before and after the comma", Kml(Placemark(" 37.61 , 55.75 ,0")), {55.75}, {37.61}},
        {"other spellings of the element are not recognised",
         Kml("<Coordinates>1,2</Coordinates><kml:coordinates>3,4</kml:coordinates>" + Placemark("-3.2,55.9")),
         {55.9},
         {-3.2}},
        {"the route page's bounds are taken", Kml(Placemark("-180,82") + Placemark("179.5,-72")), {82, -72}, {-180, 179.5}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteKmlPoints points = ReadRouteKml(c.bytes);
        EXPECT_EQ(points.Lat, c.lat);
        EXPECT_EQ(points.Lon, c.lon);
        EXPECT_FALSE(points.MorePlacemarks);
        EXPECT_FALSE(points.FileCut);
        EXPECT_FALSE(RouteKmlCutNotice(points));
    }
}

TEST(RouteKml, TextsThatAreNoCoordinateRefuseTheFileNamingThePlacemark) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> message;  // parts the message holds
    } cases[] = {
        {"no occurrence", Kml("<Placemark><name>a</name></Placemark>"), {"нет ни одного элемента <coordinates>"}},
        {"empty element",
         Kml(Placemark("37.61,55.75") + "<Placemark><Point><coordinates></coordinates></Point></Placemark>" +
             Placemark("37.62,55.76")),
         {"метка 2 (точка 1 трассы)", "долгота", "не является числом"}},
        {"not a number", Kml(Placemark("37.61,55.75") + Placemark("37.62,5a5")), {"метка 2", "широта \"5a5\""}},
        {"latitude out of range", Kml(Placemark("37.61,82.5")), {"метка 1 (стационарная станция)", "широта 82.5"}},
        {"longitude 180", Kml(Placemark("37.61,55.75") + Placemark("180,55")), {"метка 2", "долгота 180"}},
        {"not a number at all", Kml(Placemark("nan,55")), {"метка 1", "долгота Nan"}},
        {"cut off by the end of the file", "<coordinates>37.61", {"метка 1", "обрывается в конце файла"}},
        {"latitude cut off", "<coordinates>37.61,55.7", {"метка 1", "широта \"55.7\" обрывается"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Refusal(c.bytes);
        ASSERT_FALSE(message.empty());
        for (const std::string& part : c.message) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(RouteKml, LongBadTextIsQuotedShortWithoutBreakingACharacter) {
    std::string text = "<coordinates>xxx";
    for (int k = 0; k < 500'000; ++k) text += "я";
    const std::string message = Refusal(text + ",1");
    EXPECT_LT(message.size(), 300u);
    EXPECT_NE(message.find("\"xxxяяяяяяяяяяяяяяяяяя…\""), std::string::npos) << message;
}

TEST(RouteKml, CutOffsAreReportedWithThePointsTaken) {
    std::string many;
    for (int k = 0; k < 40; ++k) many += Placemark("37." + std::to_string(k) + ",55");
    const RouteKmlPoints first33 = ReadRouteKml(Kml(many));
    ASSERT_EQ(first33.Lat.size(), 33u);
    EXPECT_EQ(first33.Lon[32], 37.32);
    EXPECT_TRUE(first33.MorePlacemarks);
    const std::string notice = RouteKmlCutNotice(first33).value_or("");
    EXPECT_NE(notice.find("33 (стационарная станция и точки трассы 1 - 32)"), std::string::npos) << notice;

    // An occurrence that starts after the scan window is not found, but told.
    std::string late = Placemark("37.61,55.75");
    late += std::string(kRouteKmlLastStart + 1 - late.size(), ' ');
    const RouteKmlPoints one = ReadRouteKml(late + "<coordinates>37.62,55.76</coordinates>");
    EXPECT_EQ(one.Lat, std::vector<double>{55.75});
    EXPECT_TRUE(one.MorePlacemarks);
    EXPECT_NE(Refusal(std::string(kRouteKmlLastStart + 1, ' ') + "<coordinates>37.62,55.76</coordinates>")
                  .find("только после 1 000 000-го байта"),
              std::string::npos);
    // The last start position still counts.
    EXPECT_FALSE(ReadRouteKml(std::string(kRouteKmlLastStart, ' ') + "<coordinates>1,2<").MorePlacemarks);

    // Bytes beyond the buffer are the sign of a larger file: they are not looked at.
    std::string large = Placemark("37.61,55.75");
    large += std::string(kRouteKmlBuffer - large.size(), ' ') + "<";
    const RouteKmlPoints cut = ReadRouteKml(large);
    EXPECT_TRUE(cut.FileCut);
    EXPECT_FALSE(cut.MorePlacemarks);
    EXPECT_NE(RouteKmlCutNotice(cut).value_or("").find("больше 10 000 000 байт"), std::string::npos);
}

TEST(RouteKml, AnImportReplacesTheWholeRoute) {
    RouteInput in;
    in.PtLat.fill(1);
    in.PtLon.fill(2);
    in.PointCount = 50;
    TakeRouteKml(in, ReadRouteKml(Placemark("37.61,55.75") + Placemark("37.62,55.76") + Placemark("37.63,55.77")));
    EXPECT_EQ(in.PointCount, 2);  // the stationary station and route points 1 and 2
    EXPECT_EQ(in.PtLat[0], 55.75);
    EXPECT_EQ(in.PtLon[1], 37.62);
    EXPECT_EQ(in.PtLat[2], 55.77);
    for (int r = 3; r <= RouteInput::MaxPoints; ++r) {
        EXPECT_EQ(in.PtLat[r], 0) << r;
        EXPECT_EQ(in.PtLon[r], 0) << r;
    }
    TakeRouteKml(in, ReadRouteKml(Placemark("37.61,55.75")));
    EXPECT_EQ(in.PointCount, 0);
    EXPECT_EQ(in.PtLat[1], 0);
}

}  // namespace
