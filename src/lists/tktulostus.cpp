/*
 * Runs a "/"-separated list of definition files as one print run, with the state carried from
 * stage to stage in a single ListaAjo. For an ordinary file the definition gives the field table,
 * that gives the query parts, then the selection is asked, the query opened, the columns laid out
 * and the output printed. Label files and definitions with a selection window of their own branch
 * off that path. Part of the state is reset for each file, while an open print job is kept for the
 * next one and ended in ajoLopeta. TulostusKesken keeps a second run from starting meanwhile.
 */
#include "lists/tktulostus.h"

#include "lists/erikoistulosteet.h"
#include "lists/listaajo.h"
#include "lists/listakaavio.h"
#include "lists/listavirhe.h"
#include "lists/tarrahaara.h"
#include "lists/tarratulostus.h"

#include "core/huomautus.h"
#include "core/loki.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/rajausehto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"
#include "printing/TulRuutu.h"
#include "printing/kirjoittimet.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

const QString Tulostus = QStringLiteral("Tulostus");

void tulostusvalikkoKäyttöön(bool käytössä)
{
    // Without a main window or its menu nothing happens, so a run does not depend on either.
    if (ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi)) {
        if (ui::MenuItem* valikko = pääikkuna->menu(QStringLiteral("Tulostusvalikko")))
            valikko->setEnabled(käytössä);
    }
}

// A number outside the 16-bit range becomes the nearest limit instead of wrapping: 40000 gives
// 32767.
int16_t esiasetusLukuna(const QString& teksti) { return clampedTo<int16_t>(LukuAlusta(teksti), INT16_MIN, INT16_MAX); }

// The name after its first "." in lower case: presets and fields are matched on it.
QString pisteenJälkeen(const QString& nimi)
{
    // "Taulu.Nimi" gives "nimi", "Nimi" gives "nimi" and "a.b.c" gives "b.c".
    const qsizetype piste = nimi.indexOf(QLatin1Char('.'));
    return (piste < 0 ? nimi : nimi.mid(piste + 1)).toLower();
}

// The selection values of TulostuskriteeritAuto: lines in threes, a field name, a "from" and a
// "to" value. The values become SQL text literals, so that a value holding an apostrophe neither
// ends the literal nor adds to the query.
void valintaesiasetuksetKäytä(const QString& kriteerit, Kenttätaulukko& taulukko)
{
    const QStringList rivit = kriteerit.split(QStringLiteral("\r\n"));
    // An incomplete group at the end is ignored: seven lines give the groups at 0 and 3, and the
    // seventh line is left unused.
    for (qsizetype i = 0; i + 2 < rivit.size(); i += 3) {
        const QString nimi = pisteenJälkeen(rivit[i]);
        // The search does not stop at the first match, so each field with the same name after the
        // dot gets the values. If a name comes twice in the presets, the later group wins.
        for (ListanKenttä& kenttä : taulukko.kentät) {
            if (pisteenJälkeen(kenttä.lauseke) != nimi)
                continue;
            // An empty line clears the bound to an empty string. Quoting it would make a literal
            // that compares against empty text.
            kenttä.esiarvoMistä = rivit[i + 1].isEmpty() ? QString() : SqlTekstiliteraali(rivit[i + 1]);
            kenttä.esiarvoMihin = rivit[i + 2].isEmpty() ? QString() : SqlTekstiliteraali(rivit[i + 2]);
        }
    }
}

