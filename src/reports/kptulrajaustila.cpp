/*
 * Holds the state behind a form that narrows and sets up a report print: check boxes, period rows,
 * print order, account selection, printer and saved selections. `aloita` fills it from a parameter
 * text, the company's settings and the rows of a definition file, and must run before `lopeta`,
 * which writes the result into the same text, `RajausParametrit`, and returns it. In between, the
 * form's controls report each change to a setter, and some setters change other controls too: a
 * check box can switch others, and a period row opens or closes the rows after it.
 */
#include "reports/kptulrajaustila.h"

#include "reports/kptulrajaustila_apu.h"

#include "core/kaannokset.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "reports/rajausvalinnat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "printing/kirjoittimet.h"
#include "reports/tulrajausmaaritys.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

using namespace tulrajaus;

const QString Tulostus = QStringLiteral("Tulostus");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Ei = QStringLiteral("ei");

using R = Valintaruutu;

// The rows must stand in the order of `Valintaruutu`, because the constructor and
// `ValintaruutuKuvaus` use the enum value as the index; a row added or moved here without the same
// change in the enum gives boxes each other's captions and starting values. The two
// "MitkäVientityypit" rows share one name and are told apart by the number after it, 0 or 1; the
// other rows have -1 there. The table is built on the first call.
const std::array<ValintaruudunKuvaus, ValintaruutujenLkm>& kuvaukset()
{
    static const std::array<ValintaruudunKuvaus, ValintaruutujenLkm> taulu{{
        {QStringLiteral("NollaryhmäCheck"), -1, QStringLiteral("NollaryhmäCheck"), QStringLiteral("Tulostetaan nollaryhmät"), 0},
        {QStringLiteral("NollatiliCheck"), -1, QStringLiteral("NollatiliCheck"),
         QStringLiteral("Tulostetaan nollasaldolliset tilit"), 0},
        {QStringLiteral("EiYksittäisiäTilejäKysymys"), -1, QStringLiteral("EiYksittäisiäTilejäKysymys"),
         QStringLiteral("Tulostetaan vain ryhmäsummat (ei yksittäisiä tilejä)"), 0},
        {QStringLiteral("LaskennallisetTilitCheck"), -1, QStringLiteral("LaskennallisetTilitCheck"),
         QStringLiteral("Tulostetaan myös laskennalliset tilit"), 1},
        {QStringLiteral("VirallinenTulostusmuoto"), -1, QStringLiteral("VirallinenTulostusmuoto"),
         QStringLiteral("Virallinen muoto"), 0},
        {QStringLiteral("MyösGraafinenTulostus"), -1, QStringLiteral("MyösGraafinenTulostus"),
         QStringLiteral("Tulostetaan myös graafisesti"), 0},
        {QStringLiteral("VertProsLvstä"), -1, QStringLiteral("VertProsLvstä"),
         QStringLiteral("Tulostetaan vertailuprosentit liikevaihdosta"), 0},
        {QStringLiteral("TulostaKumuloituSaldoKysymysCheck"), -1, QStringLiteral("TulostaKumuloituSaldoKysymysCheck"),
         QStringLiteral("Tulostetaan kumuloitu saldo"), 0},
        {QStringLiteral("MyösSaldollisetTilitKysymysCheck"), -1, QStringLiteral("MyösSaldollisetTilitKysymysCheck"),
         QStringLiteral("Myös saldolliset tilit"), 0},
        {QStringLiteral("MitkäVientityypit"), 0, QStringLiteral("MitkäVientityypit0"), QStringLiteral("Normaaliviennit"), 1},
        {QStringLiteral("MitkäVientityypit"), 1, QStringLiteral("MitkäVientityypit1"), QStringLiteral("Seur.vuoden viennit"), 0},
        {QStringLiteral("TulostaToisellaKielelläCheck"), -1, QStringLiteral("TulostaToisellaKielelläCheck"),
         QStringLiteral("Tulostus toisella kielellä"), 0},
        {QStringLiteral("EiAikavalintojaRajausvalintoihin"), -1, QString(),
         QStringLiteral("Ei tallenneta aikavalintoja rajausvalintaan"), 0},
    }};
    return taulu;
}

}  // namespace

