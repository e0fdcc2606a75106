/*
 * Deletes the table copies of one earlier year from the company database and then has the database
 * compacted. Aloitus collects the year suffixes, refuses when fewer than two exist, and shows the
 * remaining choices in a modal window. The button leads to SuoritaPoisto_Click, which must close
 * the database, archive the file and reopen it, in that order, before EdellisenVuodenTaulutPoista
 * drops the copies in one transaction. A failure leaves the window open for another try, while
 * success ends the program.
 */
#include "maintenance/TietojenPoisto.h"

#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tekstit_listat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/kirjaustapahtuma.h"
#include "database/lopetus.h"
#include "database/tietokanta.h"
#include "database/tiivistys.h"
#include "forms/ikkunat.h"
#include "maintenance/taulutoimet.h"
#include "maintenance/vuodenvaihde_muutokset.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QComboBox>

namespace zelvo {

namespace {

const QString Lista = QStringLiteral("AikaisemmatVuodetCombo");
const QString Painike = QStringLiteral("SuoritaPoisto");

}  // namespace

TietojenPoisto::TietojenPoisto() : Form(QStringLiteral("TietojenPoisto"))
{
    WinParamNro = TietojenPoistoIkkunapaikka;
}

void TietojenPoisto::build()
{
    window()->resize(400, 170);
    ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label1"));
    otsikko.setCaption(QStringLiteral("Poistettava vuosi:"));
    otsikko.Move(240, 240, 1800, 285);
    ui::Control& lista = addControl(ui::ControlKind::ComboBox, Lista);
    lista.widgetAs<QComboBox>()->setEditable(false);
    lista.Move(2160, 200, 3360, 315);
    ui::Control& painike = addControl(ui::ControlKind::CommandButton, Painike);
    painike.setCaption(QStringLiteral("&Suorita tietojen poisto"));
    painike.Move(2160, 840, 3360, 495);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(240, 1680, 5280, 315);
}

void TietojenPoisto::onLoad()
{
    setCaption(QStringLiteral("Tietojen poisto"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TietojenPoistoIkkunapaikka);
}

void TietojenPoisto::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TietojenPoistoIkkunapaikka);
}

void TietojenPoisto::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name().compare(Painike, Qt::CaseInsensitive) == 0)
        SuoritaPoisto_Click();
}

// The suffix has the form yyyymmdd and must stay at the very start of the row, because
// SuoritaPoisto_Click gets it back by cutting the first eight characters.
QString TietojenPoisto::VuosiRivi(const QString& pääte)
{
    return pääte + QStringLiteral(" (") + pääte.mid(6, 2) + u'.' + pääte.mid(4, 2) + u'.' + pääte.left(4) + u')';
}

void TietojenPoisto::Aloitus()
{
    päätteet_ = EdellistenVuosienPäätteet();
    // Both refusals come before other windows are closed and before this one is loaded, so a
    // refused start changes nothing on the screen.
    if (päätteet_.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Aikaisempien vuosien tietoja ei ole"));
        return;
    }
    if (päätteet_.size() == 1) {
        ViestiHuutomerkki(QStringLiteral("Vain yhden aikaisemman vuoden tiedot tallella, joten niitä ei voi poistaa"));
        return;
    }
    MuutRuudutSulje();
    if (RuudutSuljettu != -1)
        return;
    // The sort has to put the newest year first, as the loop below leaves out index 0 to keep that
    // year. With 20221231, 20211231 and 20201231 the list gets the last two, and the oldest, at
    // list index 1, is preselected.
    TaulukkoLajittele(päätteet_, int(päätteet_.size()), 1);
    Load();
    ui::Control& lista = *control(Lista);
    lista.Clear();
    for (int i = 1; i < päätteet_.size(); ++i)
        lista.AddItem(VuosiRivi(päätteet_[i]));
    lista.setListIndex(lista.ListCount() - 1);
    OdotaPois();
    FormNäytäModaalisena(*this);
}

