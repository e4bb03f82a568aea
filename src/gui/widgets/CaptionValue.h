#pragma once

class QLabel;

// Lays a value label (a child of its caption) over the blanks of the caption,
// from the width of the text `before` on and as wide as the text `room`.
void PlaceValueInCaption(QLabel* caption, QLabel* value, const char* before, const char* room);
