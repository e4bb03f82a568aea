#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppState.h"
#include "files/DataFileBytes.h"
#include "files/GroundAirDataFile.h"
#include "files/RadioLinkDataFile.h"
#include "files/RouteDataFile.h"
#include "files/TropoDataFile.h"
#include "files/TypicalInputs.h"

namespace {

struct SavedFile {
    const char* name;
    std::string text;  // as the program writes it, up to its last line
    int lastNumberLine;  // the line of its last number
    std::function<std::string(const std::string&)> readBack;  // reads a file and writes what it read
};

// The text up to and including line `line`'s line end.
std::string UpToLine(const std::string& text, int line) {
    std::size_t end = 0;
    for (int k = 0; k < line; ++k) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// Every kind of input-data file, with the typical inputs.
std::vector<SavedFile> SavedFiles() {
    AppState s;
    ApplyLinkPreset(s, LinkPreset::Metre);
    s.Obstacles.ObsType.fill(2);
    ApplyTropoPreset(s, TropoPreset::Uhf);
    ApplyAircraftPreset(s.AirIn);
    ApplyRoutePreset(s.RouteIn);
    // The radio-link file ends without a line end of its own; the route file here ends
    // with its point list, at the first point 0, 0 (point 6), as a short route file does.
    return {
        {"radio link", RadioLinkFileText(s) + "\n", 19,
         [](const std::string& t) { return RadioLinkFileText(ParseRadioLinkFile(t, RadioLinkFileData{})); }},
        {"troposcatter", TropoFileText(s.TropoIn), 17,
         [](const std::string& t) { return TropoFileText(ParseTropoFile(t, TropoInput{})); }},
        {"ground to aircraft", GroundAirFileText(s.AirIn), 24,
         [](const std::string& t) { return GroundAirFileText(ParseGroundAirFile(t, GroundAirInput{})); }},
        {"short route", UpToLine(RouteFileText(s.RouteIn), 14 + 7), 14 + 7,
         [](const std::string& t) { return RouteFileText(ParseRouteFile(t, RouteInput{})); }},
    };
}

}  // namespace

TEST(DataFileEnd, FileEndingRightAfterItsLastValueReadsWholeACutOneIsRefused) {
    for (const SavedFile& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        const std::string whole = file.readBack(file.text);
        std::string withoutLineEnd = file.text;
        withoutLineEnd.pop_back();
        const std::size_t lastLine = withoutLineEnd.rfind('\n') + 1;
        // Without the line end of its last line, as many editors save a file.
        EXPECT_EQ(file.readBack(withoutLineEnd), whole);
        EXPECT_EQ(file.readBack(withoutLineEnd + "\r\n"), whole);
        // Cut inside the last value.
        EXPECT_THROW(file.readBack(withoutLineEnd.substr(0, withoutLineEnd.size() - 3)), DataFileError);
        // Ending at the line before the last without its line end.
        EXPECT_THROW(file.readBack(withoutLineEnd.substr(0, lastLine - 1)), DataFileError);
    }
}

// Cut inside its last number where what is left is still a number ("…E+0" of
// "…E+001", or fewer digits), each file is refused as cut, naming that line.
TEST(DataFileEnd, FileCutInsideItsLastNumberIsRefusedAsCut) {
    for (const SavedFile& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        std::string upToNumber = UpToLine(file.text, file.lastNumberLine);
        upToNumber.pop_back();
        for (const std::size_t cut : {1, 2, 13}) {
            try {
                file.readBack(upToNumber.substr(0, upToNumber.size() - cut));
                ADD_FAILURE() << "read with " << cut << " bytes cut";
            } catch (const DataFileError& e) {
                EXPECT_EQ(std::string(e.what()), "Файл не прочитан: он обрывается, строка " +
                                                     std::to_string(file.lastNumberLine) + " не закончена.");
            }
        }
    }
}
