#include "widgets/ClickableGroupBox.h"

#include <QMouseEvent>

void ClickableGroupBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QGroupBox::mousePressEvent(event);
    event->accept();  // so that the release comes here too
}

void ClickableGroupBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QGroupBox::mouseReleaseEvent(event);
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
}
