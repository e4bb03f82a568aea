#include "widgets/ValueLabel.h"

#include <QLabel>

#include "widgets/Named.h"

// Creates a named label that shows "---". Bold and RedBold make it bold, Italic makes it italic,
// RedBold also makes the text red, and every label is at least 60 pixels wide.
QLabel* MakeValueLabel(const char* name, Look look) {
    QLabel* label = Named<QLabel>(name, "---");
    QFont font = label->font();
    font.setBold(look == Look::Bold || look == Look::RedBold);
    font.setItalic(look == Look::Italic);
    label->setFont(font);
    if (look == Look::RedBold) label->setStyleSheet("color: red;");
    label->setMinimumWidth(60);
    return label;
}
