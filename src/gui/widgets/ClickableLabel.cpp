#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    event->accept();  // the click is this control's, not its window's
    if (rect().contains(event->position().toPoint())) emit clicked();
}
