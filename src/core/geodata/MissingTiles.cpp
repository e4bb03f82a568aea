/*
 * Builds the user note from the two missing-tile lists, each list joined with ", ", and puts the
 * two sentences on separate lines only when both are present.
 */
#include "geodata/MissingTiles.h"

namespace {

// Puts the separator only before the second and later names, so one name gives just that name, and
// none gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string MissingTilesNote(const std::vector<std::string>& hgtTiles, const std::vector<std::string>& lcvTiles) {
    std::string note;
    if (!hgtTiles.empty())
        note += "Нет тайлов высот в GeoData/SRTM3: " + Joined(hgtTiles) + ". Высота в них принята равной 0 м.";
    if (!lcvTiles.empty())
        note += std::string(note.empty() ? "" : "\n") + "Нет тайлов подстилающей поверхности в GeoData/LCV: " +
                Joined(lcvTiles) + ". В них принято «Нет данных».";
    return note;
}
