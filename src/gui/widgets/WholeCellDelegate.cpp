/*
 * Turns the first mouse press on an unmodified line edit into select-all and swallows that press.
 */
#include "widgets/WholeCellDelegate.h"

#include <QEvent>
#include <QLineEdit>

bool WholeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    // This property on the editor records that its first click has been handled. Later presses,
    // and any press after typing, pass on to the base filter and place the cursor.
    static const char* const kClicked = "wholeCellClicked";
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* editor = qobject_cast<QLineEdit*>(object);
            editor && !editor->isModified() && !editor->property(kClicked).toBool()) {
            editor->setProperty(kClicked, true);
            editor->setFocus(Qt::MouseFocusReason);
            editor->selectAll();
            return true;
        }
    return QStyledItemDelegate::eventFilter(object, event);
}
