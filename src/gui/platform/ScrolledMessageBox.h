#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace Platform {

// Whether a message box, which grows with its text, keeps the text within two
// thirds of the screen's height (the rest is left to its frame and button).
bool FitsMessageBox(const QWidget* parent, const QString& text);

// A message box for a text too long for one: the text scrolls in a box of two
// thirds of the screen's height, and a click into it, Ctrl+A and Ctrl+C copy it
// whole, as in a message box. Returns when it is closed.
void ShowScrolledMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

}  // namespace Platform
