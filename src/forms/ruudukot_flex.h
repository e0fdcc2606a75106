#pragma once
// Shared routines of the flex grids of browse and report windows: basic settings, columns by
// heading, formats and widths by field type, subtotal rows, row heights that fit long texts, the
// order of a clicked column, and scrolling a viewport to a control inside it.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QScrollArea;

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class FlexGrid;
class GridCells;
}
namespace ui {
class Control;
}

// Sets of grid columns (grouping and total columns) are "," separated column numbers.
QList<int> FlexSarakelista(const QString& lista);
QString FlexSarakelistaTekstinä(const QList<int>& sarakkeet);

// Shows grid values by the program's number and date formats.
void FlexMuotoilijaAsenna();
void FlexPerusasetukset(grid::FlexGrid& taulukko);
// The first column whose heading equals the name without regard to case; -1 when none.
int FlexSarakeNimellä(const grid::GridCells& taulukko, const QString& nimi);
// Headings, formats and widths by field type; muistio becomes -1 when a memo field has a column.
void FlexSarakkeetMuotoile(jet::Recordset& tietue, grid::GridCells& taulukko, int16_t& muistio);
// Grand totals and subtotals of the total columns ("," separated; empty: the currency fields'
// columns) per grouping column ("," separated).
void FlexVälisummat(jet::Recordset& tietue, grid::GridCells& taulukko, const QString& ryhmittely, QString summasarakkeet);
// Formats the currency columns, makes them the total columns, adds the subtotals and sizes the columns.
void FlexSarakeFormaatit(jet::Recordset& tietue, grid::FlexGrid& taulukko, QString& summasarakkeet, const QString& ryhmittely);

// Fits the row heights to the texts of every memo column.
void FlexRivienKorkeus(jet::Recordset& tietue, grid::FlexGrid& taulukko);
// Fits the row heights to the texts of one column; a maximum of 0 is 1500 twips.
void FlexRivienKorkeusSovita(grid::GridCells& taulukko, int sarake, int korkeusMax = 0);

// Orders a browse by the clicked column (the grid's MouseCol, known once the grid has had the
// click: call it from the Click). The column's entry of the column order (grid column c is
// järjestys[c - 1], a 0-based index into the columns' option lists) moves first, the order list is
// built from "Tietokantakenttä" or "orderkenttänimi" of the columns in the new order, and the
// grouping columns ("," separated grid columns) follow. -1 when the browse must be queried again
// with the order list; 0 when the click was on column 0 or 1 and nothing changed.
int16_t FlexJärjestäSarakkeella(const grid::FlexGrid& taulukko, const QStringList& sarakeoptiot, QList<int16_t>& järjestys,
                                QString& järjestyslista, QString& ryhmittely);

// Scrolls the viewport so that a control inside it, above or below the visible part, shows at its top.
void ViewPortNäytäKontrolli(QScrollArea& näkymä, const ui::Control& kontrolli);

}  // namespace zelvo
