/*
 * Tests ReportFilesFor, which turns the name chosen in a save dialog into the paths of the report
 * page, its picture and its picture folder. The tests also cover PathText, which gives a path as
 * UTF-8 text, and RelativeAddress, which percent-encodes a relative file address for use inside a
 * quoted HTML attribute.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/ReportFiles.h"
#include "files/ReportText.h"

namespace {

namespace fs = std::filesystem;

// Builds the path from UTF-8 bytes through u8string, so the Cyrillic names do not depend on the
// narrow locale encoding.
fs::path Utf8Path(const char* text) { return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text))); }

// Only a final ".htm", in any case, counts as the page ending, and it is rewritten in lower case.
// ".html" or a dot in a folder name stays part of the name. A relative name stays relative.
TEST(ReportFiles, OnePageEndingWhateverTheChosenName) {
    const struct {
        const char* chosen;
        const char* page;
        const char* picture;
        const char* folder;
    } cases[] = {
        {"/d/отчет", "/d/отчет.htm", "/d/отчет.bmp", "/d/отчет_files"},
        {"/d/отчет.htm", "/d/отчет.htm", "/d/отчет.bmp", "/d/отчет_files"},
        {"/d/A.HTM", "/d/A.htm", "/d/A.bmp", "/d/A_files"},
        {"/d/a.htm.htm", "/d/a.htm.htm", "/d/a.htm.bmp", "/d/a.htm_files"},
        {"/d/a.html", "/d/a.html.htm", "/d/a.html.bmp", "/d/a.html_files"},
        {"/d.htm/a", "/d.htm/a.htm", "/d.htm/a.bmp", "/d.htm/a_files"},
        {"rel/a.htm", "rel/a.htm", "rel/a.bmp", "rel/a_files"},
    };
    for (const auto& c : cases) {
        const ReportFiles files = ReportFilesFor(Utf8Path(c.chosen));
        EXPECT_EQ(PathText(files.Page()), c.page) << c.chosen;
        EXPECT_EQ(PathText(files.Picture()), c.picture) << c.chosen;
        EXPECT_EQ(PathText(files.PictureFolder()), c.folder) << c.chosen;
    }
}

TEST(ReportFiles, PathsAsUtf8AndRelativeAddresses) {
    EXPECT_EQ(PathText(fs::path(u"/Отчеты/№1.bmp")), "/Отчеты/№1.bmp");
    // Non-ASCII bytes and the blank are encoded, while '/', '_' and '.' are kept.
    EXPECT_EQ(RelativeAddress("Отчет 1_files/2.bmp"), "%D0%9E%D1%82%D1%87%D0%B5%D1%82%201_files/2.bmp");
    // Nothing that could end the quoted attribute, start a scheme, a query or a fragment.
    EXPECT_EQ(RelativeAddress("a:b\"><x>?#&%.bmp"), "a%3Ab%22%3E%3Cx%3E%3F%23%26%25.bmp");
}

}  // namespace
