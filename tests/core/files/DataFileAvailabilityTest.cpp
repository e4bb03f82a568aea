#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AppState.h"
#include "files/DataFileBytes.h"
#include "files/GroundAirDataFile.h"
#include "files/RadioLinkDataFile.h"
#include "files/RouteDataFile.h"
#include "files/TropoDataFile.h"
#include "files/TypicalInputs.h"

namespace {

// One kind of input-data file, read into and written from a whole state.
struct FileKind {
    const char* name;
    int line;  // the availability's line
    std::function<std::string(const AppState&)> text;
    std::function<void(AppState&, std::string_view)> read;
    std::function<double(const AppState&)> availability;
};

std::vector<FileKind> Kinds() {
    return {
        {"radio link", 15, [](const AppState& s) { return RadioLinkFileText(s); }, ReadRadioLinkFile,
         [](const AppState& s) { return s.LinkIn.Availability; }},
        {"troposcatter", 17, [](const AppState& s) { return TropoFileText(s.TropoIn); }, ReadTropoFile,
         [](const AppState& s) { return s.TropoIn.Availability; }},
        {"ground to aircraft", 19, [](const AppState& s) { return GroundAirFileText(s.AirIn); }, ReadGroundAirFile,
         [](const AppState& s) { return s.AirIn.Availability; }},
        {"route", 11, [](const AppState& s) { return RouteFileText(s.RouteIn); }, ReadRouteFile,
         [](const AppState& s) { return s.RouteIn.Availability; }},
    };
}

// Every page with its typical inputs.
void PutTypicalInputs(AppState& s) {
    ApplyLinkPreset(s, LinkPreset::Metre);
    ApplyTropoPreset(s, TropoPreset::Uhf);
    ApplyAircraftPreset(s.AirIn);
    ApplyRoutePreset(s.RouteIn);
}

// `text` with line `line` (from 1) replaced by `value`.
std::string WithLine(const std::string& text, int line, const std::string& value) {
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
    return text.substr(0, start) + value + text.substr(text.find('\n', start));
}

// Whether `read` throws DataFileError; its message in `message`.
bool Refused(const std::function<void()>& read, std::string& message) {
    try {
        read();
    } catch (const DataFileError& e) {
        message = e.what();
        return true;
    }
    return false;
}

// Calls `check(kind, state, file, c)` for every kind of file and case `c`:
// `file` is the kind's file of the typical inputs with the availability
// c.value, `state` a state that held the typical inputs before the first read.
template <class Cases, class Check>
void ForEveryFileAndCase(const Cases& cases, Check check) {
    AppState s;
    PutTypicalInputs(s);
    for (const FileKind& kind : Kinds()) {
        const std::string typical = kind.text(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.value);
            check(kind, s, WithLine(typical, kind.line, c.value), c);
        }
    }
}

}  // namespace

TEST(DataFileAvailability, AValueOutsideTheRangeAfterTheFractionRuleIsRefusedNamingItsLine) {
    const struct {
        const char* value;
        const char* why;
    } cases[] = {
        {"0.005", "доступность канала \"0.005\" не входит в пределы от 1 до 100%."},  // 0.5 once a fraction
        {"2E-8", "доступность канала \"2E-8\" не входит в пределы от 1 до 100%."},
        {"0.008", "доступность канала \"0.008\" не входит в пределы от 1 до 100%."},
        {"0.0099", "доступность канала \"0.0099\" не входит в пределы от 1 до 100%."},
        {"-320", "доступность канала \"-320\" не входит в пределы от 1 до 100%."},
        {"1E-14", "доступность канала \"1E-14\" не входит в пределы от 1 до 100%."},
        {"150", "доступность канала \"150\" не входит в пределы от 1 до 100%."},
        {"100.00000000000003", "доступность канала \"100.00000000000003\" не входит в пределы от 1 до 100%."},
        {"-0.5", "доступность канала \"-0.5\" не входит в пределы от 1 до 100%."},
        {"nan", "\"nan\" не является числом."},
    };
    ForEveryFileAndCase(cases, [](const FileKind& kind, AppState& s, const std::string& file, const auto& c) {
        const std::string before = kind.text(s);
        std::string message;
        EXPECT_TRUE(Refused([&] { kind.read(s, file); }, message));
        EXPECT_EQ(message, "Файл не прочитан: в строке " + std::to_string(kind.line) + " " + c.why);
        EXPECT_EQ(kind.text(s), before);  // the file is not taken
    });
}

TEST(DataFileAvailability, AValueBelowOneIsAFractionAndZeroStaysZero) {
    const struct {
        const char* value;
        double read;
    } cases[] = {{"0.995", 99.5}, {"0.01", 1}, {"1", 1}, {"99.5", 99.5}, {"100", 100}, {"0", 0}};
    ForEveryFileAndCase(cases, [](const FileKind& kind, AppState& s, const std::string& file, const auto& c) {
        kind.read(s, file);
        EXPECT_EQ(kind.availability(s), c.read);
    });
}

// Whatever availability a read leaves on a page is written and read back as it is.
TEST(DataFileAvailability, EveryValueAReadTakesReopensUnchanged) {
    const struct {
        const char* value;
    } values[] = {{"0.005"}, {"2E-8"}, {"0.08"}, {"0.008"}, {"-320"},  {"1E-14"}, {"150"},
                  {"-0.5"},  {"-0"},   {"0"},    {"0.5"},   {"0.995"}, {"1"},     {"1.0000000000000002"},
                  {"12.345678901234567"}, {"100"}};
    ForEveryFileAndCase(values, [](const FileKind& kind, AppState& s, const std::string& file, const auto&) {
        std::string message;
        if (Refused([&] { kind.read(s, file); }, message)) return;
        const double taken = kind.availability(s);
        const std::string saved = kind.text(s);
        kind.read(s, saved);
        EXPECT_EQ(kind.availability(s), taken);
        EXPECT_EQ(kind.text(s), saved);
    });
}
