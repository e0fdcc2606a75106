/*
 * Runs the program's extras, either from a list the user picks from or directly by code; both
 * routes end in suorita. The extras that replace or move the program's files first ask every
 * window to close, then close the database and the files, and afterwards end or restart the
 * program. A picked line that is not in the fixed table is passed by its text to the application's
 * hook. The hooks installed at the end let other code reach the menu and the program kind without
 * calling them by name.
 */
#include "app/lisatoiminnot.h"

#include "app/aloitus.h"
#include "session/uudelleenkaynnistys.h"
#include "session/yritysvalinta.h"
#include "session/yritysvalinta_lista.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tekstit_listat.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace zelvo {

namespace {

const QString RiviVaihto = QStringLiteral("\r\n");

struct Rivi {
    const char16_t* teksti;
    int16_t koodi;
};

// The text is both what the user sees and the key by which the picked line is turned back into a
// code, so each text must be unique and must not match a line added by a caller.
constexpr Rivi Rivit[] = {
    {u"Palauta ennen ohjelmapäivitystä oleva tiedosto", LisätoimintoPalautaMääritys},
    {u"Poista tietokanta Zelvo.mdb", LisätoimintoPoistaTietokanta},
    {u"RTF-editori", LisätoimintoRtfEditori},
    {u"Teksturi", LisätoimintoTeksturi},
    {u"Tiedostokäsittely", LisätoimintoTiedostokäsittely},
    {u"Otetaan käyttöön tyhjä tietokanta", LisätoimintoTyhjäTietokanta},
    {u"Hae ohjelman päivitys Internetistä", LisätoimintoPäivitysInternetistä},
    {u"Palauta kaikkien ikkunoiden peruskohdistus", LisätoimintoIkkunapaikatPerusasentoon},
};

void pääikkunanHuomautus(const QString& teksti) { HuomautusNäytä(ui::forms().loadedForm(PääikkunaNimi), teksti); }

// Closes the company database and every file before its file is replaced.
void tietokantaJaTiedostotSulje()
{
    // The wait state is left on for the caller's file work. The database object is closed before
    // its flag is cleared, and the remaining files come last.
    Odota();
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    TiedostotSuljeKaikki();
}

int16_t tietokantaPoista()
{
    // Only -1 means yes; any other answer keeps the database.
    if (KysymysKylläEi(QStringLiteral("Tietokanta sisältää käyttäjän tallentamat tiedot, poistetaanko tietokanta "
                                      "'Zelvo.mdb'?"),
                       0)
        != -1) {
        pääikkunanHuomautus(QStringLiteral("Tietokantaa ei poistettu"));
        return 0;
    }
    // The windows are closed before anything is touched, so one that refuses leaves the database
    // open and the program running.
    if (KaikkiRuudutSulje() == 0) {
        ViestiStop(QStringLiteral("Ohjelman lopetus ei onnistunut, tietokantaa ei poistettu"));
        return 0;
    }
    tietokantaJaTiedostotSulje();
    const QString vanha = Käynnistyshakemisto + QStringLiteral("/Zelvo.mdb");
    // The database is renamed to ZelvoOld.mdb, not erased, so its data stays in the start folder.
    // A missing file and a failed rename both give false and share one message.
    const bool siirretty = OnkoFile(vanha, 1)
        && FileNimeäPäälle(vanha, Käynnistyshakemisto + QStringLiteral("/ZelvoOld.mdb")) == 0;
    OdotaPois();
    if (siirretty)
        ViestiHuutomerkki(QStringLiteral("Ohjelman käyttämä tietokanta 'Zelvo.mdb' on poistettu, nyt ohjelman suoritus "
                                         "lopetaan ja se on käynnistettävä uudestaan"));
    else
        ViestiStop(QStringLiteral("Ohjelman käynnistyshakemistossa ei ole tietokantaa 'Zelvo.mdb' tai sitä ei voitu "
                                  "nimetä uudelleen, joten tietokantaa ei poistettu. Nyt ohjelman suoritus lopetetaan."));
    // The program ends even when the rename failed, because its windows and database are already
    // closed.
    OhjelmaLopeta();
    return 0;
}

int16_t tyhjäTietokantaKäyttöön()
{
    const QString ehdokkaat = TyhjätTietokannat();
    // The candidates come as one text, a path to a line. Blank lines are dropped here, and the
    // list is shown from these same rows.
    const QStringList rivit = ehdokkaat.split(RiviVaihto, Qt::SkipEmptyParts);
    if (rivit.isEmpty()) {
        ViestiStop(QStringLiteral("Yhtään tyhjää tietokantaa ei löytynyt käsiteltävästä hakemistosta tai levykkeeltä "
                                  "=> tietokantaa ei voi vaihtaa"));
        return 0;
    }
    // The answer is used as a position in rivit, so the list must keep the order it is given.
    const int32_t valittu = ValintalistaSuorita(QStringLiteral("Valitse käyttöönotettava tietokanta"),
                                                QStringLiteral("Aloitustietojen valinta"),
                                                OletusTyhjätietokantaKohta(ehdokkaat), rivit.join(RiviVaihto),
                                                QStringLiteral("[EiLajitella=1]"));
    // Clears the cancel flag so that code which tests it later does not take this cancel for its
    // own.
    if (valittu < 1) {
        KysymysPeruttu = 0;
        return 0;
    }
    // The answer counts from 1: choice 1 is rivit[0].
    const QString lähde = rivit.value(valittu - 1);
    // The program ends on the other database: the open windows are asked to close first, so that
    // none loses unsaved work.
    if (KaikkiRuudutSulje() == 0) {
        OdotaPois();
        ViestiStop(QStringLiteral("Ohjelman lopetus ei onnistunut, tietokantaa ei vaihdettu"));
        return 0;
    }
    Odota();
    // Either sign of an open database is enough, the flag or the object, since the file must not
    // be in use when it is copied over.
    if (TietokantaAuki != 0 || Tietokanta)
        tietokantaJaTiedostotSulje();
    const QString kohde = Datahakemisto + QStringLiteral("Zelvo.Mdb");
    // Nothing is replaced without the safety archive, and the previous database also stays beside
    // the new one as "Zelvo.Bak", in a company's own folder as in the start folder.
    const bool arkistoTehty = KopioiAutoVarmistukseen(Datahakemisto + QStringLiteral("Zelvo.mdb"),
                                                      KellonaikaNimeen() + QStringLiteral("_Ennen_tyhjän_tietokannan_valintaa_Zelvo.Zip"), 0)
                              != 2;
    const QString edellinen = PolkuLevyllä(kohde);
    // The archive is tested first, so Zelvo.Bak is not written when the archive failed. Where
    // there is no earlier database, nothing needs copying and the exchange goes on; a copy that
    // fails stops it before the new file is written.
    if (!arkistoTehty
        || (QFileInfo(edellinen).exists() && FileKopio(edellinen, FileVaihdaTarkenne(edellinen, QStringLiteral("Bak"))) != 0)) {
        ViestiStop((arkistoTehty ? QStringLiteral("Tietokannasta ei saatu kopiota Zelvo.Bak")
                                 : QStringLiteral("Tietokannasta ei saatu varmuuskopiota"))
                   + QStringLiteral(", joten tyhjää tietokantaa ei otettu käyttöön. Tietokanta on ennallaan."));
        // The database file is unchanged, but the windows and the database are closed by now, so
        // the program still has to end.
        OhjelmaLopeta();
        return 0;
    }
    if (FileKopio(lähde, kohde) != 0) {
        ViestiStop(QStringLiteral("Tietokantaa ei pystytty kopioimaan. Yritettiin kopioida ") + lähde
                   + QStringLiteral(" => ") + kohde);
    } else {
        VIESTI(QStringLiteral("Tyhjä tietokanta (") + lähde
               + QStringLiteral(") kopioitu käsiteltäväksi tietokannaksi nimelle ") + kohde + QStringLiteral(".")
               + QStringLiteral(" Nyt ohjelma lopetetaan ja kun käynnistät ohjelman uudestaan, tulee tietokanta "
                                "käyttöön."));
    }
    OhjelmaLopeta();
    return 0;
}

int16_t ikkunapaikatPerusasentoon()
{
    if (KysymysKylläEi(QStringLiteral("Palautetaanko kaikkien ruutujen (ikkunoiden) peruskohdistus?"), -1) != -1)
        return 0;
    if (KaikkiRuudutSulje() == 0) {
        ViestiStop(QStringLiteral("Ohjelman lopetus ei onnistunut, kuvaruutujen peruskohdistusta ei palautettu"));
        return 0;
    }
    tietokantaJaTiedostotSulje();
    // The window positions have a file of their own, which the call above is not relied on to
    // close. It is closed before the rename, and the restart then begins without the old file
    // under its usual name.
    IkkunapaikatSulje();
    FileNimeäPäälle(Käynnistyshakemisto + u'/' + IkkunapaikatTiedostonimi,
                    Käynnistyshakemisto + QStringLiteral("/wparamet.bak"));
    OdotaPois();
    ViestiHuutomerkki(QStringLiteral("Ohjelman kuvaruutujen peruskohdistukset on palautettu. Nyt ohjelma käynnistetään "
                                     "uudestaan."));
    OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä "));
    return 0;
}

// Packs two settings into one request text: first the operation SuoritaLisätoiminto, then the
// chosen line under that name. Without a hook the choice has no effect.
void sovellukselle(const QString& rivi)
{
    if (!SovellusToimintoKoukku)
        return;
    QString pyyntö;
    QString arvo = QStringLiteral("SuoritaLisätoiminto");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
    arvo = rivi;
    ParametriKäsittele(QStringLiteral("SuoritaLisätoiminto"), QStringLiteral("Toiminto"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    SovellusToimintoKoukku(pyyntö);
}

// Gives -1 only after VanhaMääritysPalauta; all other codes give 0, unknown ones included. rivi
// matters only to LisätoimintoSovellukselle.
int16_t suorita(int16_t koodi, const QString& rivi)
{
    switch (koodi) {
    case LisätoimintoPalautaMääritys: VanhaMääritysPalauta(); return -1;
    case LisätoimintoPoistaTietokanta: return tietokantaPoista();
    case LisätoimintoRtfEditori: IkkunaAvaa(QStringLiteral("RtfEdit.FormAloitus"), {QString(), QString()}); return 0;
    case LisätoimintoTeksturi:
        IkkunaAvaa(QStringLiteral("frmMDIParent"));
        // Pending events are handled before the wait state is lifted, so that the new window gets
        // its chance to be drawn.
        ui::uiServices().processEvents();
        OdotaPois();
        return 0;
    case LisätoimintoTiedostokäsittely: IkkunaAvaa(QStringLiteral("Tiedostokäsittely.Aloitus")); return 0;
    case LisätoimintoTyhjäTietokanta: return tyhjäTietokantaKäyttöön();
    case LisätoimintoPäivitysInternetistä:
        // An installed hook takes the place of the update window; both get the same program kind.
        if (PäivitysAloitusKoukku)
            PäivitysAloitusKoukku(OhjelmaTyyppi());
        else
            IkkunaAvaa(QStringLiteral("PäivitysForm.Aloitus"), {QString::number(OhjelmaTyyppi())});
        return 0;
    case LisätoimintoIkkunapaikatPerusasentoon: return ikkunapaikatPerusasentoon();
    case LisätoimintoSovellukselle: sovellukselle(rivi); return 0;
    default: return 0;
    }
}

}  // namespace

int16_t LisätoiminnotValikko(int16_t& koodi, QString& lisärivit)
{
    // Any code other than the menu's own runs at once, without a list and with an empty line text.
    if (koodi != LisätoimintoValikko)
        return suorita(koodi, QString());
    Odota();
    QString lista;
    for (const Rivi& rivi : Rivit)
        lista += QString::fromUtf16(rivi.teksti) + RiviVaihto;
    // Each of the program's own lines ends in a line break, so the caller's lines can follow
    // directly.
    lista += lisärivit;
    int32_t valinta = 0;
    KysymysPeruttu = 0;
    // The list shows its lines sorted and comes back as shown: the number counts its lines.
    QString näytetty = lista;
    // Without this the final line break would leave an empty row at the end of the list.
    if (näytetty.endsWith(RiviVaihto))
        näytetty.chop(RiviVaihto.size());
    ValintalistaKysy(valinta, QStringLiteral("Valitse käsiteltävä toiminto"), näytetty);
    Odota();
    if (KysymysPeruttu != 0 || valinta < 1) {
        KysymysPeruttu = 0;
        OdotaPois();
        return 0;
    }
    // The line is looked up in the sorted text, not in lista. With no lines from the caller,
    // choice 1 is "Hae ohjelman päivitys Internetistä" if the sorting is alphabetical, while the
    // first line of lista is the restore.
    const QString valittu = ListanAlkio(näytetty, RiviVaihto, valinta);
    // The application's code is the starting value, and only an exact match with a fixed line
    // replaces it. As koodi is a reference, the caller also sees which extra was run.
    koodi = LisätoimintoSovellukselle;
    for (const Rivi& rivi : Rivit) {
        if (valittu == QString::fromUtf16(rivi.teksti))
            koodi = rivi.koodi;
    }
    const int16_t tulos = suorita(koodi, valittu);
    OdotaPois();
    return tulos;
}

// Finds the kind from words in the program name, in any letter case. The first match in table
// order wins: a name with both "Kirjanpito" and "Laskutus" gives 1, not 4, and a name with none of
// the words gives 0.
int16_t OhjelmaTyyppi()
{
    const QString nimi = Ohjelmanimi.toLower();
    const std::pair<const char16_t*, int16_t> lajit[] = {
        {u"kirjanpito", 1}, {u"palkanlaskenta", 2}, {u"ostoreskontra", 3}, {u"laskutus", 4}};
    for (const auto& [sana, laji] : lajit) {
        if (nimi.contains(QString::fromUtf16(sana)))
            return laji;
    }
    return 0;
}

void LisätoiminnotAsenna()
{
    // The hook's arguments cannot be changed, while the menu takes references, so it works on
    // copies and the code of the picked extra does not reach the hook's caller.
    LisätoiminnotValikkoKoukku = [](int16_t tila, const QString& teksti) {
        int16_t koodi = tila;
        QString rivit = teksti;
        return LisätoiminnotValikko(koodi, rivit);
    };
    OhjelmaTyyppiKoukku = [] { return OhjelmaTyyppi(); };
}

}  // namespace zelvo
