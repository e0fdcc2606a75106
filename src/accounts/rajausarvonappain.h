#pragma once
// The filter boxes of the two bulk windows of the chart: Enter in box 0 or 1 finds an account in
// the window's grid (the quick search); every other key goes through the key filter as the box
// allows.

#include "platform/grid/ArrayModel.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zelvo {

namespace grid {
class DataGrid;
}

// The row of the first account whose number equals the trimmed text (box 0) or whose name holds
// the text anywhere (box 1), compared without regard to case; -1 when there is none, when the
// grid lacks that column, and for the other boxes. `sarakkeet` names the columns of the rows.
int PikahakuRivi(const grid::GridArray& rivit, const QStringList& sarakkeet, int laatikko, const QString& teksti);

// A key typed into filter box `laatikko`. Enter in box 0 or 1 while no Shift, Ctrl or Alt was down
// at the last key-down moves the grid to the account found (a failed search is ignored), the key
// is swallowed and true returned. Otherwise the key filter's field description is set for the box
// (at most 50 characters; box 0 takes digits and ".<-") and false returned: the caller hands the
// key on to the key filter.
bool RajausarvoNäppäin(int16_t& merkki, int laatikko, const QString& teksti, grid::DataGrid& taulukko,
                       const grid::GridArray& rivit, const QStringList& sarakkeet);

}  // namespace zelvo
