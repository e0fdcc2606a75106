#pragma once
// The column layout of a list: per field its query column, alignment sign and width in twips;
// the table format and heading row of the printed columns; the fields that lengthen the title;
// and the number of outputs that divides the progress figures.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

// The three ABC cells after an ABC field's own: the cumulative sum and the two shares (twips).
constexpr int16_t ListanAbcSummaleveys = 1500;
constexpr int16_t ListanAbcOsuusleveys = 800;
constexpr int ListanAbcLeveys = ListanAbcSummaleveys + 2 * ListanAbcOsuusleveys;

struct ListaAjo;

// What the layout knows of one field's type: its database type code, its size (0 for a computed
// field) and the type code of its selection row.
struct ListanKentänTyyppi {
    int16_t tietokantatyyppi = 0;
    int16_t koko = 0;
    int16_t kysymystyyppi = 0;
};

struct ListanSarake {
    int kyselysarake = -1;    // the field's query column, -1 for a selection-only field
    bool taulukossa = false;  // the field is a printed column
    bool otsikkokenttä = false;
    bool abc = false;         // three ABC columns follow the field's own
    QString kohdistus;        // "", "<", ">" or "^"
    int16_t leveys = 0;       // twips
};

struct ListanAsettelu {
    QList<ListanSarake> kentät;  // field n is entry n - 1
    QString muoto;               // "2700|>1400|1750;"
    QString otsikkorivi;         // "Nimi|Summa|Pvm;"
};

// Widths are planned for an "X" of this many twips.
inline constexpr double SuunniteltuMerkinLeveys = 130;

// The column width in twips of a field, scaled to the print font's "X" width; above 32767 the
// overflow error.
int16_t ListanSarakeleveys(const QString& lauseke, const QString& optiot, const ListanKentänTyyppi& tyyppi,
                           double merkinLeveys);
// The alignment sign: a Kohdistus of "<", ">" or "^", else ">" for a number or truth field.
QString ListanKohdistus(const QString& optiot, int16_t kysymystyyppi);

// The layout of the run's fields; `kyselysarakkeet` names the query's columns, `tyypit` holds the
// type of field n at entry n - 1.
ListanAsettelu ListanSarakkeetAsettele(const ListaAjo& ajo, const QList<ListanKentänTyyppi>& tyypit,
                                       const QStringList& kyselysarakkeet, double merkinLeveys);

// The output kinds of a TULOSTUSLAJI value (list, chart, letters, labels), 1 to 3.
int ListanTulosteidenMäärä(int16_t tulostuslaji);
// The progress figure after item k of n of one output.
double ListanEdistyminen(qint64 k, qint64 n, int tulosteita);

}  // namespace zelvo
