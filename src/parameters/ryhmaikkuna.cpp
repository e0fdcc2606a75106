/*
 * Common behaviour of the windows that edit one group table: showing a new or stored record,
 * saving, deleting and browsing. The fields are bound to the table through the list kentät_ and
 * the slot taulupaikka_, and field 0 holds the key. The enabled state of the Talleta button
 * doubles as the mark of unsaved changes, so the code that loads a record switches it off.
 * Questions and popup choices pass through global variables that are set before the call and read
 * after it.
 */
#include "parameters/ryhmaikkuna.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/selaus.h"
#include "database/taulut_haku.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/sidonta.h"
#include "parameters/koodinkaytto.h"
#include "platform/jet/Database.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

Ryhmäikkuna::Ryhmäikkuna(const QString& nimi, int lisäkenttiä) : Form(nimi), lisäkenttiä_(lisäkenttiä) {}

ui::Control& Ryhmäikkuna::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

ui::Control& Ryhmäikkuna::TietoKenttä(int indeksi) const
{
    return c(QStringLiteral("TietoKenttä"), indeksi);
}

void Ryhmäikkuna::lisäkenttäNäytä(int indeksi, const QString& otsikko)
{
    ui::Control& label = c(QStringLiteral("Ryhmäteksti"), indeksi);
    label.setCaption(otsikko);
    label.setVisible(true);
    TietoKenttä(indeksi).setVisible(true);
}

void Ryhmäikkuna::uusiTietueRuutuun(const QString& avain)
{
    uusi_ = -1;
    // The flag is a reference to shared state and stays -1 while the code itself writes the
    // fields; it must be back at 0 before the user can type.
    int16_t& täyttö = täyttölippu();
    täyttö = -1;
    TauluRuutuunPäiväyksin(*this, kentät_, taulupaikka_);
    c(QStringLiteral("Luontipvm")).setCaption(QString());
    c(QStringLiteral("Muutospvm")).setCaption(QString());
    TietoKenttä(0).setText(avain);
    TietoKenttä(1).setText(QStringLiteral("Uusi ") + taulu_);
    TietoKenttä(2).setText(QString());
    täyttö = 0;
    // Switched off only after the fields are written, so that an untouched new record does not
    // count as changed.
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(false);
}

void Ryhmäikkuna::painikkeetTallennetulle()
{
    uusi_ = 0;
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(true);
}

void Ryhmäikkuna::haeAvaimesta()
{
    // The same flag as in uusiTietueRuutuun, raised around the fetch because HaeTietue fills the
    // fields.
    int16_t& täyttö = täyttölippu();
    täyttö = -1;
    HaeTietue();
    täyttö = 0;
}

void Ryhmäikkuna::Talleta_Click()
{
    TiedotRuudustaTauluun();
    FokusAseta(&TietoKenttä(0));
    talletuksenJälkeen();
}

void Ryhmäikkuna::Poista_Click()
{
    // Taken before the delete, because the move to another record replaces the fields and the
    // closing notice still needs the old text.
    const QString teksti = TietoKenttä(0).Text() + u' ' + TietoKenttä(1).Text();
    // Kysymys leaves its answer in this global; clearing it first keeps an earlier yes from
    // deleting the record.
    KylläEiVastaus = 0;
    KysymysTeksti = QStringLiteral("Poistetaanko ") + teksti + u'?';
    // Entries keep a deleted code: the user is told how many before choosing.
    if (const long long viennit = KoodiaKäyttäviäVientejä(taulu_, TietoKenttä(0).Text()); viennit > 0)
        KysymysTeksti = QStringLiteral("Koodi ") + TietoKenttä(0).Text().trimmed() + QStringLiteral(" on ")
                        + QString::number(viennit) + QStringLiteral(" viennillä, jotka säilyttävät koodin.\r\n")
                        + KysymysTeksti;
    Kysymys();
    if (KylläEiVastaus != 1)
        return;
    // Other windows move the shared recordset: the shown record is sought again before the delete.
    const QString avain = TietoKenttä(0).Text().trimmed();
    // The delete is checked inside this transaction and counts only once vahvista accepts it.
    Kirjaustapahtuma tapahtuma;
    if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), avain) == 0)
        tapahtuma.tarkista(TauluPoista(taulupaikka_));
    if (!tapahtuma.vahvista()) {
        // A refused delete is told, and the window stays on the record.
        ErrorShow(QString());
        return;
    }
    // The deleted record cannot stay on the screen, so the window moves to the one before it.
    SelButton_Click(SelaaEdellinen);
    HuomautusNäytä(this, teksti + QStringLiteral(" poistettu"));
}

void Ryhmäikkuna::Sulje_Click()
{
    Unload(ui::UnloadMode::FromCode);
}

bool Ryhmäikkuna::muutoksetHylätään()
{
    // With the button off there is nothing to lose, and the user is not asked.
    if (!c(QStringLiteral("Talleta")).Enabled())
        return true;
    if (KysymysKylläEi(QStringLiteral("Ruudussa olevaa tietoa (") + taulu_
                           + QStringLiteral(") on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?"),
                       0)
        == -1)
        return true;
    // The user chose to keep the edit, so the cursor returns to the fields and the caller has to
    // stop on false.
    FokusAseta(&TietoKenttä(1));
    return false;
}

void Ryhmäikkuna::SelButton_Click(int suunta)
{
    c(QStringLiteral("Poista")).setEnabled(false);
    if (!muutoksetHylätään())
        return;
    // From here the edit is given up; the button goes off before the next record is fetched.
    c(QStringLiteral("Talleta")).setEnabled(false);
    uusi_ = 0;
    int16_t d = int16_t(suunta);
    DbTableSelaa(this, &TietoKenttä(0), avainkenttä_, taulupaikka_, d);
    HaeTietue();
    FokusAseta(&TietoKenttä(0));
}

void Ryhmäikkuna::KäsiteltäväKenttäNimi(int indeksi)
{
    // kentät_ is split at "/" with indexes from 0: in "A/B/C" index 1 gives "B", and an index past
    // the end gives an empty name.
    KäsiteltäväKenttä = kentät_.section(u'/', indeksi, indeksi);
    PopupKomentolista = QStringLiteral("Etsi ") + KäsiteltäväKenttä;
}

void Ryhmäikkuna::PopupToimintoSuorita()
{
    if (PopupValittu == 1)
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    // Cleared after use so that the same choice is not carried out again.
    PopupValittu = 0;
}

void Ryhmäikkuna::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    MuutosHylätäänkö(*this, cancel, int16_t(mode));
}

void Ryhmäikkuna::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
}

}  // namespace zelvo