// The caller's presets win over the definition; an empty value leaves the definition's.
void esiasetuksetKäytä(ListaAjo& ajo)
{
    // Applied anew for each file that reaches this stage, since tiedostoKäsittele has reset the
    // definition and the field table in between.
    const QString& esiasetukset = ajo.esiasetukset;
    const auto arvo = [&](const QString& avain) { return ToimintopyyntöArvo(esiasetukset, Tulostus, avain); };
    valintaesiasetuksetKäytä(arvo(QStringLiteral("TulostuskriteeritAuto")), ajo.kentät);
    if (const QString laite = arvo(QStringLiteral("Tulostusvalinta")); !laite.isEmpty())
        ajo.määritys.tulostuslaite = esiasetusLukuna(laite);
    if (const QString ohitus = arvo(QStringLiteral("EiTulRajausformShow")); !ohitus.isEmpty())
        ajo.rajausikkunaOhitetaan = LukuAlusta(ohitus) != 0;
    // This preset goes into a global and not into the run, which is why ajoLopeta sets it back to
    // 0.
    if (const QString ei = arvo(QStringLiteral("VsPrinterEiAlaotsikkoMuillesivuille")); !ei.isEmpty())
        VsPrinterEiAlaotsikkoMuillesivuille = esiasetusLukuna(ei);
    if (const QString ei = arvo(QStringLiteral("EiHuomautustaJosEiTulostettavia")); !ei.isEmpty())
        ajo.määritys.eiHuomautustaJosEiTulostettavia = esiasetusLukuna(ei);
}

// Starts the run's print job with the file's first page, or continues it with a new section.
bool tulostusAloita(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    QString otsikko = m.otsikko;
    QString alatunniste = m.alareunanOtsikko;
    // Without a selection description the second title is passed as a null variant, not as an
    // empty string.
    const QVariant toinen = ajo.kysely.rajauskuvaus.isEmpty() ? QVariant() : QVariant(ajo.kysely.rajauskuvaus);
    if (ajo.työAuki) {
        // The page break comes before the new titles, orientation and margins are set, so that
        // they belong to the new file's section.
        ListanSivunsiirtoTee(ajo);
        VsPrinterAlustus(otsikko, alatunniste, m.tulostusVaakatasossa, m.tulostuslaite, m.tulMarginaalit, toinen);
        return true;
    }
    if (VsPrinterAloita(otsikko, alatunniste, m.tulostusVaakatasossa, m.tulostuslaite, m.tulMarginaalit, toinen) != 0)
        return false;
    // Set only after a successful start, because ajoLopeta ends the job by this flag.
    ajo.työAuki = true;
    return true;
}

// A definition whose selection is made by the application's report selection window.
bool rajausikkunallaTulosta(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    // The column list comes straight from the definition here: this branch leaves määritysTulosta
    // before the field table is built and before the caller's presets are applied.
    ajo.kysely = ListanKyselyosat{KenttäluetteloIlmanAlkupilkkuja(m.tulostuskentät), m.taulu, m.tulostusehto,
                                  m.ryhmät, m.järjestys, QString(), QString()};
    if (RajauspyyntöSuorita(ajo) != Rajaustulos::Valmis)
        return false;
    // Without a whole-list report there would be nothing to print the selection with.
    if (m.tulErikoislista.isEmpty()) {
        ViestiStop(QStringLiteral("Virheellinen tulostusmääritys"));
        return false;
    }
    // The job starts only after the selection is done and a report is known to exist, so a
    // cancelled selection opens no job. The title also reads kysely.rajauskuvaus at this point.
    if (!tulostusAloita(ajo))
        return false;
    KokolistapyyntöSuorita(ajo);
    return true;
}

// The chart, the labels, the rows or the requests of a file whose columns are laid out; true when
// they printed to their end.
bool tulosteetTulosta(ListaAjo& ajo, ListanVaiheet& vaiheet, jet::Recordset* tietueet)
{
    const Listamääritys& m = ajo.määritys;
    // Bit 2 asks for the chart and bit 1 for the pages: 3 draws the chart and goes on to the
    // pages, 2 ends after the chart. The value 4 goes to the pages without either bit.
    if ((m.tulostuslaji & 2) != 0 && tietueet)
        ListanKaavioPiirrä(ajo, *tietueet);
    // Labels are taken out before tulostuslaji is tested for pages and before tulostusAloita,
    // because they open and end their own job.
    if (TarratiedostoOnko(ajo.tiedosto))
        return TarratTulosta(ajo, tietueet);
    // A chart alone prints no pages.
    if ((m.tulostuslaji & 1) == 0 && m.tulostuslaji != 4)
        return true;
    if (!tulostusAloita(ajo))
        return false;
    // The first one defined wins: a whole-list report, then a request for each row, then the
    // ordinary rows. Requests for rows are skipped when there is no recordset, but the closing
    // summary still runs.
    if (!m.tulErikoislista.isEmpty())
        KokolistapyyntöSuorita(ajo);
    else if (!m.tulErikoiskäsittely.isEmpty()) {
        if (tietueet)
            TietuepyynnötSuorita(ajo, *tietueet);
    } else
        vaiheet.rivitTulosta(ajo, tietueet);
    LoppuyhteenvetoSuorita(ajo);
    return true;
}

