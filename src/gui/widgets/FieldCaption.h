#pragma once

#include <QString>

class QLineEdit;

// The name a field goes by in messages, also its accessible name: the caption of
// its row and, where the row has one field per station, the column's heading
// ("Частота, ГГц (Станция 1)"). Blanks inside the captions are tidied.
void SetFieldCaption(QLineEdit* edit, const char* rowCaption, const char* column = nullptr);
QString FieldCaption(const QLineEdit* edit);
