/*
 * Builds chart data from an open list query and passes it to the chart window. The fields of the
 * run are first narrowed to the series, then the query is walked once from its first row, giving a
 * label and one number per series for every row. The walk moves the caller's cursor, so the
 * drawing function rewinds it afterwards.
 */
#include "lists/listakaavio.h"

#include "lists/kentanotsikko.h"
#include "lists/listaajo.h"
#include "lists/listankentat.h"
#include "lists/listanrivit.h"
#include "lists/listansarakkeet.h"
#include "lists/rajausrivit.h"

#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "forms/ikkunaavaajat.h"
#include "platform/jet/Recordset.h"
#include "printing/grafiikkatulostus.h"
#include "printing/ruudukkokentat.h"

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

constexpr int16_t RahaKoodi = 5;
constexpr int16_t DoubleKoodi = 7;

// Field number and query column differ as soon as a selecting field comes earlier in the list, so
// both are kept.
struct Sarja {
    int kenttä = 0;  // the field's number, from 1
    int sarake = 0;  // its query column, from 0
};

// A field that only selects has no query column and no values of its own: it is never a series.
std::vector<Sarja> sarjat(const ListaAjo& ajo)
{
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    const bool merkityt = !ajo.kentät.eiKaavioryhmiä;
    std::vector<Sarja> tulos;
    int valintakenttiä = 0;
    // Stops at the series limit, so further fields that would qualify are left out in definition
    // order.
    for (qsizetype i = 0; i < kentät.size() && int(tulos.size()) < KaavioryhmiäEnintään; ++i) {
        const ListanKenttä& kenttä = kentät[i];
        if (KysymyskenttäOnko(kenttä.lauseke) || RajauskenttäOnko(kenttä.optiot)) {
            ++valintakenttiä;
            continue;
        }
        const int numero = int(i) + 1;
        // The type table is indexed by the field number from 1, not by the list index.
        const int16_t tyyppi = ListanKenttäTyypit[size_t(numero)];
        const bool mukaan = merkityt ? OptioPäällä(QStringLiteral("GrafRyhmä"), kenttä.optiot)
                                     : tyyppi >= RahaKoodi && tyyppi <= DoubleKoodi;
        // Selecting fields passed so far are subtracted: with a plain field, a selecting field and
        // a plain field, the third has number 3 but column 2 - 1 = 1.
        if (mukaan)
            tulos.push_back(Sarja{numero, int(i) - valintakenttiä});
    }
    return tulos;
}

// The trimmed heading columns joined by blanks; a municipality code first gets the municipality's
// name after it. Lower case, at most 17 characters.
QString rivinNimike(const Listamääritys& m, jet::Recordset& tietueet)
{
    // Heading columns are clipped to those the query has; when the last falls before the first,
    // the loop adds nothing and the label starts empty.
    const int viimeinen = std::min<int>(m.grafiikanOtsikkoVikasarake, tietueet.fieldCount() - 1);
    QStringList osat;
    for (int sarake = std::max<int>(m.grafiikanOtsikkosarake, 0); sarake <= viimeinen; ++sarake)
        osat << KenttäArvoTekstinä(tietueet, sarake).trimmed();
    QString nimike = osat.join(QLatin1Char(' ')).trimmed();
    const int ensimmäinen = m.grafiikanOtsikkosarake;
    // The name is added when the first heading column itself is KUNTAKOODI and a name function is
    // installed. It goes in before the cut to 17 characters, so a long name is shortened with the
    // rest.
    if (m.kuntakäsittely != 0 && ensimmäinen >= 0 && ensimmäinen < tietueet.fieldCount() &&
        tietueet.field(ensimmäinen).def.name.compare(QStringLiteral("KUNTAKOODI"), Qt::CaseInsensitive) == 0 &&
        ListanKuntaNimi) {
        const std::optional<QVariant> koodi = tietueet.value(ensimmäinen);
        nimike = (nimike + QLatin1Char(' ') + ListanKuntaNimi(koodi.value_or(QVariant()))).trimmed();
    }
    return nimike.left(KaavionRivinimikkeenPituus).toLower();
}

}  // namespace

std::optional<Kaaviotiedot> ListanKaavioTee(const ListaAjo& ajo, jet::Recordset& tietueet)
{
    const Listamääritys& m = ajo.määritys;
    const std::vector<Sarja> valitut = sarjat(ajo);
    const qint64 rivejä = TietueetLaske(tietueet);
    if (valitut.empty() || rivejä < 2) {
        VIESTI(QStringLiteral("Ei voida tulostaa graafista esitystä,\r\nkoska ei ole riittävästi summaryhmiä"));
        return std::nullopt;
    }
    Kaaviotiedot tiedot;
    tiedot.otsikko = m.otsikko;
    tiedot.alaviite = m.alareunanOtsikko;
    for (const Sarja& sarja : valitut) {
        const ListanKenttä& kenttä = ajo.kentät.kentät[sarja.kenttä - 1];
        tiedot.sarjat << KentänOtsikkoteksti(kenttä.lauseke, kenttä.optiot);
    }
    const int tulosteita = ListanTulosteidenMäärä(m.tulostuslaji);
    qint64 rivi = 0;
    for (bool on = tietueet.moveFirst(); on && !tietueet.eof(); on = tietueet.moveNext()) {
        std::vector<double> arvot;
        for (const Sarja& sarja : valitut)
            arvot.push_back(KenttäArvoLukuna(tietueet, sarja.sarake));
        // Values are stored in the order of the series headings, and the row's label follows at
        // the same index in its own list.
        tiedot.arvot.push_back(std::move(arvot));
        tiedot.rivit << rivinNimike(m, tietueet);
        OdotaRuutuNäytä(ListanEdistyminen(++rivi, rivejä, tulosteita));
        // Tested after the row is stored, so values and labels have equal length when the user
        // cancels.
        if (OdotusKeskeytetty != 0)
            break;
    }
    return tiedot;
}

void ListanKaavioPiirrä(const ListaAjo& ajo, jet::Recordset& tietueet)
{
    if (const std::optional<Kaaviotiedot> tiedot = ListanKaavioTee(ajo, tietueet))
        IkkunaAvaa(GrafFormNimi, KaavioArgumenteiksi(*tiedot));
    // Runs also when no chart was made, since counting and walking the rows may have left the
    // cursor elsewhere.
    tietueet.moveFirst();
}

}  // namespace zelvo
