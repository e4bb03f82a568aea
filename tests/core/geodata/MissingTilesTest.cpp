/*
 * Checks the note listing missing tiles. Empty lists give an empty note. Each non-empty kind adds
 * one sentence naming its tiles in the given order, separated by commas, heights before land
 * cover. When both kinds are missing, the two sentences are joined by a newline.
 */
#include "geodata/MissingTiles.h"

#include <gtest/gtest.h>

namespace {

TEST(MissingTilesNote, NamesEveryTileOfEachKind) {
    struct Case {
        std::vector<std::string> hgt, lcv;
        std::string note;
    };
    // Fourteen names check that a long list is written out in full rather than shortened.
    const std::vector<std::string> many = {"N01E001", "N01E002", "N01E003", "N01E004", "N01E005", "N01E006", "N01E007",
                                           "N01E008", "N01E009", "N01E010", "N01E011", "N01E012", "N01E013", "N01E014"};
    const Case cases[] = {
        {{}, {}, ""},
        {{"N55W002"}, {}, "Нет тайлов высот в GeoData/SRTM3: N55W002. Высота в них принята равной 0 м."},
        {{}, {"N55W004", "N55W003"},
         "Нет тайлов подстилающей поверхности в GeoData/LCV: N55W004, N55W003. В них принято «Нет данных»."},
        {{"N55W002"}, {"N55W003"},
         "Нет тайлов высот в GeoData/SRTM3: N55W002. Высота в них принята равной 0 м.\n"
         "Нет тайлов подстилающей поверхности в GeoData/LCV: N55W003. В них принято «Нет данных»."},
        {many, {},
         "Нет тайлов высот в GeoData/SRTM3: N01E001, N01E002, N01E003, N01E004, N01E005, N01E006, N01E007, N01E008, "
         "N01E009, N01E010, N01E011, N01E012, N01E013, N01E014. Высота в них принята равной 0 м."},
    };
    for (const Case& c : cases) EXPECT_EQ(MissingTilesNote(c.hgt, c.lcv), c.note);
}

}  // namespace
