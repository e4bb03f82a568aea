#include "geodata/MissingTiles.h"

namespace {

// The names, a long list cut after its first kShownNames.
constexpr std::size_t kShownNames = 12;
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size() && k < kShownNames; ++k) text += (k ? ", " : "") + names[k];
    if (names.size() > kShownNames) text += " и ещё " + std::to_string(names.size() - kShownNames);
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
