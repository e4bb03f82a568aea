#pragma once

#include <QPixmap>

// The program's logo, 150 x 79 pixels: a mast sending waves over a hill.
QPixmap ProgramLogo();
