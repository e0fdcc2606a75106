#pragma once
// Query forms: browse windows whose upper part holds one criteria row per selectable field (a
// caption TekstiLabel(i), a selection text TietoKenttä(i) and an include check box
// ValitaanMukaanCheck(i)) and whose lower part is a flex grid bound to a data control. The window
// designs element 0 of the three arrays (hidden, the pattern of loaded rows) and element 1 (the
// first row), the notice label Huomautusteksti and the check box MemoKenttienKorkeus.
//
// The fields are described by option lists (Tietokantakenttä, OtsikkoAs, Otsikko, Rajauskenttä,
// Laskennallinenkenttä, KentänTyyppi, orderkenttänimi, EiJärjestyskenttä); row i of the window
// (from 1) shows määritykset[järjestys[i - 1]].

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QScrollArea;

namespace zelvo {

namespace grid {
class FlexGrid;
}
namespace ui {
class Form;
}
class Datakontrolli;

// The SQL of the last query a query form ran.
inline QString ViimeisinSqlKysely;

// Query modes of RajausKyselyTee.
enum KyselyTila : int16_t {
    KyselyEnsimmäinen = -1,   // completes the definitions, then runs as KyselyKaikki
    KyselyKaikki = 0,         // every field, no criteria
    KyselyRajauksin = 1,      // the fields ticked, with the typed criteria
};

// Lays the criteria rows out: one per definition with Rajauskenttä -1 (or, with
// SQL/RajauskentätDatakontrollista set in the parameter text, one per field of the data control's
// recordset that comes from a table). `kaikkiValittavissa` gives every row its include check box;
// `rivitys` lets rows share a line while they fit. The rows lie on the window, or in a viewport
// whose scrollable area is made to hold them.
void RajausruutuRakenna(ui::Form& ikkuna, QScrollArea* näkymä, const QStringList& määritykset,
                        const QList<int16_t>& järjestys, bool kaikkiValittavissa, bool rivitys, const QString& parametrit,
                        const Datakontrolli* data = nullptr);

// Builds the SELECT from the definitions (a first run completes them in place) and, in mode 1, the
// typed criteria; runs it through the data control and formats the grid. `from` is everything
// after the SELECT list; `järjestysteksti` the ORDER BY list (filled with the default one when
// empty). `summasarakkeet` gets the currency columns, `ryhmittely` gives the grouping columns of
// the subtotals, `muistio` becomes -1 when the result holds memo columns. The WHERE condition of
// the run goes into the parameter text as Paluuarvo/Rajausehto.
void RajausKyselyTee(ui::Form& ikkuna, Datakontrolli& data, grid::FlexGrid& taulukko, int16_t& tila,
                     QStringList& määritykset, const QList<int16_t>& järjestys, const QString& from,
                     QString& järjestysteksti, QString& summasarakkeet, const QString& ryhmittely, int16_t& muistio,
                     QString& parametrit);

}  // namespace zelvo
