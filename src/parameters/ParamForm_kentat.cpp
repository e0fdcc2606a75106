// The input fields of the parameters dialog: their key filters, the account lookups and name
// labels, the file and table-set choices, the checks on leaving and the steppers.

#include "parameters/ParamForm.h"

#include "accounts/TiliForm.h"
#include "session/postinumerot.h"
#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/tiedostot.h"
#include "core/tunnukset.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "session/edvuodentaulu.h"
#include "parameters/syottokentat.h"
#include "platform/jet/Recordset.h"

#include <QTimer>

namespace zelvo {

namespace {

constexpr int16_t F2 = 113;
constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;

// The file dialog's title word of each statements-book field.
QString TasekirjanSana(int indeksi)
{
    switch (indeksi) {
    case 38: return QStringLiteral("kansilehden");
    case 39: return QStringLiteral("hallituksen toimintakertomuksen");
    case 44: return QStringLiteral("tilinpäätöksen liitetietojen");
    case 45: return QStringLiteral("tilinpäätöksen allekirjoitusten");
    case 51: return QStringLiteral("luettelo kirjanpitokirjoista");
    default: return QString();
    }
}

bool OnTasekirjanTiedosto(int indeksi)
{
    return indeksi == 38 || indeksi == 39 || indeksi == 44 || indeksi == 45 || indeksi == 51 || indeksi == 52;
}

// An account is read as the bank writes it, an IBAN in groups of four too.
bool PankkitiliKelpaa(const QString& tili)
{
    const QString ilmanVälejä = QString(tili).remove(u' ');
    // One passing check is enough: the domestic form or the IBAN form.
    return TilinumeroTarkasta(ilmanVälejä) == 0 || IbanTarkasta(ilmanVälejä) == 0;
}

}  // namespace

void ParamForm::kenttäNäppäinPainettu(int indeksi, int16_t& merkki)
{
    // The field's description decides which keys it takes. It is copied into shared variables,
    // which have to be set before Form::onKeyPress is called below.
    const Syöttökenttäkuvaus& kuvaus = KentänKuvaus(indeksi);
    NäppäinKoodi = merkki;
    KenttäTyyppi = KenttäTeksti0;
    switch (kuvaus.laji) {
    case Syöttölaji::Teksti:
        KenttäPituus = int16_t(kuvaus.pituus);
        KenttäIsotKirjaimet = kuvaus.isotKirjaimet ? 1 : 0;
        // A digits-only field takes precedence over the file-name character set; a field with
        // neither mark sets no character set here.
        if (kuvaus.numerot)
            KenttäSallitutMerkit = Numerot;
        else if (kuvaus.tiedostonimi)
            KenttäSallitutMerkit = TiedostonimiMerkit;
        break;
    case Syöttölaji::Pvm:
        KenttäTyyppi = KenttäPvm;
        break;
    case Syöttölaji::Luku:
        KenttäTyyppi = KenttäLukuväli;
        KenttäMinimi = kuvaus.minimi;
        KenttäMaksimi = kuvaus.maksimi;
        KenttäPituus = int16_t(kuvaus.pituus);
        break;
    case Syöttölaji::Tili:
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
        break;
    // The field stays of the text type with length 0; its value is meant to come from a choice,
    // not from typing.
    case Syöttölaji::EiNäppäilyä:
        KenttäPituus = 0;
        break;
    }
    Form::onKeyPress(Syöttökenttä(indeksi), merkki);
}

void ParamForm::kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t& vaihto)
{
    ui::Control& kenttä = Syöttökenttä(indeksi);
    if (OnTilikenttä(indeksi)) {
        if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
            SelausNäppäin(näppäin, *tilit);
        int16_t paikka = TilitNro;
        QString tyhjä;
        // A non-zero result from the lookup is handled like leaving the field, so the same
        // follow-up runs as when the user moves away.
        if (TauluEtsi(*this, näppäin, vaihto, paikka, tyhjä, QStringLiteral("Tilinro"), kenttä, QStringLiteral("Tilin_nimi"),
                      &kenttä, TilienEtsintäpyyntö())
            != 0)
            kentästäPoistuminen(indeksi);
    } else if (indeksi == 24 && näppäin == F6) {
        // The choice works on a copy of the text, and the field changes only when the result is
        // not 0. The key is zeroed either way, so the base handler called at the end does not see
        // F6.
        QString tunnus = kenttä.Text();
        if (EdVuodenTauluValitse(tunnus) != 0)
            kenttä.setText(tunnus);
        näppäin = 0;
    } else if (indeksi == 66 && näppäin == F2) {
        // F2 rewrites the account number in place, in its IBAN form.
        kenttä.setText(TilinumeroIbaniksi(kenttä.Text().trimmed()));
        näppäin = 0;
    }
    Form::onKeyDown(kenttä, näppäin, vaihto);
}

