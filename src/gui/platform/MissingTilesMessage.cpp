#include "platform/MissingTilesMessage.h"

#include <QLabel>
#include <algorithm>

#include "geodata/MissingTiles.h"
#include "platform/Messages.h"
#include "widgets/BoundedNote.h"

namespace Platform {

namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The lines a note may take on its page, below its buttons or its maps, so that
// it never takes room from the inputs.
constexpr int kNoteLines = 3;

// The end of a tooltip too long for the screen.
constexpr char kCutTipEnd[] = "Полный список — в окне сообщения о недостающих тайлах.";

void ShowNote(QLabel* pageNote, const QString& note) {
    pageNote->setText(note);
    pageNote->setToolTip(note);
    pageNote->setVisible(!note.isEmpty());
}

}  // namespace

void MissingTilesNotice::Show(QWidget* parent, QLabel* pageNote, const std::vector<std::string>& hgtTiles,
                              const std::vector<std::string>& lcvTiles) {
    const QString note = QString::fromStdString(MissingTilesNote(hgtTiles, lcvTiles));
    ShowNote(pageNote, note);
    if (!note.isEmpty() && told_.emplace(Sorted(hgtTiles), Sorted(lcvTiles)).second) ShowMessage(parent, note);
}

QLabel* NewMissingTilesLabel(const char* name) {
    auto* label = new BoundedNote(kNoteLines, QString::fromUtf8(kCutTipEnd));
    label->setObjectName(QString::fromLatin1(name));
    // The page's column decides the width; the text wraps into it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->hide();
    return label;
}

void ClearMissingTilesNote(QLabel* pageNote) { ShowNote(pageNote, QString()); }

}  // namespace Platform
