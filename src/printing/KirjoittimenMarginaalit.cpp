/*
 * Builds and runs a modal dialog for the four print margins and the default print font and size.
 * Loading copies the shared settings into the controls, turning margins stored in tenths into
 * decimal numbers. Edits then touch only the controls and the sample text until asetuksetOtetaan
 * writes the settings back, which Ok and Talleta both go through. Number formatting and field
 * checks take their input from shared variables and leave their result in others, so those
 * variables must be set right before each call.
 */
#include "printing/KirjoittimenMarginaalit.h"

#include "core/asetustiedosto.h"
#include "core/fokus.h"
#include "core/ikkunapaikat.h"
#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "printing/kirjoittimet.h"

#include <QComboBox>
#include <QFontDatabase>

#include <array>
#include <cmath>

namespace zelvo {

namespace {

const QString Arvot = QStringLiteral("KirjMargArvot");
const QString Rullat = QStringLiteral("ScrollausBar");
const QString Oletus = QStringLiteral("Oletus");
constexpr int Kenttiä = 4;
constexpr double SuurinMarginaali = 8;
// Each bar runs from 0 to 20 and rests at 10, so a push either way shows as a value other than 10.
// onChange ignores the resting value.
constexpr int32_t RullanLepo = 10;
// The index has to mean the same margin here, in Nimikkeet and in marginaalit(): 0 left, 1 right,
// 2 top, 3 bottom.
const std::array<int32_t, Kenttiä> KenttienYlälaidat{120, 480, 1080, 1440};
const std::array<const char16_t*, Kenttiä> Nimikkeet{u"Vasen reuna", u"Oikea reuna", u"Yläreuna", u"Alareuna"};

std::array<int16_t*, Kenttiä> marginaalit()
{
    return {&MarginaaliVasen, &MarginaaliOikea, &MarginaaliYlä, &MarginaaliAla};
}

// The printer's fonts, or the screen's when the printer's cannot be read.
QStringList fonttiluettelo()
{
    const std::optional<QStringList> kirjoittimen = kirjoitinpalvelut().fontit();
    // Only a missing list falls back to the screen fonts; a list that was read but is empty is
    // returned as it is.
    return kirjoittimen ? *kirjoittimen : QFontDatabase::families();
}

// The mask goes in through LukuMuoto and the text comes back in KysymysTeksti, so a call
// overwrites whatever both held before.
QString muotoiltu(double luku, const QString& maski)
{
    LukuMuoto = maski;
    LukuMuotoile(luku);
    return KysymysTeksti.trimmed();
}

void pudotusvalikko(ui::Control& kontrolli)
{
    kontrolli.widgetAs<QComboBox>()->setEditable(false);
}

}  // namespace

KirjoittimenMarginaalit::KirjoittimenMarginaalit() : Form(KirjoittimenMarginaalitNimi)
{
    WinParamNro = KirjoittimenMarginaalitIkkunapaikka;
}

void KirjoittimenMarginaalit::build()
{
    window()->resize(ui::twipsToPixels(4710), ui::twipsToPixels(4170));
    for (int k = 0; k < Kenttiä; ++k) {
        ui::Control& nimike = addControl(ui::ControlKind::Label, QStringLiteral("KirjMarginaali"), k);
        nimike.setCaption(QString::fromUtf16(Nimikkeet[size_t(k)]));
        nimike.Move(240, KenttienYlälaidat[size_t(k)], 1335, 285);
        addControl(ui::ControlKind::TextBox, Arvot, k).Move(2160, KenttienYlälaidat[size_t(k)], 735, 285);
        ui::Control& rulla = addControl(ui::ControlKind::VScrollBar, Rullat, k);
        rulla.Move(2880, KenttienYlälaidat[size_t(k)], 150, 285);
        rulla.setRange(0, 2 * RullanLepo);
        // onChange drops this value because it equals RullanLepo, so setting up the bar cannot
        // step a margin.
        rulla.setValue(RullanLepo);
    }
    auto nimike = [this](const QString& nimi, const QString& teksti, int32_t vasen, int32_t ylä, int32_t leveys,
                         int32_t korkeus) -> ui::Control& {
        ui::Control& label = addControl(ui::ControlKind::Label, nimi);
        label.setCaption(teksti);
        label.Move(vasen, ylä, leveys, korkeus);
        return label;
    };
    nimike(QStringLiteral("KirjOletusfontti"), QStringLiteral("Oletus&kirjasin"), 240, 2040, 1900, 375);
    ui::Control& fontti = addControl(ui::ControlKind::ComboBox, QStringLiteral("FonttiValinta"));
    pudotusvalikko(fontti);
    fontti.Move(2160, 2040, 2055, 315);
    nimike(QStringLiteral("KirjOletusPistekoko"), QStringLiteral("&Oletuspistekoko"), 240, 2520, 2200, 375);
    ui::Control& koko = addControl(ui::ControlKind::ComboBox, QStringLiteral("FonttiSize"));
    pudotusvalikko(koko);
    koko.Move(2520, 2520, 1695, 315);
    nimike(QStringLiteral("Tekstimallilabel"), QStringLiteral("Tekstimalli:"), 240, 3000, 1935, 255);
    nimike(QStringLiteral("Tekstimalliteksti"), QStringLiteral("Malliteksti"), 2160, 3000, 2415, 855).Tag =
        QStringLiteral("/EIFONTMUUTOS");
    nimike(QStringLiteral("HuomautusTeksti"), QString(), 120, 3720, 4455, 375);
    auto painike = [this](const QString& nimi, const QString& teksti, int32_t ylä) {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, nimi);
        nappi.setCaption(teksti);
        nappi.Move(3600, ylä, 975, 375);
    };
    painike(QStringLiteral("Ok"), QStringLiteral("&Ok"), 120);
    painike(QStringLiteral("Peruutus"), QStringLiteral("&Peruuta"), 600);
    painike(QStringLiteral("Talleta"), QStringLiteral("&Talleta"), 1440);
}

