#pragma once
// The table-cell event of the print job: word wrap, the cell tags at the start of a cell's text
// (fill, page-wide line, the cell's own attributes, colours, bold, row backgrounds), the column
// attributes of plain cells with the undoing of the previous cell's, and the bold heading row.

#include "platform/print/TableCellEvent.h"

#include <QString>

#include <cstdint>

namespace zelvo {

// What the last attribute step changed, as an attribute list of the earlier values; every print
// job starts with it empty.
inline QString PalautettavatAttribuutit;
// Errors caught in the event during the program's life.
inline int16_t SoluvirheLaskuri = 0;

void TaulukkosoluTapahtuma(print::TableCellEvent& solu);

// Applies an attribute list to the running font and colour, recording the earlier values in
// PalautettavatAttribuutit.
void AttribuuttilistaKäytä(const QString& lista);

// The number at the start of a text ("." decimal point); 0 when it does not begin with one.
double AttribuuttiLuku(const QString& arvo);

}  // namespace zelvo
