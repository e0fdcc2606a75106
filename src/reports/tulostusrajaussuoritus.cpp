/*
 * Turns the answers of the report selection window into keys of the request text, and repeats the
 * window until the answers can be used or the user gives up. The run function opens the window and
 * passes its state to the writing function, which works on a copy of the request and hands it back
 * only when everything succeeded. The currency, account condition and entry kinds are gathered
 * first, because the period columns are built from them.
 */
#include "reports/tulostusrajaussuoritus.h"

#include "reports/KpTulRajausForm.h"
#include "reports/kptulrajaustila.h"
#include "reports/kptulrajaustila_apu.h"
#include "reports/tulrajaussarake.h"
#include "reports/valintaehto.h"

#include "core/odota.h"
#include "core/tekstit_haku.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

using namespace tulrajaus;

const QString Tulostus = QStringLiteral("Tulostus");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Valinnat = QStringLiteral("Tulostusvalinnat");
const QString Valinta = QStringLiteral("Tulostusvalinta");
const QString Määritys = QStringLiteral("Tulostusmääritys");

QString ruutu(const KpTulRajausTila& tila, Valintaruutu r) { return QString::number(tila.ruutu(r).arvo); }

// The condition is put on the first table named in TulTaulu, with "tosite" replaced by Vienti: for
// "tosite,vienti" and the accounts "1900-1999" the text converted is "Vienti.Tilinro(1900-1999)".
// The result starts with " and " so that it can follow another condition; no accounts give an
// empty text.
QString tiliehto(const QString& pyyntö, const QString& tilit)
{
    if (tilit.isEmpty())
        return QString();
    QString taulu = arvo(pyyntö, Toiminto, QStringLiteral("TulTaulu")).section(u',', 0, 0).trimmed();
    if (taulu.compare(QStringLiteral("tosite"), Qt::CaseInsensitive) == 0)
        taulu = QStringLiteral("Vienti");
    QString ehto, etu, jälki;
    int16_t like = 0;
    ValintaehtoSqlksi(taulu + QStringLiteral(".Tilinro(") + tilit + u')', ehto, like, etu, jälki);
    return ehto.isEmpty() ? QString() : QStringLiteral(" and ") + ehto;
}

// The account row takes account numbers, ranges and lists; a pattern or a comparison would
// select no account at all.
bool tilivalintaKelpaa(const QString& tilit) { return !MrkJokinMerkeistä(tilit, QStringLiteral("*?#=>[]!()")); }

// The number of columns: row 0, then the following rows up to the first disabled, empty or "ei".
int sarakkeita(const KpTulRajausTila& tila)
{
    // A gap ends the count: with rows 1 and 2 filled and row 3 "Ei" the result is 3, and whatever
    // stands below row 3 is ignored. Row 0 counts even when it is empty.
    int lkm = 1;
    for (int i = 1; i < AikavalintarivejäEnintään; ++i) {
        const Aikavalintarivi& rivi = tila.rivit[size_t(i)];
        const QString teksti = rivi.arvot.toLower();
        if (!rivi.arvotKäytössä || teksti.isEmpty() || teksti == u"ei")
            break;
        lkm = i + 1;
    }
    return lkm;
}

}  // namespace

