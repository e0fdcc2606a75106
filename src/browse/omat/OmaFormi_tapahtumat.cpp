// The events of the user-defined edit form: entering and leaving fields, the browse, search and
// stepping keys, the key filter's field description, Esc, text changes with their change modules,
// command buttons and the key handed over by other windows.

#include "browse/omat/OmaFormi.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kenttamaaritykset.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kytketytkentat.h"
#include "forms/lukukentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/sidonta.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>
#include <QVariant>

#include <limits>
#include <optional>

namespace zelvo {

namespace {

// Steers the form from its control events, which are told apart by control name and array index.
// Field 0 is the key: leaving it, stepping, searching or receiving a key from another window leads
// to haeAvaimesta, while typing in the other fields enables Talleta. That enabled state is the
// shared mark of unsaved changes, and it decides whether the record may be changed without a
// question. The handlers set täyttö_ around their own writes to a field so that onChange does not
// take them for the user's, and they leave field events alone while DialogiAuki is set.
const QString AvainTorjuttuTeksti = QStringLiteral("Tietueen muutos kesken, tietuetta ei voi vaihtaa");
constexpr int16_t F6 = 117;
constexpr int16_t Esc = 27;

// Tests the name only, so the key field matches as well; callers that treat it differently also
// check for index 0. Memo boxes do not match.
bool onKenttä(const ui::Control& kontrolli)
{
    return kontrolli.Name() == QStringLiteral("TietoKenttä");
}

}  // namespace

// The command written here must keep its "Etsi " beginning, because PopupToimintoSuorita
// recognises it by that.
void OmaFormi::KäsiteltäväKenttäNimi(int indeksi)
{
    KäsiteltäväKenttä = kenttäNimi(indeksi);
    PopupKomentolista = QStringLiteral("Etsi ") + KäsiteltäväKenttä;
    if (c(QStringLiteral("Talleta")).Enabled())
        PopupKomentolista += QChar(0);
}

// A search chosen from the menu is turned into an F7 key press, so it takes the same way through
// onKeyDown as the key itself. Anything from a parenthesis on is cut off before the comparison.
// The command is cleared in every case, so it cannot be run twice.
void OmaFormi::PopupToimintoSuorita()
{
    if (PopupKomento.section(u'(', 0, 0).trimmed().startsWith(QStringLiteral("Etsi ")))
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    PopupKomento.clear();
    PopupValittu = 0;
}

void OmaFormi::selausAvaa()
{
    if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_)) {
        // SelausNäppäin takes the key by reference, so a local variable stands in for a real F6
        // press.
        int16_t näppäin = F6;
        SelausNäppäin(näppäin, *tietue);
    }
}

// Fills the shared field limits that the key filter reads, so onKeyPress calls it before the
// framework's handler. The table's own limits come first and the options of the description then
// replace them one by one; an option that is missing leaves the table's value in force.
void OmaFormi::kenttäkuvausAseta(int indeksi)
{
    KäsiteltäväKenttä = kenttäNimi(indeksi);
    KenttäPituus = 10;
    KenttäTyypinRajat(0, taulupaikka_, KäsiteltäväKenttä, KenttäPituus, KenttäTyyppi, KenttäMinimi, KenttäMaksimi,
                      LukuMuoto);
    const QString kuvaus = kenttäKuvaukset_.value(indeksi);
    if (const QString v = OptioArvo(QStringLiteral("Nro"), kuvaus); !v.isEmpty())
        KenttäTyyppi = clampedTo<int16_t>(LukuAlusta(v), 0, std::numeric_limits<int16_t>::max());
    // Clamped to what the 16-bit variable holds: 40000 becomes 32767 and -5 becomes -1.
    if (const QString v = OptioArvo(QStringLiteral("MAX"), kuvaus); !v.isEmpty())
        KenttäPituus = clampedTo<int16_t>(LukuAlusta(v), -1, std::numeric_limits<int16_t>::max());
    if (const QString v = OptioArvo(QStringLiteral("NROMIN"), kuvaus); !v.isEmpty())
        KenttäMinimi = LukuAlusta(v);
    if (const QString v = OptioArvo(QStringLiteral("NROMAX"), kuvaus); !v.isEmpty())
        KenttäMaksimi = LukuAlusta(v);
    if (const QString v = OptioArvo(QStringLiteral("MUOTO"), kuvaus); !v.isEmpty())
        LukuMuoto = v;
}

void OmaFormi::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("Talleta"));
}

