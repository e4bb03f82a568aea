#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/DataFileBytes.h"
#include "files/RadioLinkDataFile.h"
#include "files/RouteDataFile.h"

namespace {

// A file of its kind with the season line given, and the season read from it.
struct SeasonFile {
    const char* Name;
    int Line;  // of the season
    std::function<std::string()> Text;
    std::function<int(const std::string&)> Season;
};

// The line `line` (from 1) of `text` replaced by `replacement`.
std::string WithLine(std::string text, int line, const std::string& replacement) {
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, replacement);
}

const SeasonFile kFiles[] = {
    {"radio link", 14,
     [] {
         RadioLinkFileData data;
         data.LinkIn.Availability = 99;
         return RadioLinkFileText(data);
     },
     [](const std::string& text) { return static_cast<int>(ParseRadioLinkFile(text, {}).LinkIn.Season); }},
    {"route", 10,
     [] {
         RouteInput in;
         in.Availability = 99;
         return RouteFileText(in);
     },
     [](const std::string& text) { return static_cast<int>(ParseRouteFile(text, {}).Season); }},
};

}  // namespace

// An integer is an optional sign and decimal digits; its lowest 8 bits are the season.
TEST(DataFileSeason, OneSignAndDigitsOrTheLineIsNamed) {
    const struct {
        std::string line;
        int season;  // -1: refused
    } cases[] = {
        {"0", 0},    {"1", 1},     {"+1", 1},    {"-1", 255},  {"+5", 5},    {"-5", 251},  {"257", 1},
        {"007", 7},  {"1 зима", 1}, {"+-5", -1}, {"-+3", -1},  {"++1", -1},  {"--1", -1},  {"+-", -1},
        {"+", -1},   {"-", -1},    {"1.0", -1},  {"1+", -1},   {"0x1", -1},  {"99999999999999999999", -1},
    };
    for (const SeasonFile& f : kFiles) {
        SCOPED_TRACE(f.Name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.line);
            const std::string text = WithLine(f.Text(), f.Line, c.line);
            if (c.season >= 0) {
                EXPECT_EQ(f.Season(text), c.season);
                continue;
            }
            try {
                f.Season(text);
                ADD_FAILURE() << "read without an error";
            } catch (const DataFileError& e) {
                EXPECT_EQ(e.what(), "Файл не прочитан: в строке " + std::to_string(f.Line) + " \"" + c.line +
                                        "\" не является числом.");
            }
        }
    }
}