const ValintaruudunKuvaus& ValintaruutuKuvaus(Valintaruutu ruutu) { return kuvaukset()[size_t(ruutu)]; }

KpTulRajausTila::KpTulRajausTila()
{
    // Starting values come from the table, so "LaskennallisetTilitCheck" and "Normaaliviennit"
    // begin at 1 and the others at 0.
    for (int r = 0; r < ValintaruutujenLkm; ++r)
        ruudut[size_t(r)].arvo = kuvaukset()[size_t(r)].alkuarvo;
    // No row of the definition file governs this box, so its visibility is set here.
    ruutu(R::EiAikavalintoja).näkyvä = true;
    tulostustarkkuus.näkyvä = false;
    valintalista.näkyvä = false;
}

// Looked up in `RajausParametrit` at every call, so `aloita` has to store the parameter text
// before anything asks for the definition file.
QString KpTulRajausTila::määritysfile() const { return arvo(RajausParametrit, Tulostus, QStringLiteral("Määritysfile")); }

// The text is kept in `huomautus` even when no callback is set, so it can still be read
// afterwards.
void KpTulRajausTila::huomauta(const QString& teksti)
{
    huomautus = teksti;
    if (huomautusNäytä)
        huomautusNäytä(teksti);
}

// ---------------------------------------------------------------- set-up

void KpTulRajausTila::aloita(const QString& ApuParametrit, const TulRajausYritys& yritys)
{
    // `yritys_` is kept because `aikavalintaValitse` needs the year's dates long after the set-up,
    // and already while the rows are filled below.
    yritys_ = yritys;
    RajausParametrit = ApuParametrit;
    AikavalintarivienLkm = 0;
    MyösEdVuodenVientirajaus = 0;
    TulostusToisellaKielellä = 0;
    talletetut.clear();
    edelliset.clear();
    // Only chart of accounts types 1 and 2 offer the official form.
    ruutu(R::VirallinenTulostusmuoto).näkyvä = yritys.tilikartanTyyppi == 1 || yritys.tilikartanTyyppi == 2;

    bool saldovalinnat = false, aikaisemmatVuodet = false, seuraavanVuodenKysymys = false;
    // Comes early because the steps below build on its results: the row count, the visibility of
    // the account selection and a "TulVaakatasossa" value it may write into the parameters.
    määrityksetKäytä(yritys, saldovalinnat, aikaisemmatVuodet, seuraavanVuodenKysymys);
    mkVaiEuro = std::clamp(yritys.käsittelyvaluutta, 0, 1);
    const QString tulKentät = arvo(RajausParametrit, Toiminto, QStringLiteral("TulKentät"));

    // The balance selection overrides the count given by "maxsaldovalintalkm", wherever the two
    // rows stand in the file: a count of 2 becomes `AikavalintarivejäEnintään`. The list and the
    // rows below depend on the final count.
    if (saldovalinnat)
        AikavalintarivienLkm = AikavalintarivejäEnintään;
    const Aikavalintalista lista = AikavalintalistaKokoa(yritys, saldovalinnat, aikaisemmatVuodet,
                                                         AikavalintarivienLkm > 0, seuraavanVuodenKysymys);
    rivitTäytä(lista);

    // The account selection stays visible only if the definitions allow it and the print's fields
    // include "tilinro" in some letter case.
    tilivalintaNäkyvä = tilivalintaNäkyvä && tulKentät.toLower().contains(QStringLiteral("tilinro"));
    kirjoitinKäytössä = false;
    kirjoitin = OletuskirjoitinNimi();
    otsikko = arvo(RajausParametrit, Tulostus, QStringLiteral("Otsikko"));
    // Read after the definitions, whose "tulostusvaakatasossa" row replaces the value the caller
    // gave.
    const int vaaka = kokonaisluvuksi(LukuAlusta(arvo(RajausParametrit, Tulostus, QStringLiteral("TulVaakatasossa"))));
    tulostustapa = vaaka == 0 ? 0 : 1;
    kriteeritKäytä(ApuParametrit);
    // An absent or empty value means the form is shown; a number other than 0 sets `eiNäytetä`.
    const QString eiNäytä = arvo(ApuParametrit, Tulostus, QStringLiteral("EiTulRajausformShow"));
    eiNäytetä = !eiNäytä.isEmpty() && kokonaisluvuksi(LukuAlusta(eiNäytä)) != 0;
    // Stays last, so that a default saved selection is chosen when the lists, rows and criteria
    // are already in place.
    rajausvalinnatLataa();
}

