#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace Platform {

// What the user is told about the tiles a calculation or map build missed. The
// note stays on the page that calculated, in its own label, until the page clears
// the results it belongs to or its next calculation writes its own (none when
// nothing was missing); a message box shows it as well, but only the first time
// this set of tiles is met while the program runs.
class MissingTilesNotice {
public:
    void Show(QWidget* parent, QLabel* pageNote, const std::vector<std::string>& hgtTiles,
              const std::vector<std::string>& lcvTiles);

private:
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> told_;
};

// A page's label for the note, in the window's font: wrapped to the width the
// page gives it, three lines at most (a longer note is cut with "…"; the message
// box holds it whole, and so does its tooltip unless the screen cannot: then
// the tooltip is cut with "…" too and says that the box has the whole list),
// hidden while empty.
QLabel* NewMissingTilesLabel(const char* name);

// Takes the note off the page, with the results it was written for.
void ClearMissingTilesNote(QLabel* pageNote);

}  // namespace Platform
