/*
 * Prints the labels of a run: the wanted number of copies for each record, filling the sheet row
 * by row and changing the page when it is full. The sheet's loaded values are turned into
 * millimetres, Paikka keeps the place of the next label, and tarraTulosta draws the layout rows
 * there with texts from TarranRiviteksti. A layout row's number is also its column in the records
 * and its index among the run's fields, so all three must keep the same order. The layout and the
 * sheet must be loaded before TarratTulosta is called.
 */
#include "lists/tarratulostus.h"

#include "lists/listaajo.h"
#include "lists/listansarakkeet.h"
#include "lists/rajausrivit.h"
#include "lists/tarraarkki.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/optiolista.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tekstit_listat.h"
#include "database/taulut_kentat.h"
#include "designer/lomakemaaritys.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/UiServices.h"
#include "printing/ruudukkokentat.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"

#include <algorithm>

namespace zelvo {

namespace {

// The column type that gets the money format when neither the field nor the layout row gives a
// format.
constexpr int16_t RahaKoodi = 5;
constexpr int16_t OtsikotonTyö = 1;

// The sheet in millimetres and whole counts.
struct Arkki {
    float vasen = 0;
    float ylä = 0;
    float leveys = 0;
    float korkeus = 0;
    float väliVierekkäin = 0;
    float väliPeräkkäin = 0;
    int vierekkäin = 1;
    int peräkkäin = 1;
};

Arkki arkkiMillimetreinä()
{
    const std::array<float, TarraArvojaLkm>& a = TarraArkkiArvot();
    // A sheet file can hold a count of 0; the sheet still has one label across and down.
    const auto lukumäärä = [](float arvo) { return std::max(1, roundedHalfEvenTo<int>(arvo).value_or(1)); };
    // Indexes 6 and 7 come before 4 and 5 because Arkki has its gaps ahead of its counts.
    // Centimetres times 10 are millimetres; the counts are not scaled.
    return Arkki{a[0] * 10,        a[1] * 10, a[2] * 10, a[3] * 10, a[6] * 10, a[7] * 10,
                 lukumäärä(a[TarraArvoVierekkäin]), lukumäärä(a[TarraArvoPeräkkäin])};
}

// Where the next label goes; the page-full mark starts a new page only when a label follows.
struct Paikka {
    int sarake = 0;
    int rivi = 0;
    // Set by seuraava and cleared by the print loop when it changes the page. It is a mark and not
    // a count: empty labels that fill several sheets still cause one page change.
    bool sivuTäysi = false;

