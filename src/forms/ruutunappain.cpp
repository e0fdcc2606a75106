/*
 * Reacts to a field gaining the focus and to key-downs at form level. KenttäänTulo stamps each
 * focus entry, checks the recent ones for a loop and otherwise remembers the control and selects
 * its text. RuutuNäppäin runs a key-down through a fixed order of tests: skip flags and the
 * calculator, then shortcuts, arrows and function keys. Setting the code to 0 consumes a key, so
 * later tests in the same call no longer match it. Results travel through process-wide variables
 * and optional hooks.
 */
#include "forms/ruutunappain.h"

#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "core/laskin.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int16_t Vaihto = 1, Ctrl = 2, CtrlVaihto = 3, CtrlAlt = 6, CtrlAltVaihto = 7;
constexpr int16_t Ylös = 38, Alas = 40, Insert = 45, F3 = 114, F4 = 115, F11 = 122, F12 = 123;

// Focus entries that count as a loop: this many within FokusSilmukkaAika centiseconds.
constexpr size_t FokusHistoriaKoko = 51;
constexpr size_t FokusSilmukkaRaja = 46;
constexpr int64_t FokusSilmukkaAika = 500;

// Entries are in time order, so the front is the oldest kept. With 46 to 51 entries held, the
// answer is true when that oldest one is less than 500 centiseconds old; with 45 or fewer it is
// false however fast they came.
bool fokussilmukka(int64_t nyt)
{
    // Trims to the newest 50, so that the push below makes 51 at most.
    if (FokusHistoria.size() >= FokusHistoriaKoko)
        FokusHistoria.erase(FokusHistoria.begin(), FokusHistoria.end() - int(FokusHistoriaKoko - 1));
    FokusHistoria.push_back(nyt);
    return nyt - FokusHistoria.front() < FokusSilmukkaAika && FokusHistoria.size() >= FokusSilmukkaRaja;
}

ui::Form* aktiivinenForm() { return ui::forms().active(); }

void ohjetietoPois()
{
    if (runkoKoukut().ohjetietoPois)
        runkoKoukut().ohjetietoPois();
}

bool onSuuraakkonen(const QString& teksti) { return teksti == teksti.toUpper(); }

QString isoAlkukirjain(const QString& teksti) { return teksti.left(1).toUpper() + teksti.mid(1).toLower(); }

void ohjeKytkinVaihda()
{
    OhjeNäytäRtfOhje = OhjeNäytäRtfOhje != 0 ? 0 : -1;
    ui::Form* pää = ui::forms().loadedForm(PääikkunaNimi);
    if (OhjeNäytäRtfOhje != 0) {
        HuomautusNäytä(pää, QStringLiteral("Kentän ohje näytetään automaattisesti"));
    } else {
        HuomautusNäytä(pää, QStringLiteral("Kentän ohjetta ei näytetä automaattisesti"));
        if (runkoKoukut().infoPois)
            runkoKoukut().infoPois();
    }
}

// Ctrl+U and Ctrl+Shift+U on the focused text box.
void tekstiMuunna(ui::Control& kontrolli, int16_t vaihto)
{
    const QString teksti = kontrolli.Text();
    if (teksti.isEmpty())
        return;
    const QString uusi = vaihto == Ctrl ? KirjainkokoVaihda(teksti) : HarvennusVaihda(teksti);
    kontrolli.setText(uusi);
    kontrolli.setSelStart(int32_t(uusi.size()));
}

}  // namespace

// Cycles "matti" to "Matti" to "MATTI" and back to "matti"; mixed case such as "mATTI" becomes
// "Matti" first.
QString KirjainkokoVaihda(const QString& teksti)
{
    // A single capital such as "A" fits both forms; the second condition sends it on to lower case
    // instead of returning it unchanged.
    if (teksti == isoAlkukirjain(teksti) && !onSuuraakkonen(teksti))
        return teksti.toUpper();
    if (onSuuraakkonen(teksti))
        return teksti.toLower();
    return isoAlkukirjain(teksti);
}