QString KirjoittimenMarginaalit::OletusFontti() const
{
    // A font setting of only spaces counts as unset, the same test that onLoad makes.
    return TulostusFontti.trimmed().isEmpty() ? QStringLiteral("Arial") : TulostusFontti.trimmed();
}

void KirjoittimenMarginaalit::onLoad()
{
    setCaption(QStringLiteral("Kirjoittimen marginaalit"));
    const auto asetukset = marginaalit();
    for (int k = 0; k < Kenttiä; ++k) {
        // The settings hold tenths: a stored 25 is divided to 2.5 and then shown through the mask.
        c(Arvot, k).setText(muotoiltu(*asetukset[size_t(k)] / 10.0, QStringLiteral("#.#")));
    }
    ui::Control& fontit = c(QStringLiteral("FonttiValinta"));
    täyttöKesken_ = true;
    // Oletus takes index 0, so a font at position i in the font list sits at i + 1 in the box.
    // FonttiValinta_Click subtracts that one again.
    fontit.AddItem(Oletus);
    int32_t valittava = 0;
    const QString haettava = TulostusFontti.trimmed().toUpper();
    for (const QString& nimi : fonttiluettelo()) {
        fontit.AddItem(nimi);
        // The names are compared without regard to case or outer spaces, and the first match wins.
        // A valittava of 0 means both "nothing found yet" and Oletus, so an unknown font ends up
        // on Oletus.
        if (valittava == 0 && !haettava.isEmpty() && nimi.trimmed().toUpper() == haettava) {
            valittava = fontit.ListCount() - 1;
        }
    }
    fontit.setListIndex(valittava);
    täyttöKesken_ = false;
    // The events of the fill were held back, so the handler is run once by hand for the final
    // choice. It comes before the stored font is set on the sample below.
    FonttiValinta_Click();

    ui::Control& malli = c(QStringLiteral("Tekstimalliteksti"));
    if (!TulostusFontti.trimmed().isEmpty()) {
        if (print::fontFamilyInstalled(TulostusFontti.trimmed())) {
            malli.setFontName(TulostusFontti.trimmed());
        } else {
            VIESTI(QStringLiteral("Oletuskirjasinta '") + TulostusFontti + QStringLiteral("' ei ole"));
        }
    }
    malli.setCaption(QStringLiteral("Malliteksti\r\nABC abc\r\nÄÖO äöo"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, KirjoittimenMarginaalitIkkunapaikka);
    OdotaPois();
}

void KirjoittimenMarginaalit::onActivate()
{
    // The dialog is hidden rather than unloaded by its buttons, so a later showing can come here
    // without onLoad. The wait begun in KirjoittimenMarginaalitNäytä is therefore ended here too.
    OdotaPois();
}

void KirjoittimenMarginaalit::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // The window place is saved only on unloading; Hide does not pass through here.
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, KirjoittimenMarginaalitIkkunapaikka);
}

void KirjoittimenMarginaalit::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The base handler judges the key by these shared variables, so they are set before it is
    // called. Three characters are enough for a value such as 7.5.
    if (kontrolli.Name() == Arvot) {
        KenttäSallitutMerkit = Numerot + DesimaaliErotin;
        KenttäTyyppi = 2;
        KenttäPituus = 3;
        KenttäMinimi = 0;
        KenttäMaksimi = SuurinMarginaali;
    } else {
        KenttäTyyppi = 0;
        KenttäPituus = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

double KirjoittimenMarginaalit::marginaaliLuku(int kenttä) const
{
    QString teksti = c(Arvot, kenttä).Text();
    return LukuPilkkutekstistä(teksti);
}

// The outcome of KenttäTarkista is read from VirheLippu. On failure the text is left as typed and
// the focus returns to the field; on success the number read before the check is written back with
// at most one decimal.
bool KirjoittimenMarginaalit::marginaaliTarkista(int kenttä)
{
    ui::Control& arvo = c(Arvot, kenttä);
    const double luku = marginaaliLuku(kenttä);
    KenttäTeksti = arvo.Text();
    KenttäTyyppi = 2;
    KenttäMinimi = 0;
    KenttäMaksimi = SuurinMarginaali;
    KenttäTarkista();
    if (VirheLippu != 0) {
        FokusAseta(&arvo);
        return false;
    }
    arvo.setText(muotoiltu(luku, QStringLiteral("###.#")));
    return true;
}

void KirjoittimenMarginaalit::onLostFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Arvot && !marginaaliTarkista(kontrolli.Index())) {
        // The focus is already on its way back to the field, so the base handling of a lost focus
        // is skipped.
        return;
    }
    Form::onLostFocus(kontrolli);
}

