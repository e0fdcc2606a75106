// The start-up opening of the company database.

#include "database/avaus.h"

#include "core/loki.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/erikoistoiminnot.h"
#include "database/kirjanpitosuoja.h"
#include "database/lopetus.h"
#include "database/maaritystiedosto.h"
#include "database/paivitys.h"
#include "database/parametrivarasto.h"
#include "database/rakenne.h"
#include "database/rakennemuutostekstit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tiivistys.h"
#include "database/tietokanta.h"
#include "database/rakennetarkastus.h"
#include "platform/jet/JetError.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

namespace {

// Goes straight to ViestiruutuNäytä: the text is not converted, OdotaPois is not called and the
// box does not count as a quick repeat.
void Tavallinen(const QString& teksti, ui::MessageIcon kuvake = ui::MessageIcon::None)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, kuvake);
}

// Separates the two causes of a refused open: the read-only attribute, which is cleared here if
// possible, and otherwise a lock or another obstacle, which is only explained. The open is not
// tried again; TiedostoAvaa ends the program afterwards, and the user starts it anew.
void VainLukuKäsittele(const jet::ErrorRecord& virhe)
{
    if (TiedostoVainLuku(Tietokantatiedosto)) {
        Tavallinen(QStringLiteral("Tietokanta Zelvo.mdb on 'Vain luku' -muodossa (ReadOnly). Tämä tapahtuu esim. jos "
                                  "tietokannan varmuuskopio on palautettu cd-rom -levyltä."),
                   ui::MessageIcon::Exclamation);
        TiedostoVainLukuPoista(Tietokantatiedosto);
        // The attribute is read again because clearing it can fail; then the user is asked to do
        // it by hand.
        if (TiedostoVainLuku(Tietokantatiedosto)) {
            Tavallinen(QStringLiteral("Poista resurssien hallinnassa tiedoston määrityksistä 'Vain luku' (ReadOnly) "
                                      "-määritys."));
        } else {
            Tavallinen(QStringLiteral("Ohjelma poisti nyt 'Vain luku' (ReadOnly)-määrityksen, joten käynnistämällä "
                                      "ohjelman uudestaan, pääset jatkamaan."));
            // Offered only once the database file itself could be changed.
            HakemistonVainLukuPoista(Tietokantatiedosto);
        }
        return;
    }
    Tavallinen(QStringLiteral("Virhe 3051: ") + virhe.description
               + QStringLiteral("\r\n\r\nOhjelman tietokanta Zelvo.mdb on lukittu toiselle käyttäjälle tai tiedosto "
                                "määritelty 'Vain luku'-muotoon (ReadOnly)\r\nJos on palautettu cd-rom-levyltä "
                                "tietokanta/varmuuskopio, kyse on todennäköisesti 'Vain luku' ongelmasta, joten poista "
                                "resurssien hallinnassa tiedoston määrityksistä 'Vain luku' (ReadOnly) -määritys."));
}

// A company file from elsewhere has its triggers and views dropped before the start-up backups,
// so that those hold a file the restore takes back. False, after a stop box, when they could not
// be dropped or the file's structure is not the program's own. A file that is missing or does not
// open is left to the open that follows.
bool VieraatPoistaEnnenVarmistusta()
{
    // An empty name passes: TiedostoAvaa fills in the default later, and TietokantaAvaa checks the
    // structure again after that open.
    const QString tiedosto = PolkuLevyllä(Tietokantatiedosto);
    if (Tietokantatiedosto.isEmpty() || !QFileInfo(tiedosto).isFile())
        return true;
    // Opened through a local object; Tietokanta stays unset until TiedostoAvaa.
    const auto kanta = jet::Database::open(tiedosto);
    return !kanta || AvatunYrityskannanRakenneTarkasta(kanta->handle());
}