// One definition file; true when it printed to its end.
bool määritysTulosta(ListaAjo& ajo, ListanVaiheet& vaiheet)
{
    Listamääritys& m = ajo.määritys;
    const bool tarrat = TarratiedostoOnko(ajo.tiedosto);
    // A label file is not read here, since tiedostoKäsittele has already prepared its definition.
    if (!tarrat && ListamääritysLue(ajo.tiedosto, ajo.pyyntö, m) != MääritysLuettu::Valmis)
        return false;
    if (!m.tulRajausformi.isEmpty())
        return rajausikkunallaTulosta(ajo);
    // Labels keep the paper their sheet is made for.
    if (ajo.useitaTiedostoja && !tarrat)
        m.tulostusVaakatasossa = -1;
    // Must come before the query parts, whose column list is the valintalista built here.
    if (!KenttätaulukkoRakenna(m, ajo.kentät))
        return false;
    ajo.kysely = ListanKyselyosat{ajo.kentät.valintalista, m.taulu, m.tulostusehto, m.ryhmät, m.järjestys,
                                  QString(), QString()};
    // The order matters: the selection rows are filled first, the presets then override them, and
    // the question comes last so that it sees both the preset values and the flag that skips the
    // window.
    vaiheet.rajausrivitTäytä(ajo);
    esiasetuksetKäytä(ajo);
    if (!vaiheet.rajausKysy(ajo))
        return false;
    // Owned here until printing is over; the later stages only borrow the pointer, and it may be
    // null.
    const std::unique_ptr<jet::Recordset> tietueet = vaiheet.kyselyAvaa(ajo);
    if (!vaiheet.sarakkeetAsettele(ajo, tietueet.get()))
        return false;
    const bool tulostettu = tulosteetTulosta(ajo, vaiheet, tietueet.get());
    vaiheet.fonttiPalauta();
    return tulostettu;
}

void virheraportti(const ListaAjonVirhe& virhe, const QString& tiedosto)
{
    const QString numero = QString::number(virhe.numero);
    LokiKirjoita(QStringLiteral("TkTulostus TkVirhe: ") + numero + QLatin1Char(' ') + virhe.teksti);
    // The wait state is taken off before the message, which waits for the user.
    OdotaPois();
    VIESTI(QStringLiteral("Virhe ") + numero + QStringLiteral(" tulostuksessa\r\n") + virhe.teksti +
           QStringLiteral("\r\nMääritystiedosto='") + tiedosto + QLatin1Char('\''));
    // The query window is offered only when the error carries a query; -1 is the "yes" answer.
    if (virhe.kysely.isEmpty() || KysymysKylläEi(QStringLiteral("Siirrytäänkö sql-kyselyyn?"), 0) != -1)
        return;
    QString parametrit;
    QString kysely = virhe.kysely;
    ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Määritelty"), kysely, parametrit,
                       QStringLiteral("{Aseta}"));
    IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {parametrit});
}

