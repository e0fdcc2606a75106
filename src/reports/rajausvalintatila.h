#pragma once
// What the entry selection dialog ("Rajausvalinta") composes: value ranges of nine entry fields,
// debit or credit amounts only, a pattern for the entry text and, where allowed, the previous
// year's entries; the selection text for a period row of the report selection window and the SQL
// condition of the count the dialog shows.

#include <QString>

#include <array>

namespace zelvo {

// The rows of the dialog: the row number r (its from box r, its to box r + 1; for the previous
// year r + 30 and r + 31), the caption, the field of Vienti and the company switch that shows it.
struct Rajausvalintarivi {
    int r;
    const char16_t* otsikko;
    const char16_t* kenttä;
    const char16_t* kytkin;  // nullptr: always shown
};
inline constexpr std::array<Rajausvalintarivi, 9> Rajausvalintarivit{{
    {0, u"Mitkä päivämäärät:", u"Pvm", nullptr},
    {2, u"Mitkä tositelajit:", u"Tositelaji", u"Tositelajit_käytössä"},
    {4, u"Mitkä tositenumerot:", u"Tositenumero", nullptr},
    {6, u"Mitkä kustannuspaikat:", u"Kustannuspaikka", u"Kustannuspaikat_käytössä"},
    {8, u"Mitkä laskentakohteet:", u"Laskentakohde", u"Laskentakohteet_käytössä"},
    {10, u"Määrät", u"Määrä", u"Määräkäsittely_käytössä"},
    {12, u"Projektit", u"Projekti", u"Projektit_käytössä"},
    {14, u"Työkohteet", u"Työkohde", u"Projektit_käytössä"},
    {16, u"Työlajit", u"Työlaji", u"Projektit_käytössä"},
}};
inline constexpr int RajausvalintaLaatikoita = 48;
inline constexpr int EdellisenVuodenLaatikot = 30;

struct Rajausvalinta {
    std::array<QString, RajausvalintaLaatikoita> laatikot;
    std::array<QString, RajausvalintaLaatikoita> ehdotukset;  // EhdotetutRajausarvot
    bool debet = true;
    bool kredit = true;
    bool edellinenVuosi = false;     // the previous year's entries are chosen
    QString edellisenVuodenTaulu;    // "Vienti_yyyymmdd" as the database names it; empty: none
    QString vientiselitys;

    // Rajausvalintateksti and the condition w (" and (…)" items) from the boxes; false, with the
    // condition empty, when a box holds a value its field cannot take (it was reported).
    bool rakenna();
    QString teksti;
    QString ehto;

    // The table the selection reads, as the SQL names it.
    QString taulu() const;
    // "Select count(*) as Lkm from " + table + " where " + condition.
    QString laskentakysely() const;
};

// The select list of the proposals: the smallest and largest value of each field.
QString RajausvalinnanEhdotuskysely(const QString& taulu, const QString& ehto);

}  // namespace zelvo