void OmaFormi::onResize()
{
    // Size changes made while the form is being built, such as the extra height for a long
    // description, must not scale the controls; FormAloitus sets the flag once the layout is
    // final.
    if (asetteluTallennettu_)
        FormResizeYleinen(*this, FormTaulukko(*this), 1);
}

void OmaFormi::onGotFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("MemoTietokenttä")) {
        const QString teksti = OptioArvo(QStringLiteral("Huomautusteksti"), kontrolli.Tag);
        if (!teksti.isEmpty())
            HuomautusNäytä(this, teksti);
    }
    if (!onKenttä(kontrolli) || DialogiAuki != 0) {
        kenttäänTultu(kontrolli);
        return;
    }
    const int indeksi = kontrolli.Index();
    nykyinenKenttä_ = indeksi;
    // Entering the key field means that another record may be chosen, so unsaved changes have to
    // be settled first. Yes (-1) drops them and fetches the stored record again; any other answer
    // sends the focus back to the data fields. Both ways return before the key is prepared for
    // editing.
    if (indeksi == 0) {
        c(QStringLiteral("Poista")).setEnabled(false);
        if (c(QStringLiteral("Talleta")).Enabled()) {
            if (KysymysKylläEi(QStringLiteral("Ruudussa olevaa tietoa on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?"), 0)
                == -1) {
                c(QStringLiteral("Talleta")).setEnabled(false);
                HuomautusNäytä(this, QStringLiteral("Muutoksia ei tallennettu"));
                haeAvaimesta();
            } else {
                fokusEnsimmäiseenKenttään();
            }
            return;
        }
        uusi_ = 0;
    }
    // The text is replaced below, and without this mark onChange would enable Talleta just because
    // a field was entered.
    täyttö_ = -1;
    KäsiteltäväKenttäNimi(indeksi);
    int16_t tyyppi = 0;
    QString muoto;
    // A number comes up in its plain form for editing; one that cannot be read stays as it is. A
    // value the form showed stays the value of its plain form, which may hold more than the cents.
    if (KentänMuotoJaTyyppi(taulupaikka_, KäsiteltäväKenttä, tyyppi, muoto) && !muoto.isEmpty()) {
        QString virhe;
        // Read before the text is replaced and tied to the new text afterwards, so the exact value
        // survives the change of form.
        const std::optional<QVariant> näytetty = LukuKentänNäytettyArvo(kontrolli);
        kontrolli.setText(LukuKentänPerusmuoto(kontrolli, tyyppi, virhe).value_or(kontrolli.Text()));
        if (näytetty)
            LukuKenttäänNäytetty(kontrolli, kontrolli.Text(), *näytetty);
    }
    const QString teksti = OptioArvo(QStringLiteral("Huomautusteksti"), kenttäKuvaukset_.value(indeksi));
    if (!teksti.isEmpty())
        HuomautusNäytä(this, teksti);
    täyttö_ = 0;
    kenttäänTultu(kontrolli);
    KenttäänTulo();
}

void OmaFormi::kenttäänTultu(ui::Control& kontrolli)
{
    Form::onGotFocus(kontrolli);
    // The refusal needs no reset elsewhere: once Talleta is disabled, the changes have been saved
    // or dropped, and the next field entered clears it. The notice is written after the
    // framework's handling so that it stays the last text on the line.
    avainTorjuttu_ = avainTorjuttu_ && c(QStringLiteral("Talleta")).Enabled();
    if (avainTorjuttu_)
        HuomautusNäytä(this, AvainTorjuttuTeksti);
}

void OmaFormi::onLostFocus(ui::Control& kontrolli)
{
    if (!onKenttä(kontrolli) || DialogiAuki != 0) {
        Form::onLostFocus(kontrolli);
        return;
    }
    const int indeksi = kontrolli.Index();
    // When the focus goes to another window, a data field is left in its editing form. The key
    // field carries on, so its record is still fetched.
    if (indeksi > 0 && OnkoAktiivinenForm(*this) == 0)
        return;
    täyttö_ = -1;
    KäsiteltäväKenttä = kenttäNimi(indeksi);
    int16_t tyyppi = 0;
    QString muoto;
    // A number is shown in its field's format, a value the form showed and the user left as it
    // was still standing for that value; one that cannot be read is left as typed, for the save to
    // refuse with the reason.
    QString virhe;
    if (KentänMuotoJaTyyppi(taulupaikka_, KäsiteltäväKenttä, tyyppi, muoto) && !muoto.isEmpty()) {
        const std::optional<QVariant> näytetty = LukuKentänNäytettyArvo(kontrolli);
        if (const std::optional<QString> luku = LukuKentänPerusmuoto(kontrolli, tyyppi, virhe)) {
            // The format and the result both travel through shared variables: LukuMuoto has to be
            // set before the call, and KysymysTeksti read right after it, before anything else
            // writes there.
            LukuMuoto = LukukentänMuoto(muoto, tyyppi);
            LukuMuotoile(LukuTekstistä(*luku));
            kontrolli.setText(KysymysTeksti.trimmed());
            if (näytetty)
                LukuKenttäänNäytetty(kontrolli, kontrolli.Text(), *näytetty);
        }
    }
    täyttö_ = 0;
    // Leaving the key field fetches its record, except when unsaved changes would be overwritten
    // or the focus is going to a control that cancels.
    if (indeksi == 0 && !c(QStringLiteral("Talleta")).Enabled() && OnkoPeruutusKontrolli() == 0)
        haeAvaimesta();
    Form::onLostFocus(kontrolli);
}