bool TulostusrajausTulosKirjoita(QString& pyyntö, const KpTulRajausTila& tila, QString& virheellinen)
{
    // All keys go to this copy, so a return of false further down leaves the caller's request as
    // it was.
    QString tulos = pyyntö;
    const QString laite = QString::number(tila.tulostusvalinta);
    aseta(tulos, Tulostus, QStringLiteral("Tulostuslaite"), laite);
    aseta(tulos, Tulostus, QStringLiteral("Otsikko"), tila.otsikko);
    // Without a picked item the order already in the request stays in force.
    if (tila.järjestys.indeksi >= 0) {
        const QString järjestys = tila.järjestys.teksti().trimmed();
        if (!järjestys.isEmpty())
            aseta(tulos, Toiminto, QStringLiteral("TulJärjestys"), järjestys);
    }

    const QString tilit = tila.tilivalinta.trimmed();
    if (!tilivalintaKelpaa(tilit)) {
        virheellinen = tilit + QStringLiteral(" (tilit annetaan numeroina, väleinä ja luetteloina, esimerkiksi "
                                              "1900-1999,2939)");
        return false;
    }
    TulRajausSarakeperusta perusta;
    perusta.valuutta = tila.mkVaiEuro == 1 ? QStringLiteral("euro") : QStringLiteral("mk");
    perusta.tiliehto = tiliehto(tulos, tilit);
    // The accounts that narrow the print, for the heading of the prints that name them.
    if (!perusta.tiliehto.isEmpty())
        aseta(tulos, Valinnat, QStringLiteral("Tilivalintateksti"), tilit);
    QString tyypit;
    int viennit = 0;
    // The two boxes give a condition and a bit sum: the first alone 1, the second alone 2, both 3.
    // Once the second is ticked the whole is put in brackets, so that the "or" stays together when
    // other conditions are joined to it with "and".
    if (tila.ruutu(Valintaruutu::Vientityypit0).arvo == 1) {
        tyypit = QStringLiteral(" Viennin_tyyppi = 0 ");
        viennit |= 1;
    }
    if (tila.ruutu(Valintaruutu::Vientityypit1).arvo == 1) {
        if (!tyypit.isEmpty())
            tyypit += QStringLiteral(" or ");
        tyypit = QStringLiteral(" (") + tyypit + QStringLiteral(" Viennin_tyyppi = 1) ");
        viennit |= 2;
    }
    aseta(tulos, Tulostus, QStringLiteral("MitkäViennit"), etumerkillä(viennit));
    aseta(tulos, Tulostus, QStringLiteral("VienninTyypit"), tyypit);
    // With no kind chosen the sums read the current year's entries, as the reports do.
    perusta.vienninTyypit = tyypit.isEmpty() ? QStringLiteral(" Viennin_tyyppi = 0 ") : tyypit;
    perusta.kumulatiivinen = LukuAlusta(arvo(tulos, Valinnat, QStringLiteral("YksiAikavalintakausi"))) == -1;

    int lkm = sarakkeita(tila);
    // A request that brings its own column conditions overrides the period rows of the window. The
    // column count then comes from Aikavalintalkm, at least 1, and each condition is copied
    // unchanged to both keys of its column, so the account selection and entry kinds gathered
    // above do not enter it.
    if (const QString ehdoton = arvo(tulos, Tulostus, QStringLiteral("EhdotonTulEhto0")); !ehdoton.isEmpty()) {
        lkm = kokonaisluvuksi(LukuAlusta(arvo(tulos, Valinnat, QStringLiteral("Aikavalintalkm"))));
        if (lkm <= 0)
            lkm = 1;
        for (int i = 0; i < lkm; ++i) {
            const QString n = QString::number(i);
            const QString ehto = arvo(tulos, Tulostus, QStringLiteral("EhdotonTulEhto") + n);
            aseta(tulos, Määritys, QStringLiteral("SqlSaldovalinnat") + n, ehto);
            aseta(tulos, Toiminto, QStringLiteral("TulEhto") + n, ehto);
        }
    } else {
        for (int i = 0; i < lkm; ++i) {
            // The first unusable row ends the writing, and the columns already written are dropped
            // with the copy.
            if (!TulRajausSarakeKirjoita(tulos, i, tila.rivit[size_t(i)].arvot, perusta, virheellinen))
                return false;
        }
    }
    // Written only after the branch above has read the count the request came with.
    aseta(tulos, Valinnat, QStringLiteral("Aikavalintalkm"), etumerkillä(lkm));

    using R = Valintaruutu;
    aseta(tulos, Valinta, QStringLiteral("Nollatilit"), ruutu(tila, R::Nollatili));
    aseta(tulos, Valinta, QStringLiteral("Nollaryhmät"), ruutu(tila, R::Nollaryhmä));
    aseta(tulos, Valinta, QStringLiteral("EiYksittäisiäTilejä"), ruutu(tila, R::EiYksittäisiäTilejä));
    aseta(tulos, Valinta, QStringLiteral("MkVaiEuro"), tila.mkVaiEuro == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    const bool laskennalliset = LukuAlusta(KenttäLue(ParametritNro, QStringLiteral("Laskennalliset_tilit_käytössä")).toString()) != 0;
    // The key is the reverse of the box: -1, leave the calculated accounts out, only when the
    // company uses them and the box is clear. A company without them gets 0 whatever the box
    // holds.
    aseta(tulos, Valinta, QStringLiteral("EiLaskennallisetTilit"),
          laskennalliset && tila.ruutu(R::LaskennallisetTilit).arvo == 0 ? QStringLiteral("-1") : QStringLiteral("0"));
    aseta(tulos, Valinta, QStringLiteral("TulostaKumuloituSaldo"), ruutu(tila, R::KumuloituSaldo));
    aseta(tulos, Valinta, QStringLiteral("MyösSaldollisetTilit"), ruutu(tila, R::MyösSaldollisetTilit));
    aseta(tulos, Valinta, QStringLiteral("MyösGraafinenTulostus"), ruutu(tila, R::MyösGraafinen));
    if (tila.tulostustarkkuus.indeksi >= 0)
        aseta(tulos, Valinta, QStringLiteral("Tulostustarkkuus"), QString::number(tila.tulostustarkkuus.indeksi));
    aseta(tulos, Valinta, QStringLiteral("VertProsLvstä"), ruutu(tila, R::VertProsLvstä));
    aseta(tulos, Valinta, QStringLiteral("VirallinenTulostusmuoto"), ruutu(tila, R::VirallinenTulostusmuoto));
    aseta(tulos, Valinta, QStringLiteral("Valintalistavalinta"), tila.valintalista.teksti());
    aseta(tulos, Tulostus, QStringLiteral("Tulostusvalinta"), etumerkillä(tila.tulostusvalinta));
    pyyntö = tulos;
    return true;
}

void TulostusrajausSuorita(QString& pyyntö)
{
    auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
    ikkuna.Aloitus(pyyntö);
    for (;;) {
        ui::uiServices().processEvents();
        OdotaPois();
        // Written before the exit test, so the caller finds the window's final state in the
        // request after a cancelled run too.
        aseta(pyyntö, Tulostus, QStringLiteral("TulrajausSuoritettu"), etumerkillä(RajausruudunTila));
        // Only state 2 without the Keskeytetty mark goes on to writing the answers; any other
        // outcome leaves the loop with none written.
        if (RajausruudunTila != 2 || LukuAlusta(arvo(pyyntö, Tulostus, QStringLiteral("Keskeytetty"))) == -1)
            break;
        QString virheellinen;
        if (TulostusrajausTulosKirjoita(pyyntö, ikkuna.tila, virheellinen))
            break;
        // The report is not printed from a selection it cannot use: the user corrects it or cancels.
        ViestiHuutomerkki(QStringLiteral("Virheellinen valinta: ") + virheellinen);
        // The window goes on with the same state, so the user corrects the earlier answers instead
        // of starting over.
        ikkuna.Jatka(pyyntö);
    }
    // Both ways out of the loop come here, and the window may already be gone by then.
    if (ikkuna.isLoaded())
        ikkuna.Unload();
}

}  // namespace zelvo