// Two non-blanks side by side mean that the text is not spaced yet, a double blank that it is. "AB
// CD" gets a blank after each letter and becomes "A B  C D"; dropping the first blank of each run
// then gives "AB CD" again.
QString HarvennusVaihda(const QString& teksti)
{
    bool vierekkäin = false;
    for (qsizetype i = 1; i < teksti.size(); ++i) {
        if (teksti.at(i) != u' ' && teksti.at(i - 1) != u' ')
            vierekkäin = true;
    }
    const bool tuplaväli = teksti.contains(QStringLiteral("  "));
    QString tulos;
    if (tuplaväli || !vierekkäin) {
        for (qsizetype i = 0; i < teksti.size(); ++i) {
            const bool ajonEnsimmäinen = teksti.at(i) == u' ' && (i == 0 || teksti.at(i - 1) != u' ');
            if (!ajonEnsimmäinen)
                tulos += teksti.at(i);
        }
    } else {
        for (QChar merkki : teksti) {
            tulos += merkki;
            if (merkki != u' ')
                tulos += u' ';
        }
    }
    return tulos.trimmed();
}

void RuutuPerusasetukseen(ui::Form& form)
{
    // Must be set before the width changes, as the resize that follows acts on it; the extra 100
    // is what makes the size change.
    PerusasetusPalautetaan = -1;
    form.setWidth(form.Width() + 100);
}

void RuutuPienennä(ui::Form& form)
{
    // Held only over the width change, so that the layout runs once, on the height change with the
    // flag already cleared. A width of 10000 becomes 8000.
    KokoMuutosEsto = -1;
    form.setWidth(int32_t(std::lround(form.Width() * 0.8)));
    KokoMuutosEsto = 0;
    form.setHeight(int32_t(std::lround(form.Height() * 0.8)));
}

void KenttäänTulo()
{
    const int64_t nyt = int64_t(ui::uiServices().monotonicSeconds() * 100);
    FokusAika = nyt;
    if (fokussilmukka(nyt)) {
        // The first detection sets DialogiAuki to 99 and empties the history, so counting starts
        // afresh; a detection while it is non-zero hides the active window instead. Both leave
        // before the new control is remembered or selected.
        if (DialogiAuki == 0) {
            FokusHistoria.clear();
            DialogiAuki = 99;
            KysymysPeruttu = 1;
            ViestiToistoEsto = -1;
        } else if (ui::Form* aktiivinen = aktiivinenForm()) {
            aktiivinen->Hide();
        }
        return;
    }
    ui::Control* kontrolli = KäsiteltäväKontrolli();
    KenttäKontrolli = kontrolli;
    // An existing selection is kept, and combo boxes and multi-line fields are not selected. The
    // entry text is recorded only here, so it keeps its former value for other controls.
    if (OnkoTekstikontrolli(kontrolli) && kontrolli->kind() != ui::ControlKind::ComboBox
        && kontrolli->SelLength() == 0 && !kontrolli->MultiLine()) {
        kontrolli->setSelStart(0);
        kontrolli->setSelLength(int32_t(kontrolli->Text().size()));
        KenttäTekstiTullessa = kontrolli->Text();
        if (DialogiAuki == 99)
            DialogiAuki = 0;
    }
    KenttäTyyppi = 0;
}

