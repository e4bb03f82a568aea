#pragma once

#include <QColor>

#include "pages/maps/MapColours.h"

class CanvasImage;

// The platform colour of a map colour.
QColor MapColour(MapRgb rgb);

// A legend swatch: the rectangle (0, 0)-(width, height) filled in its colour
// and outlined with a fresh canvas's pen, black and one pixel wide.
void PaintSwatch(CanvasImage* swatch, MapRgb rgb);
