// The right-click commands of the structure editor's field lists.

#include "maintenance/TietokannanMuokkaus.h"

#include "session/uudelleenkaynnistys.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tekstit_jako.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/kenttaominaisuudet.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "maintenance/kenttatulostus.h"
#include "maintenance/taulunjarjestys.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

namespace zelvo {

// Runs the command picked from the list that onMouseDown built. The texts are compared word for
// word, so a command renamed there must be renamed here too; a text that matches none of them does
// nothing.
void TietokannanMuokkaus::PopupToimintoSuorita()
{
    QString komento = PopupKomento;
    komento = PalautaAlkuosaMerkeillä(komento, QStringLiteral("(")).trimmed();
    if (komento == QStringLiteral("Muotomääritys"))
        MuutaProperties(QStringLiteral("Muoto"), QStringLiteral("Anna muotomääritys:"), QString(), jet::PropertyText);
    else if (komento == QStringLiteral("Tulosta kentät esikatseluun"))
        rakennetuloste::TaulunKentätEsikatseluun(SarakkeenTaulu(KäsiteltäväSarake));
    else if (komento == QStringLiteral("Määritä itsemääritellyksi kentäksi"))
        MuutaProperties(QStringLiteral("Käsittelytapa"), QString(), QStringLiteral("Oma"), jet::PropertyText);
    else if (komento == QStringLiteral("Järjestä taulu uudestaan"))
        JärjestäUudestaan();
    // Cleared after any command, so that an old choice is not left behind for the next popup.
    PopupValittu = 0;
    PopupKomento.clear();
}

// Works in two ways. With a question text the user is asked for the value, with the present one as
// the default; with an empty question kiinteäArvo is written straight away, as when
// "Käsittelytapa" is set to "Oma".
void TietokannanMuokkaus::MuutaProperties(const QString& ominaisuus, const QString& kysymys, const QString& kiinteäArvo,
                                          int16_t tyyppi)
{
    const jet::TableSchema* taulu = Tietokanta ? Tietokanta->table(PopupTaulu) : nullptr;
    // The popup can be opened with no field chosen, and the format command is offered even then.
    // Such a call ends here with an error message before anything is asked or written.
    if (!taulu || PopupKenttä.isEmpty() || !taulu->field(PopupKenttä)) {
        jet::fail(jet::ItemNotFound, QStringLiteral("Kenttää '%1' ei ole taulussa '%2'.").arg(PopupKenttä, PopupTaulu));
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Virhe määrityksen muutoksessa"));
        return;
    }
    QString arvo = kiinteäArvo;
    if (!kysymys.isEmpty()) {
        KysymysOtsikko = QStringLiteral("Kentän ") + PopupKenttä + QStringLiteral(" määrityksen muutos");
        KysymysTeksti = kysymys;
        KysymysOletus = KenttäOminaisuusArvo(PopupTaulu, PopupKenttä, ominaisuus);
        // The length and capitals settings are shared variables, so they must be in place before
        // the question box opens.
        KenttäPituus = 20;
        KenttäIsotKirjaimet = 1;
        KysymysruutuNäytä(0);
        if (KysymysPeruttu != 0)
            return;
        arvo = KysymysVastaus;
    }
    if (KenttäOminaisuusAseta(PopupTaulu, PopupKenttä, ominaisuus, tyyppi, arvo) == -1)
        VIESTI(QStringLiteral("Määritys muutettu, muutos tulee voimaan vasta kun ohjelma seuraavan kerran käynnistetään"));
    else
        ViestiHuutomerkki(QStringLiteral("Määrityksen muutoksessa virhe"));
}

// Rewrites the current column's table after a confirmation and then restarts the program. Whatever
// the outcome of the rewrite, the database is opened again before the user gets a message.
void TietokannanMuokkaus::JärjestäUudestaan()
{
    if (KysymysKylläEi(QStringLiteral("Huom! Taulun uudelleenjärjestys kopioi taulun tiedot uudestaan. Käytä tätä vain "
                                      "erikoistarkoituksessa. Järjestetäänkö taulu uudestaan?"),
                       0)
        != -1)
        return;
    // Keeps the user out of the editor while the database is closed and its tables are being
    // replaced. It is enabled again when the rewrite fails or the restart does not go ahead.
    setEnabled(false);
    const QString taulu = SarakkeenTaulu(KäsiteltäväSarake);
    OdotusTeksti = QStringLiteral("Järjestetään taulu ") + taulu + QStringLiteral(" uudestaan");
    OdotaRuutuNäytä(5);
    // The rewrite replaces the table: a safety archive comes first, and nothing runs without it.
    TietokantaObjektiSulje();
    const int16_t arkisto = KopioiAutoVarmistukseen(
        Tietokantatiedosto, u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_taulun_uudelleenjärjestystä_Zelvo.Zip"), 0);
    const bool avattu = TietokantaJaTaulutAvaa();
    // The tests run from left to right, so the rewrite is not started unless the archive was made
    // and the database opened again.
    const bool järjestetty = arkisto != 2 && avattu && TauluJärjestäUudestaan(taulu);
    // Read before the second opening below, which may set an error of its own. A failed archive
    // gets its own wording, as it is reported by the return value 2.
    const QString syy = arkisto == 2 ? QStringLiteral("varmuuskopiointi ei onnistunut") : jet::lastError().description;
    TietokantaJaTaulutAvaa();
    OdotaRuutuNäytä(99);
    OdotaRuutuNäytä(-1);
    if (!järjestetty) {
        ViestiStop(QStringLiteral("Taulun ") + taulu + QStringLiteral(" kopiointi tauluun ") + ApuTaulunNimi
                   + QStringLiteral(" ei onnistunut: ") + syy);
        setEnabled(true);
        return;
    }
    ViestiHuutomerkki(QStringLiteral("Taulu ") + taulu + QStringLiteral(" on järjestetty uudestaan. Nyt ohjelma käynnistetään uudestaan"));
    // A window that refuses to close keeps the program running; the change is in the file already.
    if (OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä ")) == 0)
        setEnabled(true);
}

}  // namespace zelvo