void TietojenPoisto::SuoritaPoisto_Click()
{
    const QString rivi = control(Lista)->Text();
    if (rivi.isEmpty())
        return;
    ui::Control& painike = *control(Painike);
    // Disabled so that a second click cannot start another run. The failure paths below enable it
    // again; a declined question closes the window instead.
    painike.setEnabled(false);
    if (KysymysKylläEi(QStringLiteral("Poistetaanko aikaisemman kauden ") + rivi + QStringLiteral(" tiedot? "), 0) != -1) {
        VIESTI(QStringLiteral("Tietoja ei poisteta"));
        FormSulje(*this);
        return;
    }
    Odota();
    const QString pääte = rivi.left(8);
    // The file is copied while the database is closed, and it has to be open again before any
    // table can be dropped.
    TietokantaObjektiSulje();
    OdotaRuutuNäytä(10);
    const int16_t arkisto = KopioiAutoVarmistukseen(
        Tietokantatiedosto, u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_tietojen_poistoa_Zelvo.Zip"), 0);
    OdotaRuutuNäytä(20);
    // Reopened even when the archive failed, since the program goes on running after the error
    // message.
    const bool avattu = TietokantaJaTaulutAvaa();
    // Nothing is dropped without a safety archive to go back to.
    if (arkisto == 2 || !avattu) {
        OdotaRuutuNäytä(-1);
        OdotaPois();
        ViestiStop(arkisto == 2 ? QStringLiteral("Varmuuskopiointi ei onnistunut, joten tietoja ei poistettu")
                                : QStringLiteral("Tietokantaa ei voitu avata, joten tietoja ei poistettu"));
        painike.setEnabled(true);
        return;
    }
    OdotaRuutuNäytä(30);
    if (!EdellisenVuodenTaulutPoista(pääte)) {
        // The engine's error text is copied out before the wait screen is taken down and the
        // message is built.
        const QString syy = jet::lastError().description;
        OdotaRuutuNäytä(-1);
        OdotaPois();
        ViestiStop(QStringLiteral("Aikaisemman vuoden tietojen poisto ei onnistunut, joten tietoja ei poistettu: ") + syy);
        painike.setEnabled(true);
        return;
    }
    OdotaRuutuNäytä(-1);
    VIESTI(QStringLiteral("Poistettiin aikaisemman vuoden (") + rivi
           + QStringLiteral(") tiedot. Nyt tehdään tietokannan eheytys, jotta tietokannan tila vapautuu."));
    Odota();
    // No path from here returns to the window, so the button is left disabled.
    TietokantaKorjaa(1);
    OhjelmaLopeta();
}

// A copy that does not exist is skipped without error, so a year with, say, two of the three
// tables can still be deleted. The first failed drop stops the loop, and the commit is then not
// attempted.
bool EdellisenVuodenTaulutPoista(const QString& pääte)
{
    // Holds the error outside the transaction block, because ending the transaction and reopening
    // the tables can replace the engine's last error. It is set again at the end for the caller to
    // read.
    jet::ErrorRecord virhe;
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        bool pudotettu = true;
        int edistys = 30;
        for (const char* taulu : {"Tilit", "Tosite", "Vienti"}) {
            const QString kopio = EdVuodenTaulu(QLatin1String(taulu), pääte);
            if (!Tietokanta->table(kopio))
                continue;
            pudotettu = TauluPudota(kopio);
            if (!pudotettu) {
                virhe = jet::lastError();
                break;
            }
            // Three dropped copies move the progress to 40, 50 and 60; a skipped table does not
            // advance it.
            OdotaRuutuNäytä(edistys += 10);
        }
        tehty = tapahtuma.tarkista(pudotettu) && tapahtuma.vahvista();
        // The drops went through but the transaction did not, so the error to report is the one
        // from the commit.
        if (pudotettu && !tehty)
            virhe = jet::lastError();
    }
    if (!tehty) {
        // Runs after the block has ended the transaction, so the tables are opened on the state
        // that remains after the failure.
        TietokantaJaTaulutAvaa();
        jet::fail(virhe.number, virhe.description);
    }
    return tehty;
}

}  // namespace zelvo