// Applies to data fields only; the key field has its own search in onKeyDown. A false result lets
// the key go on to its normal handling, also when the look-up table is not found.
bool OmaFormi::hakukenttäNäppäin(int indeksi, int16_t& näppäin, int16_t vaihto)
{
    const QString kuvaus = kenttäKuvaukset_.value(indeksi);
    if (indeksi == 0 || OptioArvo(QStringLiteral("Selaustoiminto"), kuvaus).isEmpty())
        return false;
    // Remembered so that onChange can tell whether the user is still in the field that asked when
    // the picked value arrives.
    hakukenttä_ = indeksi;
    const QString taulu = OptioArvo(QStringLiteral("Selaustaulu"), kuvaus);
    int16_t paikka = int16_t(DblaskutusTietoja(taulu, QString(), QStringLiteral("Taulunro")).toInt());
    jet::Recordset* tietue = paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
    if (!tietue) {
        VIESTI(QStringLiteral("Omaa selausmääritystaulua '") + taulu + QStringLiteral("' ei ole"));
        return false;
    }
    const QString avainkenttä = OptioArvo(QStringLiteral("SelausAvainKenttä"), kuvaus);
    ui::Control& paluu = c(QStringLiteral("AutoOmaPalautuskenttä"));
    // The return box is tied to the look-up table before the browse key is handled, so that a
    // choice made there has somewhere to come back to.
    KytketytKentätRekisteröi(this, 0, taulu, avainkenttä, &paluu);
    SelausNäppäin(näppäin, *tietue);
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"), QStringLiteral("-1"));
    if (TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä_, avainkenttä, paluu,
                  OptioArvo(QStringLiteral("SelausEtsintäkenttä"), kuvaus), nullptr, parametrit)
        != 0) {
        näppäin = 0;
        return true;
    }
    return false;
}

// The order matters: a look-up field gets the key first, then the key field tries browsing,
// stepping and searching, and what is left goes to the framework.
void OmaFormi::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (onKenttä(kontrolli) && hakukenttäNäppäin(kontrolli.Index(), näppäin, vaihto))
        return;
    if (onKenttä(kontrolli) && kontrolli.Index() == 0) {
        if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_))
            SelausNäppäin(näppäin, *tietue);
        // A negative direction means that the key is not a stepping key; 0 to 3 are the directions
        // that SelButton_Click takes.
        if (const int16_t suunta = SelausSuunta(0, näppäin, vaihto); suunta >= 0) {
            SelButton_Click(suunta);
            return;
        }
        KäsiteltäväKenttäNimi(0);
        // The search looks in field 1, so a form with nothing but a key field has none.
        if (kenttiä() > 1
            && TauluEtsi(*this, näppäin, vaihto, taulupaikka_, etsittävä_, avainkenttä_,
                         c(QStringLiteral("AutoPalautuskenttä")), kenttäNimi(1))
                   != 0) {
            haeAvaimesta();
            return;
        }
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void OmaFormi::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == QStringLiteral("MemoTietokenttä")) {
        // The length limit is shared, and without this a memo box would be held to the limit of
        // the data field typed in last.
        KenttäPituus = 9999;
        Form::onKeyPress(kontrolli, merkki);
        return;
    }
    if (!onKenttä(kontrolli)) {
        Form::onKeyPress(kontrolli, merkki);
        return;
    }
    const int indeksi = kontrolli.Index();
    kenttäkuvausAseta(indeksi);
    Form::onKeyPress(kontrolli, merkki);
    if (merkki != Esc)
        return;
    // Esc is swallowed here because it is handled below: in the key field it closes the window, in
    // a data field it goes back to the key.
    merkki = 0;
    if (indeksi == 0) {
        Sulje_Click();
        return;
    }
    if (c(QStringLiteral("Talleta")).Enabled()
        && KysymysKylläEi(QStringLiteral("Tietoja on muutettu,\r\nhylätäänkö muutos (=poistutaan tallentamatta)?"), 0)
               != -1)
        return;
    // Disabled before the focus moves, since onGotFocus of the key field would otherwise ask the
    // same question a second time. The fetch then puts the stored values back on the screen.
    c(QStringLiteral("Talleta")).setEnabled(false);
    TietoKenttä(0).SetFocus();
    haeAvaimesta();
}