void RuutuNäppäin(int16_t& näppäin, int16_t& vaihto)
{
    if (RuutuNäppäinOhita != 0) {
        RuutuNäppäinOhita = 0;
        return;
    }
    if (vaihto == CtrlAlt && (näppäin == 32 || näppäin == 144)) {
        RuutuNäppäinOhita = -1;
        return;
    }
    ohjetietoPois();
    NäppäinSuodatinPois = 0;
    ViimeisinVaihtotila = vaihto;
    NäppäinViimeisin = näppäin;
    LaskinKäynnistä(näppäin, vaihto);
    if (näppäin == 0)
        return;
    ui::Form* form = aktiivinenForm();
    ui::Control* kontrolli = KäsiteltäväKontrolli();
    ui::Control* tekstikenttä = OnkoTekstikenttä(kontrolli) ? kontrolli : nullptr;

    // Both values become 0, so the later shortcuts do not match, but the call runs on to the
    // removal of the notice at the end.
    if (vaihto == Vaihto && näppäin == Insert) {
        näppäin = 0;
        vaihto = 0;
        const QString leike = ui::uiServices().clipboardText();
        if (tekstikenttä && !leike.isEmpty())
            TekstiNäppäile(*tekstikenttä, leike);
        NäppäinSuodatinPois = -1;
    }
    if ((vaihto == Ctrl || vaihto == CtrlVaihto) && näppäin == 'U' && tekstikenttä)
        tekstiMuunna(*tekstikenttä, vaihto);
    if (vaihto == CtrlVaihto && näppäin == 'W') {
        näppäin = 0;
        KysymysTeksti = QStringLiteral("Palautetaanko ruudun oletusarvot");
        // Zeroed before asking, so that a yes left from an earlier question cannot count.
        KylläEiVastaus = 0;
        Kysymys();
        if (KylläEiVastaus == 1 && form)
            RuutuPerusasetukseen(*form);
        return;
    }
    if (vaihto == CtrlAltVaihto && näppäin == 'W') {
        näppäin = 0;
        if (form)
            RuutuPienennä(*form);
        return;
    }
    if (vaihto == Ctrl && näppäin == 'O')
        ohjeKytkinVaihda();
    if (vaihto == CtrlAlt && näppäin == 'P') {
        Odota();
        if (form && runkoKoukut().ikkunaTulosta)
            runkoKoukut().ikkunaTulosta(*form);
        näppäin = 0;
        vaihto = 0;
        OdotaPois();
        return;
    }
    // Single-line text fields only: in a multi-line one the arrows must keep moving the caret.
    if (vaihto == 0 && MerkkiKoodi1 == 1 && NuoletSelausruudussa == 0 && (näppäin == Ylös || näppäin == Alas)
        && tekstikenttä && !tekstikenttä->MultiLine()) {
        NäppäimetLähetä(näppäin == Ylös ? QStringLiteral("+{TAB}") : QStringLiteral("{TAB}"), -1);
        näppäin = 0;
    }
    switch (näppäin) {
    case F3:
        näppäin = 0;
        NäppäimetLähetä(QStringLiteral("{-}"), -1);
        break;
    case F4:
        näppäin = 0;
        NäppäimetLähetä(QStringLiteral("{+}"), -1);
        break;
    case F11:
        // A masked field's text never leaves it.
        if (tekstikenttä && !OnkoSalasanakenttä(tekstikenttä))
            ui::uiServices().setClipboardText(tekstikenttä->Text());
        näppäin = 0;
        break;
    case F12: {
        const QString leike = ui::uiServices().clipboardText();
        if (tekstikenttä && !leike.isEmpty())
            TekstiNäppäile(*tekstikenttä, leike);
        näppäin = 0;
        break;
    }
    default: break;
    }
    if (vaihto == CtrlVaihto && näppäin == 'I') {
        QString lista;
        KytketytKentätListaa(lista);
        VIESTI(lista);
    }
    // Ctrl and Alt with a letter, Shift as well or not: the letter types no character with Alt
    // held, so the shortcut is passed from here (Ctrl+Shift+Alt+P opens the parameters).
    if ((vaihto == CtrlAlt || vaihto == CtrlAltVaihto) && näppäin > 64) {
        // Letters become their place in the alphabet: A, 65, gives 1 and P, 80, gives 16. The
        // number is computed even while keys are being sent, but the hook is not called then.
        näppäin = int16_t(näppäin - 64);
        if (NäppäinLähetysKäynnissä == 0 && runkoKoukut().pikavalinta)
            runkoKoukut().pikavalinta(näppäin);
        return;
    }
    if (vaihto == 0 && näppäin != 8)
        HuomautusPoistaViiveellä(form);
}

// The answer -1 tells the caller that the Tab was sent and the code cleared; other keys keep their
// code.
int16_t NuoliTabiksi(ui::Form&, ui::Control*, int16_t& näppäin)
{
    if (näppäin != Ylös && näppäin != Alas)
        return 0;
    NäppäimetLähetä(näppäin == Ylös ? QStringLiteral("+{TAB}") : QStringLiteral("{TAB}"), -1);
    näppäin = 0;
    return -1;
}

}  // namespace zelvo