// One file of the run from its existence check to its end; the run's result after it.
int16_t tiedostoKäsittele(ListaAjo& ajo, ListanVaiheet& vaiheet, int16_t tulos)
{
    // Everything that belongs to one file is reset here. The open job, the presets and the mark of
    // several files stay, since they belong to the whole run.
    ajo.määritys.tiedostonAlkuun();
    ajo.kentät = Kenttätaulukko();
    ajo.kysely = ListanKyselyosat();
    ajo.rajausikkunaOhitetaan = false;
    ajo.euroina = false;
    if (!OnkoFile(ajo.tiedosto, 1)) {
        OdotaPois();
        MääritystiedostoPuuttuu(QStringLiteral("Zelvo-tulostusohjelmat"), ajo.tiedosto);
        return -1;
    }
    try {
        vaiheet.rajausikkunaValmistele(ajo);
        if (TarratiedostoOnko(ajo.tiedosto)) {
            const TarramääritysLuettu luettu = TarramääritysValmistele(ajo);
            // A missing label definition gives -1; other outcomes that are not ready hand back the
            // result of the file before.
            if (luettu != TarramääritysLuettu::Valmis)
                return luettu == TarramääritysLuettu::Puuttuu ? int16_t(-1) : tulos;
        }
        // A file that stops without an error does not change the result: after 0 it stays 0, after
        // -1 it stays -1.
        return määritysTulosta(ajo, vaiheet) ? 0 : tulos;
    } catch (const ListaAjonVirhe& virhe) {
        // Caught for each file, so the loop in TkTulostus goes on to the next name and ajoLopeta
        // is still reached.
        virheraportti(virhe, ajo.tiedosto);
        return -1;
    }
}

void ajoLopeta(ListaAjo& ajo)
{
    if (ajo.työAuki)
        VsPrinterLoppu();
    OdotaRuutuNäytä(-1);
    tulostusvalikkoKäyttöön(true);
    TulostusKesken = 0;
    // A name is held here only when a printer has to be put back; that waits until the job has
    // ended.
    if (!ajo.palautettavaKirjoitin.isEmpty() && KirjoitinAseta(ajo.palautettavaKirjoitin) != 0)
        VIESTI(QStringLiteral("Oletuskirjoittimen palautus ei onnistunut"));
    ui::uiServices().processEvents();
    VsPrinterEiAlaotsikkoMuillesivuille = 0;
    RuutuAvautumassa = 0;
    OdotaPois();
}

}  // namespace

int16_t TkTulostus(QString& tiedostot)
{
    LokiKirjoita(QStringLiteral("TkTulostus aloitus"));
    ListaAjo ajo;
    ajo.esiasetukset = TulostusEsiasetukset;
    TulostusEsiasetukset.clear();
    // The requests start from the same presets. The global was emptied before the busy test, so a
    // refused call does not leave its presets to some later print.
    ajo.pyyntö = ajo.esiasetukset;
    ListanVaiheet& vaiheet = listanVaiheet();
    // A refused call returns before any flag is touched, since the flags belong to the open run.
    // The caller's file names also stay as they were.
    if (TulostusKesken != 0) {
        VIESTI(QStringLiteral("Yksi tulostusvalinta on kesken => ei voida välissä tulostaa toista"));
        if (vaiheet.rajausikkunaAuki())
            vaiheet.rajausikkunaEteen();
        return 0;
    }

    TulostusKesken = -1;
    tulostusvalikkoKäyttöön(false);
    if (ui::Form* esikatselu = ui::forms().peek(TulRuutuNimi); esikatselu && esikatselu->isLoaded())
        FormPura(*esikatselu);
    Odota();
    int16_t tulos = 0;
    bool jatkuu = true;
    while (jatkuu) {
        // "a/b" gives "a" first and leaves "b", which marks the run as having several files; the
        // mark stays on for "b" too. "a/" counts as a single file. The body runs once even for an
        // empty text.
        const qsizetype kauttaviiva = tiedostot.indexOf(QLatin1Char('/'));
        ajo.tiedosto = kauttaviiva < 0 ? tiedostot : tiedostot.left(kauttaviiva);
        tiedostot = kauttaviiva < 0 ? QString() : tiedostot.mid(kauttaviiva + 1);
        if (!tiedostot.isEmpty())
            ajo.useitaTiedostoja = true;
        tulos = tiedostoKäsittele(ajo, vaiheet, tulos);
        LokiKirjoita(QStringLiteral("TkTulostus loppu"));
        jatkuu = !tiedostot.isEmpty();
        // A page break is left pending only when another file follows and the job is open, so the
        // last file is not followed by one.
        ajo.sivunsiirtoOdottaa = jatkuu && ajo.työAuki;
    }
    ajoLopeta(ajo);
    return tulos;
}

}  // namespace zelvo