void KirjoittimenMarginaalit::onChange(ui::Control& kontrolli)
{
    // Only a real push of a bar gets through: the resting value, a step already running, an open
    // dialog and the font fill are all turned away.
    if (kontrolli.Name() != Rullat || täyttöKesken_ || LukuRullaaKesken != 0 || DialogiAuki != 0 ||
        kontrolli.Value() == RullanLepo) {
        return;
    }
    double askel = 0.1;
    LukuRullaa(*this, kontrolli.Index(), c(Arvot, kontrolli.Index()), 0, SuurinMarginaali, askel);
    marginaaliTarkista(kontrolli.Index());
}

void KirjoittimenMarginaalit::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QLatin1String("FonttiValinta")) {
        if (!täyttöKesken_) {
            FonttiValinta_Click();
        }
    } else if (nimi == QLatin1String("FonttiSize")) {
        FonttiSize_Click();
    } else if (nimi == QLatin1String("Ok")) {
        asetuksetOtetaan();
    } else if (nimi == QLatin1String("Talleta")) {
        // The save call is given only a record number, so the shared settings have to be updated
        // before it.
        asetuksetOtetaan();
        ParametritiedostoTalleta(TulostusasetusTietueNro);
    } else if (nimi == QLatin1String("Peruutus")) {
        Odota();
        Hide();
    }
}

void KirjoittimenMarginaalit::FonttiValinta_Click()
{
    const int32_t kohta = c(QStringLiteral("FonttiValinta")).ListIndex();
    ui::Control& malli = c(QStringLiteral("Tekstimalliteksti"));
    if (kohta >= 1) {
        const QStringList fontit = fonttiluettelo();
        // The font list is read anew here and may be shorter than when the box was filled, hence
        // the upper bound. Entry 3 of the box reads fontit[2].
        if (kohta <= fontit.size()) {
            malli.setFontName(fontit[kohta - 1]);
        }
    }
    if (TulostusFonttikoko > 0) {
        malli.setFontSize(TulostusFonttikoko);
    }
    KirjoitinFontitListaan(*this);
}

void KirjoittimenMarginaalit::FonttiSize_Click()
{
    const ui::Control& koot = c(QStringLiteral("FonttiSize"));
    // Entry 0, no choice and text that is not a number all give 0, which leaves the sample's size
    // alone.
    const double koko = koot.ListIndex() > 0 ? koot.List(koot.ListIndex()).trimmed().toDouble() : 0;
    if (koko > 0) {
        c(QStringLiteral("Tekstimalliteksti")).setFontSize(koko);
    }
}

void KirjoittimenMarginaalit::asetuksetOtetaan()
{
    Odota();
    const auto asetukset = marginaalit();
    // Back to tenths, rounded to the nearest: 2.5 is stored as 25 and 2.56 as 26.
    for (int k = 0; k < Kenttiä; ++k) {
        *asetukset[size_t(k)] = int16_t(std::lround(marginaaliLuku(k) * 10));
    }
    const ui::Control& fontit = c(QStringLiteral("FonttiValinta"));
    // Oletus is stored as an empty name, which onLoad and OletusFontti read as no font set.
    TulostusFontti = fontit.ListIndex() > 0 ? fontit.List(fontit.ListIndex()) : QString();
    // Without a printer the size list stays empty: no size was offered, so the size stays.
    const ui::Control& koot = c(QStringLiteral("FonttiSize"));
    if (koot.ListCount() > 0) {
        // With sizes on offer, entry 0 or no choice stores 0, and FonttiValinta_Click applies a
        // stored size only when it is above 0.
        TulostusFonttikoko = koot.ListIndex() > 0 ? koot.List(koot.ListIndex()).trimmed().toDouble() : 0;
    }
    Hide();
}

void KirjoittimenMarginaalitNäytä()
{
    // The form is registered at the first call only; later calls show the instance the registry
    // gives for the same name.
    if (!ui::forms().isRegistered(KirjoittimenMarginaalitNimi)) {
        ui::forms().registerForm(KirjoittimenMarginaalitNimi, [] { return std::make_unique<KirjoittimenMarginaalit>(); });
    }
    Odota();
    FormNäytäModaalisena(*ui::forms().instance(KirjoittimenMarginaalitNimi));
    // Ends the wait that the Ok, Talleta and Peruutus handlers start just before they hide the
    // dialog.
    OdotaPois();
}

}  // namespace zelvo