// Steps 6 to 8 with their error cases: true when the file is open; false when the program ends.
bool TiedostoAvaa()
{
    // Only a missing file for which TietokantaLuo succeeds leads to another round. Every other
    // error leaves the loop, by ending the program or through the rescue menu.
    for (;;) {
        Odota();
        LokiKirjoita(QStringLiteral("Avataan tietokanta"));
        if (Tietokantatiedosto.isEmpty())
            Tietokantatiedosto = QStringLiteral("Zelvo.Mdb");
        const QString kansio = QDir::currentPath();
        // A root such as "C:/" has three characters. The box only warns; the opening goes on.
        if (kansio.size() < 4)
            ViestiHuutomerkki(QStringLiteral("Ohjelma on asennettu levyn päähakemistoon (") + kansio
                              + QStringLiteral("). Ohjelma pitäisi kuitenkin asentaa johonkin alahakemistoon eikä levyn "
                                               "päähakemistoon."));
        Tietokanta = jet::Database::open(Tietokantatiedosto);
        if (Tietokanta)
            return true;
        // Copied right after the failed open, so that the boxes and log writes below work from
        // this error.
        const jet::ErrorRecord virhe = jet::lastError();
        switch (virhe.number) {
        case jet::FileNotFound:
            // Created, or another company chosen instead: that one is opened.
            if (!TietokantaLuo())
                return false;
            continue;
        case jet::NotValidPassword:
            Tavallinen(QStringLiteral("Tietokannan salasana väärin. Koska tietokannassa on salasana, täytyy salasana "
                                      "syöttää."));
            break;
        case jet::CouldNotLockFile:
        case jet::LockCountExceeded:
            Tavallinen(QStringLiteral("Zelvo-ohjelma edellyttää, että \r\ntiedostossa AUTOEXEC.BAT on rivi SHARE "
                                      "/L:500\r\nOlethan Zelvo-ohjelman asennuksen jälkeen käynnistänyt tietokoneen "
                                      "uudestaan ennen ohjelman käynnistystä"),
                       ui::MessageIcon::Stop);
            break;
        case jet::CannotOpenFile:
            VainLukuKäsittele(virhe);
            break;
        default: {
            const QString numero = LukuPerusmuoto(double(virhe.number));
            LokiKirjoita(QStringLiteral("Virhe tietokannan avauksessa") + numero + u' ' + virhe.description);
            Tavallinen(QStringLiteral("Virhe tietokannan avauksessa:\r\n") + numero + u' ' + virhe.description,
                       ui::MessageIcon::Stop);
            // An unexpected error leads to the rescue menu instead of OhjelmaLopeta, which the
            // cases above reach through break.
            KäynnistysErikoistoiminnot(0);
            return false;
        }
        }
        OhjelmaLopeta();
        return false;
    }
}

void YritysOtsikkoAseta()
{
    // The hook may be unset, and the name is read from the parameter table, so the tables must be
    // open by now.
    if (YrityksiäLkm < 1 || !KäsiteltäväYritysKoukku)
        return;
    TauluEnsimmäinen(ParametritNro);
    const QString nimi = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString().trimmed();
    KäsiteltäväYritysKoukku(QStringLiteral("Käsiteltävä yritys: ") + nimi);
}

}  // namespace

void TietokantaObjektiSulje()
{
    // The slots let go of their recordsets before the database they belong to closes. Afterwards
    // Tietokanta is null, which is what callers test.
    TaulupaikatTyhjennä();
    if (Tietokanta)
        Tietokanta->close();
    Tietokanta.reset();
}

bool TietokantaJaTaulutAvaa()
{
    TietokantaObjektiSulje();
    Tietokanta = jet::Database::open(Tietokantatiedosto);
    // The indexes are put right before any table is opened. When that fails Tietokanta stays set,
    // so a false result does not mean the file is closed.
    if (!Tietokanta || !TietokannanIndeksitKorjaa(*Tietokanta)) {
        MoottorinVirheAseta();
        return false;
    }
    // Emptied before the register is set again, so that names from the previous opening do not
    // stay among the new ones.
    TaulujenNimet.clear();
    TaulujenNimitykset.clear();
    TaulurekisteriAseta();
    if (!TaulutAvaa())
        return false;
    PääavaimetAseta();
    return true;
}

