/*
 * Turns a position in twips into a cell by way of grid pixels and then viewport pixels, which
 * columnAt and rowAt expect.
 */
#include "forms/ruudukot_hiiri.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace zelvo {

QPoint FlexSoluHiirenAlla(const grid::FlexGrid& taulukko, double x, double y)
{
    const QPoint ruudukossa(ui::twipsToPixels(x), ui::twipsToPixels(y));
    const QPoint näkymässä = taulukko.viewport()->mapFrom(&taulukko, ruudukossa);
    return QPoint(taulukko.columnAt(näkymässä.x()), taulukko.rowAt(näkymässä.y()));
}

}  // namespace zelvo
