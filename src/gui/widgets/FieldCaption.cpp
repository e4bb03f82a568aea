/*
 * Stores a field's caption as its accessible name, the same name FieldCaption reads back.
 */
#include "widgets/FieldCaption.h"

#include <QLineEdit>

void SetFieldCaption(QLineEdit* edit, const char* rowCaption, const char* column) {
    QString caption = QString::fromUtf8(rowCaption).simplified();
    // Without a column the caption is the row caption alone, with no parentheses.
    if (column) caption += QStringLiteral(" (%1)").arg(QString::fromUtf8(column).simplified());
    edit->setAccessibleName(caption);
}

QString FieldCaption(const QLineEdit* edit) { return edit->accessibleName(); }
