#pragma once
// Shared routines of the flex grids of browse and report windows: basic settings, columns by
// heading, formats and widths by field type, subtotal rows and the order of a clicked column.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class FlexGrid;
}

// Shows grid values by the program's number and date formats.
void FlexMuotoilijaAsenna();
void FlexPerusasetukset(grid::FlexGrid& taulukko);
// The first column whose heading equals the name without regard to case; -1 when none.
int FlexSarakeNimellä(const grid::FlexGrid& taulukko, const QString& nimi);
// Headings, formats and widths by field type; muistio becomes -1 when a memo field has a column.
void FlexSarakkeetMuotoile(jet::Recordset& tietue, grid::FlexGrid& taulukko, int16_t& muistio);
// Grand totals and subtotals of the total columns ("," separated; empty: the currency fields'
// columns) per grouping column ("," separated).
void FlexVälisummat(jet::Recordset& tietue, grid::FlexGrid& taulukko, const QString& ryhmittely, QString summasarakkeet);
// Formats the currency columns, makes them the total columns, adds the subtotals and sizes the columns.
void FlexSarakeFormaatit(jet::Recordset& tietue, grid::FlexGrid& taulukko, QString& summasarakkeet, const QString& ryhmittely);

}  // namespace zelvo
