// A viewport (a scroll area holding rows of fields) scrolled so that the focused control shows.

#include "forms/ruudukot_flex.h"

#include "platform/ui/Control.h"

#include <QScrollArea>
#include <QScrollBar>

namespace zelvo {

void ViewPortNäytäKontrolli(QScrollArea& näkymä, const ui::Control& kontrolli)
{
    QWidget* sisältö = näkymä.widget();
    QWidget* kohde = kontrolli.widget();
    if (!sisältö || !kohde || !sisältö->isAncestorOf(kohde))
        return;
    const int ylä = kohde->mapTo(sisältö, QPoint(0, 0)).y();
    QScrollBar& vieritys = *näkymä.verticalScrollBar();
    const int näkyväYlä = ylä - vieritys.value();
    if (näkyväYlä < 0 || näkyväYlä + kohde->height() > näkymä.viewport()->height())
        vieritys.setValue(ylä);
}

}  // namespace zelvo
