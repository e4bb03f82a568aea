#include "platform/MissingTilesMessage.h"

#include <QApplication>
#include <QFontMetrics>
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

// The lines a laid-out note may take below its page's buttons, so that it never
// takes room from the inputs above them.
constexpr int kNoteLines = 3;

// A label of fixed size takes the largest print, up to a point below the
// window's own, in which its text fits; a laid-out label keeps its font.
void FitFixedLabel(QLabel* label) {
    if (label->minimumHeight() != label->maximumHeight()) return;
    QFont font = QApplication::font(label);
    font.setPointSizeF(font.pointSizeF() - 1);
    const auto fits = [&] {
        const QRect box(0, 0, label->width(), label->height());
        return QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, label->text()).height() <= box.height();
    };
    while (font.pointSizeF() > 6 && !fits()) font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

void ShowNote(QLabel* pageNote, const QString& note) {
    pageNote->setText(note);
    pageNote->setToolTip(note);
    FitFixedLabel(pageNote);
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
    auto* label = new BoundedNote(kNoteLines);
    label->setObjectName(QString::fromLatin1(name));
    // The page's column decides the width; the text wraps into it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->hide();
    return label;
}

void ClearMissingTilesNote(QLabel* pageNote) { ShowNote(pageNote, QString()); }

}  // namespace Platform
