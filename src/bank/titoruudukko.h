#pragma once
// The statement rows as the statement grid shows them: the cell texts, the colours that mark each
// row's state, the accounts checked against the chart, the show filters and the counts.

#include "bank/titoluku.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace zelvo {

inline constexpr int TitoSarakkeita = 16;
enum TitoSarake : int {
    TitoSarakeSuunta = 0,
    TitoSarakePvm = 1,
    TitoSarakeSumma = 2,
    TitoSarakeDebet = 3,
    TitoSarakeKredit = 4,
    TitoSarakeKirjausselite = 5,
    TitoSarakeYritys = 6,
    TitoSarakeSaajanTili = 7,
    TitoSarakeTilinNimi = 8,
    TitoSarakeAlvKoodi = 9,
    TitoSarakeAlvProsentti = 10,
    TitoSarakeTiliotenro = 11,
    TitoSarakeVientiselitys = 12,
    TitoSarakeSelitys = 13,
    TitoSarakeHuomautukset = 14,
    TitoSarakeRivi = 15,
};
QStringList TitoSarakeotsikot();

// The colours of the grid, by name; the window gives them their RGB values.
enum class TitoVäri { Ei, Vihreä, Tummanpunainen, Punainen, Magenta, Keltainen, Vaaleankeltainen, Valkoinen };

// The show filters: which rows the grid shows.
struct TitoNäytettävät {
    bool otot = true;
    bool panot = true;
    bool tiliöimättömät = true;
    bool tiliöidyt = true;
};

// A posting account found by its number or search code.
struct TitoKirjanpidonTili {
    QString nimi;
    int16_t alvKoodi = 0;
    QString alvProsentit;        // comma-separated
};
using TitoTilihaku = std::function<std::optional<TitoKirjanpidonTili>(const QString& tiliTaiHakukoodi)>;

struct TitoRuudukonRivi {
    QStringList solut;           // TitoSarakkeita texts; the amount cell is empty unless split
    Currency summa;
    TitoVäri etuväri = TitoVäri::Ei;          // of the direction and the amount
    TitoVäri rivinTausta = TitoVäri::Ei;      // collective yellow, itemisation pale yellow
    TitoVäri debetTausta = TitoVäri::Ei;
    TitoVäri kreditTausta = TitoVäri::Ei;
    bool huomautus = false;      // the remarks red and bold
    int rivejäViestissä = 1;     // the row is this many caption rows high
    bool piilossa = false;
};

struct TitoRuudukko {
    QVector<TitoRuudukonRivi> rivit;   // row i of the vector is grid row i + 1
    int tiliöityjä = 0;                // posted account lines
    int tiliöimättömiä = 0;
    int virheellisiä = 0;
    int huomautuksia = 0;

    // The text of the window's notice line.
    QString huomautusteksti() const;
};

// The grid of the table's rows. Fills the VAT code and percentage of every row from its account.
TitoRuudukko TitoRuudukkoLaske(QVector<TitoTiliöintirivi>& taulu, const TitoNäytettävät& näytettävät,
                               const TitoTilihaku& tilihaku);

}  // namespace zelvo
