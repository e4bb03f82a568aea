#include "platform/MissingTilesMessage.h"

#include "geodata/MissingTiles.h"
#include "platform/Messages.h"

namespace Platform {

void ShowMissingTiles(QWidget* parent, const std::vector<std::string>& hgtTiles, const std::vector<std::string>& lcvTiles) {
    const std::string note = MissingTilesNote(hgtTiles, lcvTiles);
    if (!note.empty()) ShowMessage(parent, QString::fromStdString(note));
}

}  // namespace Platform
