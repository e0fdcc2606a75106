/*
 * Lays a table of texts out as a one-table print document and writes that document as an HTML
 * file. HtmlTulostusTee gets the columns from sarakkeet, then builds the rows in order, since
 * rivinLihavointi may carry the weight over from the row before. Progress is reported along the
 * way up to 98.
 */
#include "printing/htmltaulukko.h"

#include "core/odotusruutu.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "platform/print/HtmlWriter.h"
#include "printing/solumerkinnat.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

// The columns of the format text: one item up to each "|", ">" first for a right-aligned one.
std::vector<print::TableColumn> sarakkeet(QString muoto, int16_t sarakkeita)
{
    std::vector<print::TableColumn> tulos;
    // Each pass takes the next item: "1200|>900" with two columns gives width 1200 with the
    // default alignment, then 900 aligned right. The ">" must be the item's first character, as
    // blanks are trimmed only afterwards.
    for (int16_t s = 1; s <= sarakkeita; ++s) {
        QString alkio = PalautaAlkuosaPalautus(muoto, QStringLiteral("|"));
        print::TableColumn sarake;
        if (alkio.startsWith(QLatin1Char('>'))) {
            alkio.remove(0, 1);
            sarake.alignment = print::CellAlignment::Right;
        }
        sarake.width = AttribuuttiLuku(alkio.trimmed());
        tulos.push_back(sarake);
    }
    return tulos;
}

// The weight that the row kind gives, or the weight before it.
bool rivinLihavointi(const QString& laji, bool edellinen)
{
    if (laji == QLatin1String("T")) {
        return false;
    }
    // The comparison is by text, so "35" is bold too, while "45" sorts after "4" and keeps the
    // previous weight.
    if (laji >= QLatin1String("0") && laji <= QLatin1String("4")) {
        return true;
    }
    return edellinen;
}

}  // namespace

QString HtmlTulostusTiedosto()
{
    return TulostusTilapäiskansio() + QStringLiteral("/Zelvo_tulostus.htm");
}

void HtmlTulostusTee(const QString&, const QString& sarakemuoto, const QString&, const Tekstitaulukko& taulukko,
                     int16_t rivejä, int16_t sarakkeita)
{
    OdotaRuutuNäytä(50);
    OdotusTeksti = QStringLiteral("Tehdään HTML-tiedosto");
    OdotaRuutuNäytä(-2);
    OdotaRuutuNäytä(51);
    print::PrintDocument dokumentti;
    OdotaRuutuNäytä(52);
    print::FlowTable html;
    html.columns = sarakkeet(sarakemuoto, sarakkeita);
    OdotaRuutuNäytä(55);

    // Declared outside the loop so the weight lasts from row to row: kinds "T", "2", "x", "T" give
    // normal, bold, bold, normal.
    print::FontStyle fontti;
    for (int16_t r = 1; r <= rivejä; ++r) {
        const QStringList tyhjä;
        // A row number beyond the table yields a row of empty cells, and a short row is filled out
        // with empty texts.
        const QStringList& rivi = size_t(r) < taulukko.size() ? taulukko[size_t(r)] : tyhjä;
        fontti.bold = rivinLihavointi(rivi.value(0), fontti.bold);
        print::FlowRow tulosrivi;
        const int fonttinro = dokumentti.fontIndex(fontti);
        for (int16_t s = 1; s <= sarakkeita; ++s) {
            tulosrivi.cells.push_back(print::FlowCell{rivi.value(s), fonttinro, print::Black});
        }
        html.rows.push_back(std::move(tulosrivi));
        // Four rows show 65, 75, 85 and 95, staying below the 96 that follows.
        OdotaRuutuNäytä(55 + r * 40.0 / rivejä);
    }
    OdotaRuutuNäytä(96);
    dokumentti.flow().push_back(std::move(html));
    OdotaRuutuNäytä(97);
    // A failed write shows a warning, and progress still goes on to 98.
    if (!print::writeHtml(dokumentti, HtmlTulostusTiedosto())) {
        ViestiHuutomerkki(QStringLiteral("Tiedoston tallennus ei onnistunut: ") + HtmlTulostusTiedosto());
    }
    OdotaRuutuNäytä(98);
}

}  // namespace zelvo
