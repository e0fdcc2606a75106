#pragma once
// Table output: a table string (or a table of cells) laid out on the print surface of the running
// job, or written as TAB lines on the text-file target; the table kind and the column attributes
// that the cell event reads.

#include "platform/print/TableData.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

// The kind of the next table; reset to 0 after every table. Bit 1: row 1 not bold; bit 2: undo
// the previous cell's attributes from the restore list.
inline int16_t Taulukkolaji = 0;

// Per-column attribute lists, "code;value" items joined by ",": 1 font name, 2 size, 3 bold,
// 4 italic, 13 text colour.
inline constexpr int SarakeAttribuuttiLkm = 101;
inline std::array<QString, SarakeAttribuuttiLkm> SarakeAttribuutit;

// -1 when the surface reports an error after the table, else 0.
int16_t VsPrinterTable(const QString& taulukko);
// The same for cells that may hold any text, "|" and ";" included; translated cell by cell.
int16_t VsPrinterTable(print::TableData taulukko, const print::TableOptions& valinnat = {});
// The same with the cells translated in place: a caller that prints row after row under one
// format keeps its table, and its columns and cell lists are not made again for every row.
int16_t VsPrinterTablePaikallaan(print::TableData& taulukko, const print::TableOptions& valinnat = {});

// Stores the column's list from "Key=value;..." (FONTTI, FONTTIKOKO, LEVEÄ, KURSIIVI, MERKINVÄRI;
// the values are formulas). A column outside 0 to 100 is refused (false).
bool VsPrinterTableAtribuutit(int16_t sarake, const QString& attribuutit);
void SarakeattribuutitTyhjennä();

}  // namespace zelvo
