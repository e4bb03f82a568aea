/*
 * Builds all four reports from one preset state whose station names need escaping and hold
 * characters XML does not allow, turns each into page text, and checks that it opens with the
 * HTML5 doctype, keeps no form feed, and that tidy, run on the page written into a scratch folder,
 * prints nothing and exits 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppState.h"
#include "RunCommand.h"
#include "TestData.h"
#include "files/GroundAirReport.h"
#include "files/RadioLinkReport.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/TropoReport.h"
#include "files/TypicalInputs.h"
#include "files/WholeFile.h"

namespace {

const ClockReading kClock{2024, 3, 5, 9, 7, 5};

// Every report, with names that need escaping and hold characters XML does not allow.
std::vector<std::pair<const char*, std::vector<std::string>>> Reports() {
    AppState s;
    ApplyLinkPreset(s, LinkPreset::Metre);
    ApplyTropoPreset(s, TropoPreset::Shf);
    ApplyAircraftPreset(s.AirIn);
    ApplyRoutePreset(s.RouteIn);
    // The same names go to the link, troposcatter and route inputs, so every report escapes them.
    s.LinkIn.Name1 = s.TropoIn.Name1 = s.RouteIn.FixedName = "Юг & <1>\x0c\"2\"";
    s.LinkIn.Name2 = s.TropoIn.Name2 = s.RouteIn.MobileName = "Север\x01\xEF\xBF\xBE";
    return {
        {"radio link", RadioLinkReportLines(s, kClock, "Радиоканал #1.bmp")},
        {"troposcatter", TropoReportLines(s, kClock, "Тропо 1.bmp")},
        {"ground to aircraft", GroundAirReportLines(s, kClock, "ЗС%ЛА.bmp")},
        {"route", RouteReportLines(s, kClock, "Трасса & 1_files")},
    };
}

}  // namespace

TEST(ReportPages, EveryReportIsAnHtmlPageTidyFindsNothingIn) {
    const ScratchDir dir;
    for (const auto& [name, lines] : Reports()) {
        SCOPED_TRACE(name);
        const std::string text = ReportFileText(lines);
        // Searching only from position 0, rfind gives 0 just when the text starts with the
        // doctype.
        EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u);
        EXPECT_EQ(text.find('\x0c'), std::string::npos);
        const auto page = dir.path() / (std::string(name) + ".htm");
        WriteWholeFile(page, text);
        // With -e and -q tidy prints only warnings and errors, so empty output with status 0 means
        // it found none.
        const auto [out, status] = RunCommand("tidy -e -q " + ShellQuoted(page.string()));
        EXPECT_EQ(out, "");
        EXPECT_EQ(status, 0);
    }
}