// The order of the steps matters: protection, structure check, backup, open, sort order, indexes,
// tables, then structure changes. Each failure returns at once, after ending the program or
// reaching the rescue menu where that is done here. TietokantaAuki becomes -1 only when the tables
// and their primary keys are ready.
void TietokantaAvaa(int16_t tila, const QString& komennot, const QString& ominaisuudet)
{
    if (tila == 1) {
        RakennemuutoksetSovella(1, komennot, ominaisuudet, QString());
        return;
    }
    // The rescue menu and the backups at the start already make files of the company.
    KirjanpidonTiedostotSuojaa();
    // Shift held at start-up leads to the rescue menu before this routine opens the file or makes
    // a backup.
    if (ui::uiServices().keyboardState().shift) {
        KäynnistysErikoistoiminnot(1);
        return;
    }
    if (!VieraatPoistaEnnenVarmistusta()) {
        OhjelmaLopeta();
        return;
    }
    if (VarmuuskopiointiTeeKoukku)
        VarmuuskopiointiTeeKoukku(QString());
    if (!TiedostoAvaa())
        return;
    // Checked again because TiedostoAvaa may have created a file or switched to another company
    // since the first check.
    if (!AvatunYrityskannanRakenneTarkasta(Tietokanta->handle())) {
        OhjelmaLopeta();
        return;
    }
    if (Tietokanta->collatingOrder() == jet::SortGeneral) {
        OdotusTeksti = QStringLiteral("Tietokannan lajittelujärjestyksen päivitys");
        OdotaRuutuNäytä(-3);
        // The file must be closed for TietokantaEheytä. The code below uses Tietokanta directly,
        // so a successful run has to leave it open again.
        TietokantaObjektiSulje();
        if (!TietokantaEheytä()) {
            TietokantaAvausVirhe(QStringLiteral("Tietokannan lajittelujärjestyksen päivitys"));
            return;
        }
        OdotusTeksti = QStringLiteral("Tietokannan lajittelujärjestyksen päivitys suoritettu");
        OdotaRuutuNäytä(-2);
    }
    if (!TietokannanIndeksitKorjaa(*Tietokanta)) {
        TietokantaAvausVirhe(QStringLiteral("Tietokannan indeksien päivitys"));
        return;
    }
    LokiKirjoita(QStringLiteral("Avataan taulut"));
    TaulurekisteriAseta();
    if (!TaulutAvaa()) {
        TietokantaAvausVirhe(QStringLiteral("Taulujen avaus"));
        return;
    }
    LokiKirjoita(QStringLiteral("Asetetaan pääavaimet"));
    PääavaimetAseta();
    TietokantaAuki = -1;
    // Applied and emptied before the version update receives the same list, so that no line is
    // applied twice.
    KenttäominaisuudetSovella(Kenttäominaisuuslista);
    Kenttäominaisuuslista.clear();

    QString uusiVersio;
    ParametritJaVersiopäivitys(Kentänlisäyskomennot, uusiVersio, Kenttäominaisuuslista);
    if (!Tietokanta)
        return;  // a newer schema ended the program
    // With structure commands waiting, TietokantaVarmistaJaAvaa must succeed before any of them is
    // applied; without commands it is not called.
    if (!Kentänlisäyskomennot.isEmpty() && !TietokantaVarmistaJaAvaa())
        return;
    // This may add commands even when the version update gave none, so the list is tested again
    // below.
    TkMuutaLue(Kentänlisäyskomennot, Kenttäominaisuuslista);
    if (!Kentänlisäyskomennot.isEmpty()) {
        // The shared lists are emptied before the call, so that an opening started from within it
        // does not find the same commands again. The return leaves the steps below undone in this
        // run.
        const QString komennot = std::exchange(Kentänlisäyskomennot, QString());
        RakennemuutoksetSovella(0, komennot, std::exchange(Kenttäominaisuuslista, QString()), uusiVersio);
        return;
    }
    // Property lines of the change file alone are applied at once, not lost with the renamed file.
    KenttäominaisuudetSovella(std::exchange(Kenttäominaisuuslista, QString()));

    YritysOtsikkoAseta();
    TekstimuotoilutKäytössä = int16_t(LukuTekstistä(
        ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                           QStringLiteral("Tekstimuotoilut_käytössä"))));
    MääritystiedostoLue();
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

void TietokantaAvausVirhe(const QString& kohta)
{
    // The engine's error is recorded first, because ErrorShow reads the current error and closing
    // the database could replace the engine's own.
    MoottorinVirheAseta();
    ErrorShow(kohta);
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    KäynnistysErikoistoiminnot(0);
}

}  // namespace zelvo