    void seuraava(const Arkki& arkki)
    {
        // With 3 across and 4 down, the third label leads to column 0 of row 1, and the twelfth
        // back to the first place with the mark set.
        if (++sarake < arkki.vierekkäin)
            return;
        sarake = 0;
        if (++rivi < arkki.peräkkäin)
            return;
        rivi = 0;
        sivuTäysi = true;
    }
};

// Halves go to the even number, and a value outside int16_t becomes 0. Callers add the label's
// origin before rounding, so errors do not add up over the sheet: with steps of 63.5 mm the
// columns start at 0, 64 and 127.
int16_t millimetreiksi(double mm) { return roundedHalfEvenTo<int16_t>(mm).value_or(0); }

bool vaakatasossa(const ListaAjo& ajo)
{
    QString arvo;
    QString parametrit = ajo.tarraParametrit;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("TulostusVaakatasossa"), arvo, parametrit,
                       QStringLiteral("{Arvo}"));
    // Any one of the sheet, the layout and the run's definition is enough to turn the page.
    return TarraArkkiArvot()[TarraArvoVaakatasossa] != 0 || LukuAlusta(arvo) != 0 ||
           ajo.määritys.tulostusVaakatasossa != 0;
}

bool työAloita(ListaAjo& ajo, bool vaaka)
{
    const int16_t laite = ajo.määritys.tulostuslaite;
    QString tyhjä;
    QString alatunniste;
    // A job left open by an earlier list is continued on a new page; vaaka has an effect only when
    // a new job is started.
    if (ajo.työAuki) {
        ListanSivunsiirtoTee(ajo);
        if (VsPrinterAlustus(tyhjä, alatunniste, 0, laite, OtsikotonTyö) != 0)
            return false;
    } else {
        if (VsPrinterAloita(tyhjä, alatunniste, vaaka ? int16_t(-1) : int16_t(0), laite, OtsikotonTyö) != 0)
            return false;
        // Set only after a successful start, so a failed one does not leave the run marked as
        // having an open job.
        ajo.työAuki = true;
    }
    print::PrintSurface& pinta = TulostusPinta();
    // Cleared after the start, so that no header, footer or border from the start or an earlier
    // list is printed on the labels.
    pinta.header.clear();
    pinta.footer.clear();
    pinta.tableBorder = 0;
    pinta.pageBorder = 0;
    return true;
}

void tarraTulosta(const ListaAjo& ajo, jet::Recordset* tietueet, double x0, double y0)
{
    // The row with index LomakeKenttäLkm() is included.
    for (int n = 0; n <= LomakeKenttäLkm(); ++n) {
        const LomakeKenttä& rivi = LomakeKentät[n];
        // Repeated for each row, so that the settings of one do not carry over to the next.
        VsPrinterPerusAsetus(0);
        if (rivi.laji == LajiRivikenttä || rivi.laji == LajiRivialue || rivi.laji == LajiTaustakuva)
            continue;
        const int16_t x = millimetreiksi(rivi.xkoord + x0);
        const int16_t y = millimetreiksi(rivi.ykoord + y0);
        if (rivi.laji == LajiKuva) {
            QString kuva = rivi.teksti;
            VsKuvaTulosta(2, x, y, rivi.leveys, rivi.korkeus, kuva);
        } else if (!rivi.teksti.isEmpty()) {
            // Whether a row is printed depends on its own text in the layout, not on the value it
            // gets.
            VsPrinterTeksti(x, y, rivi.leveys, rivi.korkeus, TarranRiviteksti(ajo, rivi, n, tietueet), rivi.optiot);
        }
    }
}

}  // namespace

QString TarranRiviteksti(const ListaAjo& ajo, const LomakeKenttä& rivi, int sarake, jet::Recordset* tietueet)
{
    // A constant that begins with "#" or contains "[" goes on to the column's value like a data
    // field.
    if (rivi.laji == LajiVakioteksti && !rivi.teksti.startsWith(u'#') && !rivi.teksti.contains(u'['))
        return rivi.teksti;
    const QString optiot = sarake < ajo.kentät.kentät.size() ? ajo.kentät.kentät[sarake].optiot : QString();
    QVariant arvo;
    int16_t sarakkeenTyyppi = 0;
    // A row without a matching column, or a print without a record, goes on with an empty value.
    if (tietueet && tietueet->hasCurrentRecord() && sarake < tietueet->fieldCount()) {
        arvo = KenttäArvo(*tietueet, sarake);
        sarakkeenTyyppi = KentänTyyppikoodi(*tietueet, sarake);
    }
    // The value is itself a parameter text, and the option picks one part as "section:key".
    // Without a colon, left(-1) gives the whole option as the section, and the key is empty.
    if (const QString osa = OptioArvo(QStringLiteral("ValitaanOsa"), optiot); !osa.isEmpty()) {
        const qsizetype kaksoispiste = osa.indexOf(u':');
        QString parametrit = arvo.toString();
        QString valittu;
        ParametriKäsittele(osa.left(kaksoispiste), kaksoispiste < 0 ? QString() : osa.mid(kaksoispiste + 1), valittu,
                           parametrit, QStringLiteral("{Arvo}"));
        arvo = valittu;
    }
    // The field's own option comes before the layout's format.
    QString muoto = OptioArvo(QStringLiteral("Muoto"), optiot);
    if (muoto.isEmpty())
        muoto = QString(rivi.muoto).remove(u'"');
    if (muoto.compare(QStringLiteral("MK"), Qt::CaseInsensitive) == 0 ||
        muoto.compare(QStringLiteral("EURO"), Qt::CaseInsensitive) == 0 || (muoto.isEmpty() && sarakkeenTyyppi == RahaKoodi))
        muoto = RahaMuoto;
    if (const QString lista = OptioArvo(QStringLiteral("Arvolista"), optiot); !lista.isEmpty()) {
        // Values count from 0 and list items from 1, so the value 2 asks for item 3. When the item
        // is empty, the value itself is kept.
        const std::optional<int> kohta = truncatedTo<int>(LukuAlusta(arvo.toString()) + 1);
        if (const QString alkio = ListanAlkio(lista, QStringLiteral("/"), kohta.value_or(0)); !alkio.isEmpty())
            arvo = alkio;
    }
    QString teksti = arvo.toString().trimmed();
    QString muotoiltu;
    if (!muoto.isEmpty()) {
        // When formatting fails, the plain trimmed text remains.
        if (ArvoMuotoile(muotoiltu, LukuTyypille(arvo, 0), muoto) == 0)
            teksti = muotoiltu.trimmed();
    } else if (sarake + 1 < int(ListanKenttäTyypit.size()) && ListanKenttäTyypit[size_t(sarake) + 1] == TyyppiPvm) {
        // Dates get the common date format only when no other format applies. The type comes from
        // the shared array of RajausrivitRakenna, which counts fields from 1.
        if (ArvoMuotoile(muotoiltu, arvo, PvmMuoto) == 0)
            teksti = muotoiltu;
    }
    return teksti;
}