void ParamForm::kenttäänTulo(int indeksi)
{
    // Entering a field that takes no account leaves the former target as it was; clearing it is
    // the task of kentästäPoistuminen.
    if (OnTilikenttä(indeksi))
        HakuKohde = indeksi;
}

void ParamForm::kenttäKaksoisnapsautus(int indeksi)
{
    ui::Control& kenttä = Syöttökenttä(indeksi);
    if (OnTilikenttä(indeksi)) {
        // The click on the S label also leads here and does not put the focus in the field, so the
        // target is set here instead of relying on kenttäänTulo.
        HakuKohde = indeksi;
        if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro)) {
            // The double click acts as if F6 had been pressed, so mouse and keyboard open the same
            // lookup.
            int16_t näppäin = F6;
            SelausNäppäin(näppäin, *tilit);
        }
        return;
    }
    if (indeksi == 24) {
        int16_t näppäin = F6;
        int16_t vaihto = 0;
        kenttäNäppäinAlas(24, näppäin, vaihto);
        return;
    }
    QString otsikko, tiedostootsikko, suodatin;
    // For these two fields the user points to a database file, although the titles ask for the
    // directory that holds it.
    if (indeksi == 26 || indeksi == 36) {
        const bool ostot = indeksi == 26;
        otsikko = ostot ? QStringLiteral("Zelvo-Ostoreskontraohjelman hakemisto") : QStringLiteral("Zelvo-Laskutusohjelman hakemisto");
        tiedostootsikko = ostot ? QStringLiteral("Anna hakemisto, jossa on Zelvo-ostoreskontra")
                                : QStringLiteral("Anna hakemisto, jossa on Zelvo-laskutusohjelma");
        suodatin = QStringLiteral("Zelvo-tietokannan (Zelvo.mdb)|Zelvo.mdb");
    } else if (OnTasekirjanTiedosto(indeksi)) {
        otsikko = QStringLiteral("Tasekirjan määritystiedosto");
        tiedostootsikko = QStringLiteral("Tasekirjan ") + TasekirjanSana(indeksi) + QStringLiteral(" määritystiedosto");
        suodatin = QStringLiteral("RTF-tekstitiedostot|*.rtf");
    } else {
        return;
    }
    QString parametrit = QStringLiteral("{FileOpen=[Otsikko=\"%1\"][FileTitle=\"%2\"]}").arg(otsikko, tiedostootsikko);
    QString tiedosto;
    if (FileAvausruutu(tiedosto, suodatin, parametrit))
        kenttä.setText(tiedosto);
}

void ParamForm::kenttäMuuttui(int indeksi)
{
    KentänArvoMuutettu();
    if (!OnTilikenttä(indeksi))
        return;
    const QString teksti = Syöttökenttä(indeksi).Text();
    QString nimi;
    // TiliOnko has to come first: the name is then read from the table's current record, without
    // giving the account number again. An unknown number is shown as a limit, so 3999 gives
    // "<=3999"; field 28 shows the bare text instead.
    if (!teksti.isEmpty() && TiliOnko(teksti, 1) == -1)
        nimi = KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
    else
        nimi = indeksi == 28 ? teksti : QStringLiteral("<=") + teksti;
    c(QStringLiteral("ViimeinenTiliLabel"), indeksi).setCaption(nimi);
}

void ParamForm::autoTilinroMuuttui()
{
    const QString tilinro = c(QStringLiteral("AutoTilinro")).Text();
    if (HakuKohde == -2) {
        alvTiliValittu(tilinro);
    } else if (HakuKohde >= 0) {
        // The target is copied because kentästäPoistuminen may set HakuKohde back to -1 while it
        // is still needed here.
        const int kohde = HakuKohde;
        Syöttökenttä(kohde).setText(tilinro);
        kentästäPoistuminen(kohde);
    }
}