// A text such as "sovelluksesta:HaeKentät" is not the value itself but a request: the part after
// the first colon goes to "Perustoiminto", the request is run, and the value is read from
// "TulostuksenPaluuarvo". Other texts come back unchanged. If the request returns 0, the user gets
// a message, `onnistui` is false and the result is empty, so callers must test `onnistui` before
// using it.
QString KpTulRajausTila::sovelluksesta(const QString& teksti, bool& onnistui)
{
    onnistui = true;
    if (!teksti.startsWith(QStringLiteral("sovelluksesta:"), Qt::CaseInsensitive))
        return teksti;
    aseta(RajausParametrit, Toiminto, QStringLiteral("Perustoiminto"), teksti.mid(teksti.indexOf(u':') + 1));
    if (ToimintopyyntöSuorita(RajausParametrit) != 0)
        return arvo(RajausParametrit, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"));
    ViestiStop(QStringLiteral("Virhe tulostuskenttien noudossa"));
    onnistui = false;
    return QString();
}

// Goes through the definition rows once; keys are compared in lower case, and an unknown key is
// passed over. The three references are written only when their rows occur, so the caller must
// give them starting values. Some keys take their effect from the company's settings and ignore
// the row's own number, "mkvaieuro" and "tulostatoisellakielelläkysymys" among them.
void KpTulRajausTila::määrityksetKäytä(const TulRajausYritys& yritys, bool& saldovalinnat, bool& aikaisemmatVuodet,
                                      bool& seuraavanVuodenKysymys)
{
    QString tulostuskentät;
    int oletusjärjestys = 0;
    bool eiTilinroa = false;
    const auto näytä = [this](R r, bool näkyvä) { ruutu(r).näkyvä = näkyvä; };
    for (const TulRajausMääritysrivi& rivi : TulRajausMäärityksetLue(määritysfile())) {
        const QString& a = rivi.avain;
        const bool päällä = rivi.luku != 0;
        if (a == u"nollatilikysymys")
            näytä(R::Nollatili, päällä);
        else if (a == u"nollaryhmäkysymys")
            näytä(R::Nollaryhmä, päällä);
        else if (a == u"eiyksittäisiätilejäkysymys")
            näytä(R::EiYksittäisiäTilejä, päällä);
        else if (a == u"tuloslaskelmasaldovalinta")
            saldovalinnat = päällä;
        else if (a == u"tulostusvaakatasossa")
            aseta(RajausParametrit, Tulostus, QStringLiteral("TulVaakatasossa"), päällä ? QStringLiteral(" 1") : QStringLiteral(" 0"));
        else if (a == u"maxsaldovalintalkm")
            AikavalintarivienLkm = int16_t(std::clamp(kokonaisluvuksi(rivi.luku), 0, AikavalintarivejäEnintään));
        else if (a == u"aikaisemmatvuodet")
            aikaisemmatVuodet = päällä;
        else if (a == u"mkvaieuro")
            mkVaiEuroNäkyvä = yritys.mkKäytössä && yritys.euroKäytössä;
        else if (a == u"laskennallisettilitkysymys")
            näytä(R::LaskennallisetTilit, päällä && yritys.laskennallisetTilitKäytössä);
        else if (a == u"myösgraafinentulostuskysymys")
            näytä(R::MyösGraafinen, päällä);
        else if (a == u"vertproslvstäkysymys")
            näytä(R::VertProsLvstä, true);
        else if (a == u"tulostakumuloitusaldokysymys")
            näytä(R::KumuloituSaldo, päällä);
        else if (a == u"myössaldollisettilitkysymys")
            näytä(R::MyösSaldollisetTilit, päällä);
        else if (a == u"tulostustarkkuuskysymys" && päällä) {
            // The choices are filled here, so a "tulostustarkkuusoletusvalinta" row takes effect
            // only after this one; index 0 is the cent accuracy.
            tulostustarkkuus.näkyvä = true;
            tulostustarkkuus.kohdat = QStringLiteral("Senttitarkkuus,euro-tarkkuus,tuhat-tarkkuus,miljoona-tarkkuus").split(u',');
            tulostustarkkuus.indeksi = 0;
        } else if (a == u"tulostustarkkuusoletusvalinta") {
            // A position outside the list (or before the list is filled) leaves the choice as it is.
            const int indeksi = kokonaisluvuksi(rivi.luku);
            if (indeksi >= 0 && indeksi < tulostustarkkuus.kohdat.size())
                tulostustarkkuus.indeksi = indeksi;
        } else if (a == u"tulostuskentät") {
            // A failed request leaves the fields found so far as they were.
            bool onnistui = true;
            const QString kentät = sovelluksesta(rivi.teksti, onnistui);
            if (onnistui)
                tulostuskentät = kentät;
        } else if (a == u"tulostusoletusjärjestys")
            oletusjärjestys = kokonaisluvuksi(rivi.luku);
        else if (a == u"seuraavantilikaudenviennitkysymys") {
            // The company decides, not the row's number: the row only asks the question, and both
            // entry type boxes appear together when the next year has entries in use.
            seuraavanVuodenKysymys = yritys.seuraavanTilikaudenKirjaukset;
            näytä(R::Vientityypit0, seuraavanVuodenKysymys);
            näytä(R::Vientityypit1, seuraavanVuodenKysymys);
        } else if (a == u"myösedvuodenvientirajaus")
            MyösEdVuodenVientirajaus = int16_t(kokonaisluvuksi(rivi.luku));
        else if (a == u"valintalistakysymys")
            valintalista.näkyvä = päällä;
        else if (a == u"valintalistakysymysteksti")
            valintalistaOtsikko = rivi.teksti;
        else if (a == u"valintalistavalinnat") {
            bool onnistui = true;
            const QString valinnat = sovelluksesta(rivi.teksti, onnistui);
            // An empty result is skipped too, because splitting it would give a list with one
            // empty choice.
            if (onnistui && !valinnat.isEmpty()) {
                valintalista.kohdat = valinnat.split(u',');
                valintalista.indeksi = 0;
            }
        } else if (a == u"tulostatoisellakielelläkysymys") {
            näytä(R::ToisellaKielellä, yritys.toinenKieli);
            toisenKielenOtsikko = ValintaruutuKuvaus(R::ToisellaKielellä).otsikko + QStringLiteral(", ") + yritys.toisenKielenNimi;
        } else if (a == u"eitilinrovalintaa")
            eiTilinroa = päällä;
    }
    // Settled after the loop, since the rows may come in any order and the print order needs both
    // the fields and the default position.
    tilivalintaNäkyvä = !eiTilinroa;
    järjestysTäytä(tulostuskentät, oletusjärjestys);
}

// Row 0 always has a period, while the rows after it begin with "ei" and start out empty. Every
// row of the array gets its visibility, so rows beyond the count are hidden.
void KpTulRajausTila::rivitTäytä(const Aikavalintalista& lista)
{
    const int n = AikavalintarivienLkm;
    mistäTekstiNäkyvä = n > 0;
    if (n > 0) {
        // The index of the first month in the joined list, where the other choices come first; 999
        // lies beyond the list when there are no months. It has to be set before the first
        // `aikavalintaValitse`, which compares against it.
        KuukausivalintojenAlku = lista.kuukaudet.isEmpty() ? 999 : int16_t(lista.muut.size());
        const QStringList kaikki = lista.muut + lista.kuukaudet;
        rivit[0].laji.kohdat = kaikki;
        // The last month is preselected, or the first choice when there are no months: with 3
        // other choices and 12 months the index is 14.
        if (!kaikki.isEmpty())
            aikavalintaValitse(0, lista.kuukaudet.isEmpty() ? 0 : int(kaikki.size()) - 1);
        for (int i = 1; i < n; ++i) {
            // The added "ei" moves every choice one place on, which `aikavalintaValitse` takes off
            // again.
            rivit[size_t(i)].laji.kohdat = QStringList{Ei} + kaikki;
            aikavalintaValitse(i, 0);
            aikavalintaArvotAseta(i, QString());
        }
    }
    for (int i = 0; i < AikavalintarivejäEnintään; ++i)
        rivit[size_t(i)].näkyvä = i < n;
}

// A question value of 0 hides the order list and leaves its contents alone. Otherwise
// "Järjestysvalinnat" gives the choices one to a line, and when it is empty the comma-separated
// print fields are used instead.
void KpTulRajausTila::järjestysTäytä(const QString& tulostuskentät, int oletus)
{
    if (LukuAlusta(arvo(RajausParametrit, Tulostus, QStringLiteral("Järjestyskysymys"))) == 0) {
        järjestys.näkyvä = false;
        return;
    }
    const QString valinnat = arvo(RajausParametrit, Tulostus, QStringLiteral("Järjestysvalinnat"));
    järjestys.kohdat = valinnat.isEmpty() ? tulostuskentät.split(u',', Qt::SkipEmptyParts)
                                          : valinnat.split(CrLf, Qt::SkipEmptyParts);
    // The default is a position from 0 and is brought inside the list: 7 in a list of 5 chooses 4.
    // An empty list is skipped, as it has no valid position.
    if (!järjestys.kohdat.isEmpty())
        järjestysValitse(std::clamp(oletus, 0, int(järjestys.kohdat.size()) - 1));
}

// The criteria come as groups of three lines: field, from, to. The table name before the "." is
// dropped, so "Vienti.Tilinro" counts as "tilinro"; other fields are passed over after their three
// lines are taken, which keeps the groups aligned.
void KpTulRajausTila::kriteeritKäytä(const QString& ApuParametrit)
{
    QString kriteerit = arvo(ApuParametrit, Tulostus, QStringLiteral("TulostuskriteeritAuto"));
    while (!kriteerit.isEmpty()) {
        QString kenttä, mistä, mihin;
        SeuraavaRivi(kenttä, kriteerit);
        SeuraavaRivi(mistä, kriteerit);
        SeuraavaRivi(mihin, kriteerit);
        kenttä = kenttä.mid(kenttä.indexOf(u'.') + 1).toLower().trimmed();
        mistä = mistä.trimmed();
        mihin = mihin.trimmed();
        if (kenttä != u"tilinro")
            continue;
        // From 3000 to 3999 gives "3000..3999"; an equal or empty end gives just "3000". If the
        // field comes twice, the later group stays.
        tilivalinta = !mihin.isEmpty() && mihin != mistä ? mistä + QStringLiteral("..") + mihin : mistä;
    }
}

void KpTulRajausTila::rajausvalinnatLataa()
{
    const QString tiedosto = määritysfile();
    talletetut = RajausvalinnatJaa(TulostusrajausArvo(MääritellytRajausvalinnat, tiedosto),
                                   QStringLiteral("Virhe tulostuksen rajausvalintojen määrityksessä"));
    // Cleared first, so that no saved selection is marked when the default is empty or its name is
    // not found.
    talletettuValittu = -1;
    OletusRajausvalinta = TulostusrajausArvo(MääritellytRajausvalinnatOletusvalinta, tiedosto);
    if (!OletusRajausvalinta.isEmpty()) {
        for (int i = 0; i < talletetut.size(); ++i) {
            // The name must match exactly, letter case included, and the first match is taken.
            if (RajausvalinnanNimi(talletetut[i]) == OletusRajausvalinta) {
                talletettuValitse(i);
                break;
            }
        }
    }
    edelliset = RajausvalinnatJaa(TulostusrajausArvo(EdellisetRajausvalinnat, tiedosto),
                                  QStringLiteral("Virhe tulostuksen edellisten rajausvalintojen määrityksessä"));
    edellinenValittu = -1;
}

// A cancelled form only marks "Keskeytetty" and leaves "TulVaakatasossa" as it was. Otherwise the
// print layout is written as "0" or "-1"; `aloita` takes any number other than 0 as 1, so "-1"
// here and " 1" from the definitions read alike.
QString KpTulRajausTila::lopeta(bool peruttu)
{
    if (peruttu)
        aseta(RajausParametrit, Tulostus, QStringLiteral("Keskeytetty"), QStringLiteral("-1"));
    else
        aseta(RajausParametrit, Tulostus, QStringLiteral("TulVaakatasossa"),
              tulostustapa == 0 ? QStringLiteral("0") : QStringLiteral("-1"));
    return RajausParametrit;
}

// ---------------------------------------------------------------- the controls

void KpTulRajausTila::ruutuAseta(Valintaruutu r, int16_t uusi)
{
    // Ends the chain of calls below: a box that already has the value sets off nothing further.
    if (ruutu(r).arvo == uusi)
        return;
    ruutu(r).arvo = uusi;
    switch (r) {
    // Zero accounts need their zero groups. Turning the accounts on turns the groups on, and
    // turning the groups off turns the accounts off, so writing `arvo` directly instead of through
    // here can break the pair.
    case R::Nollatili:
        if (uusi == 1)
            ruutuAseta(R::Nollaryhmä, 1);
        break;
    case R::Nollaryhmä:
        if (uusi == 0)
            ruutuAseta(R::Nollatili, 0);
        break;
    // Runs on either change of the box, so clearing it also leaves zero accounts off and group
    // sums only on.
    case R::VirallinenTulostusmuoto:
        ruutuAseta(R::Nollatili, 0);
        ruutuAseta(R::EiYksittäisiäTilejä, 1);
        break;
    case R::ToisellaKielellä:
        TulostusToisellaKielellä = uusi == 0 ? 0 : 1;
        break;
    default:
        break;
    }
}

// The printer can be chosen only for device 1.
void KpTulRajausTila::tulostusvalintaAseta(int laite)
{
    tulostusvalinta = laite;
    kirjoitinKäytössä = laite == 1;
}

void KpTulRajausTila::tulostustapaAseta(int tapa) { tulostustapa = tapa; }

void KpTulRajausTila::mkVaiEuroAseta(int indeksi) { mkVaiEuro = indeksi; }

// `tuljärjestysKenttä` follows the chosen item, so the index should be changed through here and
// not directly.
void KpTulRajausTila::järjestysValitse(int indeksi)
{
    järjestys.indeksi = indeksi;
    tuljärjestysKenttä = järjestys.teksti();
}

void KpTulRajausTila::tulostustarkkuusValitse(int indeksi) { tulostustarkkuus.indeksi = indeksi; }

void KpTulRajausTila::kirjoitinAseta(const QString& nimi) { kirjoitin = nimi; }

// An item that names a ".mää" definition also sets the title, which is the item without its last
// four characters: "tase.mää" gives "tase". Other items change only the index.
void KpTulRajausTila::valintalistaValitse(int indeksi)
{
    valintalista.indeksi = indeksi;
    const QString valittu = valintalista.teksti();
    if (!valittu.toLower().contains(QStringLiteral(".mää")))
        return;
    QString nimi = valittu.left(valittu.size() - 4);
    if (nimi.contains(QStringLiteral("virallinen"), Qt::CaseInsensitive)) {
        // An official statement compares this year with the previous one, so the first two period
        // rows get these balance fields, and the list of the third row is opened for a further
        // choice.
        aikavalintaArvotAseta(0, QStringLiteral("Vuosisaldo_euro"));
        aikavalintaArvotAseta(1, QStringLiteral("Edellinen_vuosi_euro"));
        rivit[2].listaKäytössä = true;
        // These words tell definitions apart but do not belong in a printed title: "virallinen
        // tuloslaskelma oy.mää" becomes "Tuloslaskelma".
        PoistaKaikki(nimi, QStringLiteral("virallinen"));
        PoistaKaikki(nimi, QStringLiteral("oy"));
        if (nimi.contains(QStringLiteral("tuloslaskelma"), Qt::CaseInsensitive)) {
            PoistaKaikki(nimi, QStringLiteral("kiinteistön"));
            PoistaKaikki(nimi, QStringLiteral("yhdistyksen"));
        }
        nimi = nimi.trimmed();
        // Taking the first character of an empty name would be out of range.
        if (!nimi.isEmpty())
            nimi[0] = nimi[0].toUpper();
    }
    otsikko = nimi;
}

// ---------------------------------------------------------------- the period rows

namespace {

// A month of a closed year's entries ("2010 Helmikuu (Vienti_20101231)"): one period, as a month
// of the current year is, so its prints give the balances at its start.
bool EdellisenVuodenKuukausi(const QString& kohta)
{
    // The pattern must cover the whole item, so "2010 (Vienti_20101231)", a year without a month,
    // does not match. `\S+` accepts month names with ä or ö.
    static const QRegularExpression muoto(QStringLiteral("^\\d{4} \\S+ \\(Vienti_\\d{8}\\)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return muoto.match(kohta.trimmed()).hasMatch();
}

}  // namespace

// Row 0 has no "ei" and changes nothing here. When row i is "ei", all rows after it are closed.
// Otherwise the following rows are opened up to and including the first that is "ei" or unchosen:
// a choice in row 1 with row 2 still at "ei" opens row 2 and goes no further.
void KpTulRajausTila::rivitKäyttöön(int i)
{
    if (i > 0) {
        const bool ei = rivit[size_t(i)].laji.indeksi == 0;
        for (int r = i + 1; r < AikavalintarivienLkm; ++r) {
            Aikavalintarivi& seuraava = rivit[size_t(r)];
            seuraava.listaKäytössä = seuraava.otsikkoKäytössä = seuraava.arvotKäytössä = seuraava.selausKäytössä = !ei;
            if (!ei && seuraava.laji.indeksi <= 0)
                break;
        }
    }
}

// Turns the list choice of row i into the text of the row. `lisätään` adds the choice to what the
// row holds instead of replacing it. On the way "YksiAikavalintakausi" may be set to tell whether
// the selection is a single period.
void KpTulRajausTila::aikavalintaValitse(int i, int indeksi, bool lisätään)
{
    Aikavalintarivi& rivi = rivit[size_t(i)];
    rivi.laji.indeksi = indeksi;
    rivitKäyttöön(i);
    // The first real choice: rows after row 0 have "ei" at index 0.
    const int ensimmäinen = i == 0 ? 0 : 1;
    const QString valittu = rivi.laji.teksti();
    const QString yksi = QStringLiteral("YksiAikavalintakausi");
    QString uusi;
    if (indeksi == ensimmäinen && valittu.contains(QStringLiteral("pvm"), Qt::CaseInsensitive)) {
        // The date choice is filled in with the range from the start of the financial year to the
        // latest date, ready for editing.
        uusi = QStringLiteral("Pvm ") + yritys_.tilikaudenAlku.trimmed() + QStringLiteral("..") + yritys_.suurinPvm.trimmed();
        aseta(RajausParametrit, QStringLiteral("Tulostusvalinnat"), yksi, QStringLiteral("-1"));
    } else if (i > 0 && indeksi == 0) {
        // "ei" empties the row, with or without a modifier key.
        aikavalintaArvotAseta(i, QString());
        return;
    } else {
        // For a cost centre, a calculation object or a comparison period only the kind and the
        // code are kept, in lower case: "Kustannuspaikka 200 Myynti" gives "kustannuspaikka 200".
        // `value` gives an empty text when a word is missing.
        const QStringList sanat = valittu.split(u' ', Qt::SkipEmptyParts);
        const QString ensimmäinenSana = sanat.value(0).toLower();
        const QString toinenSana = sanat.value(1).toLower();
        const bool koodi = ensimmäinenSana == u"vertailukausi" || ensimmäinenSana == u"kustannuspaikka" ||
                           ensimmäinenSana == u"laskentakohde";
        uusi = koodi ? ensimmäinenSana + u' ' + toinenSana : valittu;
        // A code chosen with a modifier key joins the row's part of the same kind: "kustannuspaikka
        // 100;2003 Tammikuu" and the cost centre 200 give "kustannuspaikka 100,200;2003 Tammikuu".
        if (lisätään && koodi) {
            const qsizetype kohta = rivi.arvot.toLower().indexOf(ensimmäinenSana);
            if (kohta >= 0) {
                // The code goes in before the ";" that ends this part, or at the end of the text
                // when it is the last part.
                const qsizetype loppu = rivi.arvot.indexOf(u';', kohta);
                QString yhdistetty = rivi.arvot;
                yhdistetty.insert(loppu < 0 ? yhdistetty.size() : loppu, u',' + toinenSana);
                aikavalintaArvotAseta(i, yhdistetty);
                // The joined text is complete, so the steps below must not add the choice a second
                // time.
                return;
            }
        }
        // Put on the same footing as `KuukausivalintojenAlku`, which is counted without "ei": with
        // 3 other choices, index 4 in row 1 gives 3, the first month.
        const int kuukausi = indeksi - ensimmäinen;
        // `arvot` still has the text from before this choice. Several parts or codes in it mean
        // more than one period, while a month means one; for other choices the earlier setting
        // stays.
        if (rivi.arvot.contains(u';') || rivi.arvot.contains(u','))
            aseta(RajausParametrit, QStringLiteral("Tulostusvalinnat"), yksi, QStringLiteral("0"));
        else if (kuukausi >= KuukausivalintojenAlku || EdellisenVuodenKuukausi(valittu))
            aseta(RajausParametrit, QStringLiteral("Tulostusvalinnat"), yksi, QStringLiteral("-1"));
    }
    // With a modifier key held the choice becomes a further part of a row that holds something.
    if (lisätään && !rivi.arvot.trimmed().isEmpty())
        uusi = rivi.arvot + u';' + uusi;
    aikavalintaArvotAseta(i, uusi);
}

// A filled row opens the next one. An empty text does not close it; that is done by
// `rivitKäyttöön`. The last row has no next row, hence the limit on the index.
void KpTulRajausTila::aikavalintaArvotAseta(int i, const QString& teksti)
{
    rivit[size_t(i)].arvot = teksti;
    if (!teksti.isEmpty() && i < AikavalintarivejäEnintään - 1) {
        Aikavalintarivi& seuraava = rivit[size_t(i) + 1];
        seuraava.arvotKäytössä = seuraava.listaKäytössä = seuraava.selausKäytössä = true;
    }
}

}  // namespace zelvo
