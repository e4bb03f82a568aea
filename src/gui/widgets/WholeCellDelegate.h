#pragma once

#include <QStyledItemDelegate>

// In-place cell editing where the first click into a cell's open editor, before
// anything is typed there, selects the cell's whole text instead of placing the
// cursor: typing then replaces the text, as in any table. Later clicks place the
// cursor as usual.
class WholeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