bool TarratTulosta(ListaAjo& ajo, jet::Recordset* tietueet)
{
    // Without a current record the labels are printed once, without data, as for a layout that has
    // no query.
    if (tietueet && !tietueet->hasCurrentRecord())
        tietueet = nullptr;
    const qint64 kappaleita = std::max<int16_t>(ajo.tarroja, 0);
    // Counted in 64 bits, since copies times records can exceed 32 bits.
    const qint64 yhteensä = kappaleita * (tietueet ? TietueetLaske(*tietueet) : 1);
    OdotusTeksti = QStringLiteral("Tarrojen tulostus käynnissä (") + QString::number(yhteensä) + QStringLiteral(" tarraa)");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-2);
    const Arkki arkki = arkkiMillimetreinä();
    if (!työAloita(ajo, vaakatasossa(ajo)))
        return false;

    Paikka paikka;
    // Empty labels only move the place forward; nothing is drawn for them.
    for (int i = 0; i < ajo.tyhjiäTarroja; ++i)
        paikka.seuraava(arkki);
    const int tulosteita = ListanTulosteidenMäärä(ajo.määritys.tulostuslaji);
    qint64 tulostettu = 0;
    bool keskeytetty = false;
    for (;;) {
        for (qint64 k = 0; k < kappaleita && !keskeytetty; ++k) {
            if (paikka.sivuTäysi) {
                paikka.sivuTäysi = false;
                VsPrinterSivunsiirto();
            }
            // With a left margin of 5, a width of 70 and a gap of 3, the third column starts at 73
            // * 2 + 5 = 151 mm.
            tarraTulosta(ajo, tietueet, (arkki.leveys + arkki.väliVierekkäin) * paikka.sarake + arkki.vasen,
                         (arkki.korkeus + arkki.väliPeräkkäin) * paikka.rivi + arkki.ylä);
            paikka.seuraava(arkki);
            OdotaRuutuNäytä(ListanEdistyminen(++tulostettu, yhteensä, tulosteita));
            // An interruption takes effect once the current label is done and stops both loops.
            keskeytetty = OdotusKeskeytetty != 0;
        }
        if (!tietueet || keskeytetty)
            break;
        tietueet->moveNext();
        if (tietueet->eof())
            break;
    }

    // Reached after an interruption too: the job is ended in the usual way and the result is true.
    // False means that the job could not be started.
    OdotaRuutuNäytä(95);
    VsPrinterLoppu();
    // The job is over, so whatever the run prints next has to start its own.
    ajo.työAuki = false;
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(100);
    ui::uiServices().processEvents();
    return true;
}

}  // namespace zelvo