void ParamForm::kentästäPoistuminen(int indeksi)
{
    // The target is forgotten only when the focus moves within this window. When it goes to
    // another one, such as a lookup, the target must survive so that the picked account finds its
    // field.
    const bool aktiivinen = OnkoAktiivinenForm(*this) != 0;
    if (aktiivinen)
        HakuKohde = -1;
    ui::Control& kenttä = Syöttökenttä(indeksi);
    const QString teksti = kenttä.Text();
    switch (indeksi) {
    case 2:
        // The first five characters are looked up. A bare code is replaced by the lookup's result,
        // while text that goes on after the code is kept as typed. An unknown code brings a notice
        // but does not hold the user on the field.
        if (!Postitoimipaikka(teksti.left(5)).isEmpty()) {
            if (teksti.trimmed().size() == 5)
                kenttä.setText(PostinumeroTulos);
        } else {
            HuomautusNäytä(this, QStringLiteral("Virheellinen postinumero"));
        }
        break;
    case 7:
    case 8:
        // The date check works through shared variables, which must all be set before
        // KenttäTarkista. It is skipped when the focus has gone to another window.
        if (aktiivinen) {
            KenttäKontrolli = &kenttä;
            KenttäTeksti = teksti;
            VirheLippu = 0;
            KenttäTyyppi = KenttäPvm;
            KenttäTarkista();
        }
        break;
    case 9: {
        QString viesti;
        if (!teksti.trimmed().isEmpty() && YtunnusTarkasta(teksti.trimmed(), viesti) != 0)
            kenttäHylätty(indeksi, viesti);
        break;
    }
    case 66:
    case 68: {
        // The text is put in upper case for the check alone; the field keeps what was typed. An
        // empty field is accepted.
        const QString tili = teksti.trimmed().toUpper();
        if (!tili.isEmpty() && !PankkitiliKelpaa(tili))
            kenttäHylätty(indeksi, QStringLiteral("Pankkitili ei ole suomalaisessa eikä iban-muodossa"));
        break;
    }
    case 69: {
        // The check gets a working copy, so whatever it does to the text shows in the message and
        // not in the field.
        QString viite = teksti;
        if (ViitenumeroTarkasta(viite) != 0)
            kenttäHylätty(indeksi, QStringLiteral("Virheellinen viitetieto: ") + viite);
        break;
    }
    default:
        // Fields 54 to 63 hold the sum rules. A rule refused with -1 is erased, unlike the account
        // and reference fields above, which keep their text.
        if (indeksi >= 54 && indeksi <= 63 && TarkastaSummakenttä(teksti.trimmed().toUpper()) == -1)
            kenttä.setText(QString());
        break;
    }
}

void ParamForm::kenttäHylätty(int indeksi, const QString& viesti)
{
    ui::Control& kenttä = Syöttökenttä(indeksi);
    // One field and one text are remembered. If field 9 is warned of and then field 66, leaving 9
    // again with its old text warns once more, as 66 has taken its place.
    if (indeksi == hylättyKenttä_ && kenttä.Text() == hylättyTeksti_)
        return;
    // Recorded before the message opens, so that a further loss of focus with the same text finds
    // it already warned of and returns.
    hylättyKenttä_ = indeksi;
    hylättyTeksti_ = kenttä.Text();
    ViestiHuutomerkki(viesti);
    // Once the focus has moved on (to another tab's control, when a tab was clicked), the field
    // takes it back and its tab comes to the front with it, so that what is typed next lands there.
    QTimer::singleShot(0, kenttä.widget(), [this, indeksi] {
        // The call runs later from the event loop, when the window may already be closed, hence
        // the load test. With the field's widget as the timer's context, the call is dropped if
        // the widget is destroyed first.
        if (ui::Control* takaisin = isLoaded() ? control(QStringLiteral("Syöttökenttä"), indeksi) : nullptr)
            takaisin->SetFocus();
    });
}

void ParamForm::vieritys(ui::Control& palkki)
{
    // The bars rest at 10 in the middle of their range, so a change back to 10 is no step and is
    // ignored.
    if (palkki.Value() == 10)
        return;
    if (palkki.Name() == QStringLiteral("PvmScroll")) {
        // Ordered by the index of the bar; it must agree with PvmPalkit in the layout, or a bar
        // would step another field than the one it stands beside.
        const int kentät[] = {7, 8, 42, 43, 31, 32};
        PvmRullaa(Syöttökenttä(kentät[palkki.Index()]), palkki);
        return;
    }
    double askel = 1;
    // The bar numbers 0, 3 and 4 and their fields follow LukuPalkit in the layout. Each field has
    // its own upper limit, and the step is 1.
    switch (palkki.Index()) {
    case 0: LukuRullaa(*this, 0, Syöttökenttä(13), 0, 999, askel); break;
    case 3: LukuRullaa(*this, 3, Syöttökenttä(12), 0, 9999, askel); break;
    case 4: LukuRullaa(*this, 4, Syöttökenttä(11), 0, 9999999, askel); break;
    default: break;
    }
}

}  // namespace zelvo