int16_t OmaFormi::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The menu command is set before the framework handles the press, so it names the field under
    // the mouse even when another one has the focus.
    if (onKenttä(kontrolli))
        KäsiteltäväKenttäNimi(kontrolli.Index());
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void OmaFormi::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Talleta")) {
        Talleta_Click();
    } else if (nimi == QStringLiteral("Poista")) {
        Poista_Click();
    } else if (nimi == QStringLiteral("Sulje")) {
        Sulje_Click();
    } else if (nimi == QStringLiteral("SelButton")) {
        SelButton_Click(kontrolli.Index());
    } else if (nimi == QStringLiteral("UusiSuurin")) {
        UusiSuurin_Click();
    } else if (nimi == QStringLiteral("Selauslabel")) {
        // No field counts as current after this, so a value still arriving from a look-up is not
        // copied into one.
        nykyinenKenttä_ = -1;
        selausAvaa();
    } else if (nimi == QStringLiteral("KomentoNappula")) {
        nykyinenKenttä_ = -1;
        // Disabled while the module runs, so that a second click cannot start it again; the events
        // processed afterwards deliver waiting clicks while that still holds.
        kontrolli.setEnabled(false);
        // A copy, because the module may close the window and the description must outlive the
        // control.
        const QString kuvaus = kontrolli.Tag;
        moduliSuorita(kuvaus, QStringLiteral("KomentoSuorita"));
        QCoreApplication::processEvents();
        // The module may have closed the window.
        if (isLoaded())
            kontrolli.setEnabled(true);
    }
}

void OmaFormi::onDblClick(ui::Control& kontrolli)
{
    if (onKenttä(kontrolli) && kontrolli.Index() == 0)
        selausAvaa();
}

// A value picked in a look-up is written with täyttö_ at zero, so it counts as the user's own
// change. If the look-up was opened in field 3 and the user is now in field 5, the two indexes
// differ and nothing is written.
void OmaFormi::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (onKenttä(kontrolli) || nimi == QStringLiteral("MemoTietokenttä")) {
        if (täyttö_ != 0)
            return;
        // Typing a key only chooses a record, so it is not an unsaved change. The change module is
        // run for the key field too, and for the other fields only after the buttons show the
        // change.
        if (!(onKenttä(kontrolli) && kontrolli.Index() == 0)) {
            c(QStringLiteral("Talleta")).setEnabled(true);
            c(QStringLiteral("Poista")).setEnabled(false);
        }
        moduliSuorita(kontrolli.Tag, QStringLiteral("MuutosSuorita"));
    } else if (nimi == QStringLiteral("AutoPalautuskenttä")) {
        if (AutomaattiPäivitysKäynnissä != 0 || !Visible())
            return;
        // A key handed over while the screen holds unsaved changes would drop them: it is refused,
        // and the box gets the shown key back, so that the same key handed over later is a change.
        if (c(QStringLiteral("Talleta")).Enabled()) {
            avainTorjuttu_ = true;
            HuomautusNäytä(this, AvainTorjuttuTeksti);
            // Writing to the box raises this same event again; the flag makes that inner call
            // return at once instead of refusing the key anew.
            AutomaattiPäivitysKäynnissä = -1;
            kontrolli.setText(TietoKenttä(0).Text());
            AutomaattiPäivitysKäynnissä = 0;
            return;
        }
        TietoKenttä(0).setText(kontrolli.Text());
        haeAvaimesta();
    } else if (nimi == QStringLiteral("AutoOmaPalautuskenttä")) {
        // A value picked while the user has moved on to another field is not copied.
        if (AutomaattiPäivitysKäynnissä == 0 && Visible() && nykyinenKenttä_ >= 0 && nykyinenKenttä_ == hakukenttä_)
            TietoKenttä(hakukenttä_).setText(kontrolli.Text());
    }
}

}  // namespace zelvo
