#pragma once
// The field table of a list: the fields of the definition's field list with their options (own
// options, the definitions file's defaults for the field, generated options), the field lists the
// query selects, the sum, chart and statistics fields. The selection dialog and the print stages
// read the expressions and options from the process-wide arrays.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zelvo {

struct Listamääritys;

inline constexpr int ListanKenttiäEnintään = 30;
inline constexpr int KaavioryhmiäEnintään = 10;
inline constexpr int TilastorajojaEnintään = 20;

// Field n of the current list is entry n (from 1).
inline std::array<QString, 101> ListanKentät;
inline std::array<QString, 101> ListanKenttäOptiot;

inline constexpr int16_t YhteissummaLippu = 1;
inline constexpr int16_t VälisummaLippu = 2;

struct ListanKenttä {
    QString lauseke;
    QString optiot;
    int16_t summaliput = 0;
    bool raporttirivi = false;
    bool eiSama = false;
    // Selection values set by the caller's presets, each in apostrophes; empty when none.
    QString esiarvoMistä;
    QString esiarvoMihin;
};

struct Kaavioryhmä {
    int16_t sarake = 0;             // among the printed columns, from 0
    int16_t rajauskenttiäEnnen = 0;
};

struct Tilastoluokka {
    double raja = 0;
    long lukumäärä = 0;
    double summa = 0;
};

struct Kenttätaulukko {
    QList<ListanKenttä> kentät;
    QString aliaksellinen;   // every field that is not question-only, with its alias
    QString valintalista;    // the fields the query selects
    int16_t summakenttiä = 0;
    int16_t rajauskenttiä = 0;
    QList<Kaavioryhmä> kaavioryhmät;
    bool eiKaavioryhmiä = true;
    int16_t tilastokenttä = 0;  // its number, 0 when none
    QString tilastokentänNimi;
    QList<Tilastoluokka> tilastoluokat;
    QStringList kirjerivit;     // the letter-print form file's lines
};

// True when the option's value reads as a nonzero number.
bool OptioPäällä(const QString& avain, const QString& optiot);

// The accumulated field list of the definition as the field table reads it: leading commas
// removed, trimmed.
QString KenttäluetteloIlmanAlkupilkkuja(const QString& kentät);

// The options without the ";" at their ends.
QString KenttäoptiotReunoitta(QString optiot);
// The default options of a field expression: those of its name after the first ".".
QString KentänOletusoptiot(const QString& lauseke);
// Takes the next entry off the field list: up to the next "," (outside parentheses when asked).
QString KenttäluettelonSeuraavaKohta(QString& luettelo, bool sulutHuomioidaan);

// Builds the field table of the definition (and the arrays above); false when the letter-print
// form file is missing (its box has been shown). A 31st field or a 21st statistics bound raises
// the subscript error.
bool KenttätaulukkoRakenna(const Listamääritys& määritys, Kenttätaulukko& taulukko);

}  // namespace zelvo
