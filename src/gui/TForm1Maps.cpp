#include <QTabWidget>

#include "TForm1.h"
#include "widgets/CanvasImage.h"

void TForm1::MapHgtClear() {
    for (QWidget* part : heightLegend_) part->hide();
    Image1->fill(Qt::white);
    PageControl1->repaint();
}

void TForm1::Map2Clear() {
    for (QWidget* part : landCoverLegend_) part->hide();
    Image3->fill(Qt::white);
    PageControl1->repaint();
}
