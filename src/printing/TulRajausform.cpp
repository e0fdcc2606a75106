/*
 * Builds and runs the window where a print job is limited by rows of from and to values, along
 * with its title, order, output device, paper direction, value date and label choices. Row answers
 * live in shared arrays indexed by row: a box shows the stored value when it gains focus, and its
 * text is checked, converted and stored when it loses focus. While those two handlers write to a
 * box, MuutoksetOhitetaan keeps onChange from taking the write for a user's edit. Setup is
 * finished at the first activation after each load, and onResize does nothing before that.
 */
#include "printing/TulRajausform.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/valitysmuuttujat.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/ikkunanpinta.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/rajausarvot.h"
#include "printing/tulostusrajaus.h"

#include <QPointer>
#include <QComboBox>

namespace zelvo {

namespace {

const QString Mistä = QStringLiteral("TulMista");
const QString Mihin = QStringLiteral("TulMihin");
const QString Tyhjennä = QStringLiteral("TyhjennäValinnat");
// The smallest width and height that onResize hands to FormVähimmäiskoko.
constexpr int32_t PieninLeveys = 7860;
constexpr int32_t PieninKorkeus = 3100;
// The virtual-key code of F8, as onKeyDown receives it.
constexpr int16_t F8 = 119;
// The stepping bars span 0 to 20 around this middle value; onChange acts only on values away from
// it.
constexpr int32_t RullanLepo = 10;
const QString LukuEiKelpaa = QStringLiteral("Kentän arvo ei ole luku");
const QString PvmEiKelpaa = QStringLiteral("VIRHEELLINEN PÄIVÄMÄÄRÄ");

// Sets MuutoksetOhitetaan for the time a handler writes the row boxes, and puts it back on every way
// out (a focus move inside a handler runs a nested handler).
struct MuutoksetOhi {
    MuutoksetOhi() : edellinen(MuutoksetOhitetaan) { MuutoksetOhitetaan = -1; }
    ~MuutoksetOhi() { MuutoksetOhitetaan = edellinen; }
    // The earlier value is kept, not assumed to be 0. When a nested handler ends, it puts back -1
    // and the outer handler stays covered until its own end.
    const int16_t edellinen;
    // A copy would restore the flag a second time, at the end of its own life, so copying is ruled
    // out.
    MuutoksetOhi(const MuutoksetOhi&) = delete;
    MuutoksetOhi& operator=(const MuutoksetOhi&) = delete;
};

// Formats through shared variables: the mask is read from LukuMuoto and the result is left in
// KysymysTeksti, so both are overwritten by a call.
QString maskilla(double luku, const QString& maski)
{
    LukuMuoto = maski;
    LukuMuotoile(luku);
    return KysymysTeksti.trimmed();
}

}  // namespace

TulRajausform::TulRajausform() : Form(TulRajausformNimi)
{
    WinParamNro = TulRajausformIkkunapaikka;
    // The shared load hook runs at the first activation, once the engine has placed the rows.
    hookUse.load = false;
}

void TulRajausform::build()
{
    window()->resize(ui::twipsToPixels(7860), ui::twipsToPixels(6900));
    // Without a container the control goes straight onto the form. Positions are relative to the
    // container, and an empty text leaves the caption untouched.
    auto lisää = [this](ui::ControlKind laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen,
                        int32_t ylä, int32_t leveys, int32_t korkeus, ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi, säiliö);
        if (!teksti.isEmpty()) {
            kontrolli.setCaption(teksti);
        }
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        return kontrolli;
    };
    using K = ui::ControlKind;
    constexpr int Ei = ui::NoIndex;

    lisää(K::Label, QStringLiteral("MistäTeksti"), Ei, QStringLiteral("Mistä arvosta"), 2640, 60, 1800, 255);
    lisää(K::Label, QStringLiteral("MihinTeksti"), Ei, QStringLiteral("Mihin arvoon"), 4560, 60, 1800, 255);
    ui::Control& tyhjennä = lisää(K::Label, Tyhjennä, Ei, QStringLiteral("C"), 6960, 60, 255, 255);
    // Stays hidden until onChange sees an edit in a from box; valinnatTyhjennä hides it again.
    tyhjennä.setVisible(false);
    // Picture2 is the fixed view and Picture1 the sheet of rows inside it. Scrolling moves
    // Picture1 up behind the edges of Picture2.
    ui::Control& näkymä = lisää(K::PictureBox, QStringLiteral("Picture2"), Ei, QString(), 120, 360, 7380, 2160);
    näkymä.Tag = QStringLiteral("/EIKORKEUSMUUTOSTA");
    ui::Control& rivit = lisää(K::PictureBox, QStringLiteral("Picture1"), Ei, QString(), 0, 0, 7140, 2160, &näkymä);
    lisää(K::Label, QStringLiteral("Kysymysteksti"), 0, QStringLiteral("Kysymysteksti"), 60, 60, 2400, 285, &rivit);
    // Only row 0 is made here. The handlers reach every row by these same names and the row's
    // index, which is also its index in the Rajaus arrays.
    lisää(K::TextBox, Mistä, 0, QString(), 2520, 60, 1860, 285, &rivit);
    lisää(K::TextBox, Mihin, 0, QString(), 4440, 60, 1860, 285, &rivit);
    lisää(K::Label, QStringLiteral("Rajausarvovalinta"), 0, QStringLiteral("R"), 6360, 60, 255, 285, &rivit);
    ui::Control& vaihtoehdot = lisää(K::Frame, QStringLiteral("VaihtoehtokysymysFrame"), Ei,
                                     QStringLiteral("Valintakysymys"), 60, 420, 6900, 1200, &rivit);
    vaihtoehdot.setVisible(false);
    for (int i = 0; i < 8; ++i) {
        lisää(K::OptionButton, QStringLiteral("Valintakysymys"), i, QStringLiteral("kysymys"), 120 + (i % 4) * 1680,
              300 + (i / 4) * 420, 1620, 285, &vaihtoehdot);
    }
    ui::Control& vieritys = lisää(K::VScrollBar, QStringLiteral("VScroll1"), Ei, QString(), 7500, 360, 255, 2160);
    vieritys.setVisible(false);

    ui::Control& otsikko = lisää(K::Frame, QStringLiteral("TulrajausOtsikkoFrame"), Ei,
                                 QStringLiteral("Tulostuksen otsikko"), 120, 2580, 4500, 660);
    lisää(K::TextBox, QStringLiteral("TulostusOtsikko"), Ei, QString(), 120, 270, 4260, 285, &otsikko);
    lisää(K::Label, QStringLiteral("Tulostusjärjestyslabel"), Ei, QStringLiteral("Tulostusjärjestys:"), 4740, 2580,
          1500, 255);
    ui::Control& järjestys = lisää(K::ComboBox, QStringLiteral("Tulostusjärjestys"), Ei, QString(), 4740, 2880, 2760, 315);
    järjestys.widgetAs<QComboBox>()->setEditable(false);
    lisää(K::Label, QStringLiteral("TuljärjestysKenttä"), Ei, QStringLiteral("TuljärjestysKenttä"), 4740, 3240, 2760, 255)
        .setVisible(false);

    ui::Control& laite = lisää(K::Frame, QStringLiteral("TulostuslaiteRaami"), Ei, QStringLiteral("Tulostetaan"), 120,
                               3300, 2400, 1980);
    const QString laitteet[] = {QStringLiteral("&Ruudulle"), QStringLiteral("&Kirjoittimelle"),
                                QStringLiteral("Tiedostoon"), QStringLiteral("Teksturiin"),
                                QStringLiteral("Wordiin"),    QStringLiteral("Exceliin")};
    for (int i = 0; i < 6; ++i) {
        // The last option, 5, starts at 240 + 5 * 285 = 1665 and ends at 1935, just inside the
        // frame's height of 1980. A further option would need a taller frame.
        lisää(K::OptionButton, QStringLiteral("Tulostusvalinta"), i, laitteet[i], 120, 240 + i * 285, 2160, 270, &laite);
    }
    lisää(K::Label, QStringLiteral("KirjoitinvalintaTeksti"), Ei, QStringLiteral("Kirjoitin:"), 2640, 3360, 900, 255);
    lisää(K::Label, QStringLiteral("Kirjoitin"), Ei, QStringLiteral("Kirjoitin"), 3540, 3360, 2400, 255);
    // Three labels share this name and are told apart by index: 2 here beside the printer, 0
    // beside the label sheet and 1 beside the label definition.
    lisää(K::Label, QStringLiteral("Selauslabel"), 2, QStringLiteral("S"), 6000, 3360, 255, 255);
    lisää(K::PictureBox, QStringLiteral("KirjMarginaalit"), Ei, QString(), 6360, 3300, 375, 375);

    ui::Control& suunta = lisää(K::Frame, QStringLiteral("PaperinSuuntaFrame"), Ei, QString(), 2640, 3720, 2400, 600);
    lisää(K::Label, QStringLiteral("PaperinSuuntaLabel"), Ei, QStringLiteral("Paperin suunta:"), 60, 60, 2200, 240, &suunta);
    lisää(K::OptionButton, QStringLiteral("Tulostustapa"), 0, QStringLiteral("Pysty"), 60, 300, 1000, 255, &suunta);
    lisää(K::OptionButton, QStringLiteral("Tulostustapa"), 1, QStringLiteral("Vaaka"), 1140, 300, 1000, 255, &suunta);

    ui::Control& tapa = lisää(K::Frame, QStringLiteral("TulostustapaRaamit"), Ei, QString(), 5160, 3720, 2400, 1140);
    lisää(K::Label, QStringLiteral("TulostustapaLabel"), Ei, QStringLiteral("Valitaan"), 60, 60, 2200, 240, &tapa);
    const QString tavat[] = {QStringLiteral("&Tulostus"), QStringLiteral("&Uusintatulostus"), QStringLiteral("Molemmat")};
    for (int i = 0; i < 3; ++i) {
        lisää(K::OptionButton, QStringLiteral("TulostustapaNappi"), i, tavat[i], 60, 300 + i * 270, 2200, 255, &tapa);
    }

    ui::Control& arvopvm = lisää(K::Frame, QStringLiteral("ArvopvmFrame"), Ei, QString(), 2640, 4380, 2400, 660);
    lisää(K::Label, QStringLiteral("ArvopvmLabel"), Ei,
          QStringLiteral("Mikä on arvopvm (\"kuluva pvm\"):"), 60, 60, 2280, 240, &arvopvm);
    lisää(K::TextBox, QStringLiteral("ArvopvmKenttä"), Ei, QString(), 60, 330, 1200, 285, &arvopvm);
    ui::Control& pvmRulla = lisää(K::VScrollBar, QStringLiteral("PvmScroll"), 0, QString(), 1260, 330, 200, 285, &arvopvm);
    pvmRulla.setRange(0, 2 * RullanLepo);
    // This is the resting value, which onChange ignores, so setting up the bar does not step the
    // date.
    pvmRulla.setValue(RullanLepo);
    lisää(K::CheckBox, QStringLiteral("TulostusEuroinaCheck"), Ei, QStringLiteral("Euroina"), 5160, 4920, 1500, 255);

    ui::Control& tarrat = lisää(K::Frame, QStringLiteral("TarraValintaFrame"), Ei, QString(), 120, 5340, 7380, 900);
    tarrat.setVisible(false);
    lisää(K::Label, QStringLiteral("TarraArkkiLabel"), Ei, QStringLiteral("Tarra-arkki:"), 60, 60, 1200, 255, &tarrat);
    lisää(K::Label, QStringLiteral("TarraArkki"), Ei, QStringLiteral("tarra-arkki"), 1260, 60, 1800, 255, &tarrat);
    lisää(K::Label, QStringLiteral("Selauslabel"), 0, QStringLiteral("S"), 3120, 60, 255, 255, &tarrat);
    lisää(K::Label, QStringLiteral("TarramääritysLabel"), Ei, QStringLiteral("Tarran määritys:"), 60, 420, 1200, 255,
          &tarrat);
    lisää(K::Label, QStringLiteral("Tarramääritys"), Ei, QStringLiteral("Tarramääritys"), 1260, 420, 1800, 255, &tarrat);
    lisää(K::Label, QStringLiteral("Selauslabel"), 1, QStringLiteral("S"), 3120, 420, 255, 255, &tarrat);
    lisää(K::Label, QStringLiteral("TarralkmLabel"), Ei, QStringLiteral("Tulostusmäärä:"), 3600, 60, 1800, 255, &tarrat);
    lisää(K::TextBox, QStringLiteral("Tarralkm"), Ei, QStringLiteral("1"), 5460, 60, 600, 285, &tarrat);
    lisää(K::Label, QStringLiteral("TyhjiäLabel"), Ei, QStringLiteral("Tyhjiä tarroja alkuun:"), 3600, 420, 1800, 255,
          &tarrat);
    lisää(K::TextBox, QStringLiteral("TyhjiäTarrojaAlkuunLkm"), Ei, QStringLiteral("0"), 5460, 420, 600, 285, &tarrat);
    // Bar 0 stands beside Tarralkm and bar 1, 360 lower, beside TyhjiäTarrojaAlkuunLkm. onChange
    // picks the field to step by this index.
    for (int i = 0; i < 2; ++i) {
        ui::Control& rulla = lisää(K::VScrollBar, QStringLiteral("ScrollausBar"), i, QString(), 6060, 60 + i * 360, 200,
                                   285, &tarrat);
        rulla.setRange(0, 2 * RullanLepo);
        rulla.setValue(RullanLepo);
    }

    const QString napit[][2] = {{QStringLiteral("Ok"), QStringLiteral("&Ok")},
                                {QStringLiteral("Peruutus"), QStringLiteral("&Peruuta")},
                                {QStringLiteral("Nakyma"), QStringLiteral("&Näkymä")}};
    for (int i = 0; i < 3; ++i) {
        lisää(K::CommandButton, napit[i][0], Ei, napit[i][1], 120 + i * 1200, 6300, 1080, 375).Tag =
            QStringLiteral("/ALAREUNA/EIKORKEUSMUUTOSTA");
    }
    c(QStringLiteral("Peruutus")).Cancel = true;
    lisää(K::Label, QStringLiteral("Huomautusteksti"), Ei, QString(), 3840, 6360, 3660, 255).Tag =
        QStringLiteral("/ALAREUNA/EIKORKEUSMUUTOSTA");
}

// A right click on the window's own surface offers the commands of the list definition.
int16_t TulRajausform::onFormMouseDown(int16_t painike, int16_t vaihto, double, double)
{
    return IkkunanPinnanKomennot(*this, QStringLiteral("Näytä listamääritys/Muuta listamääritystä"), painike, vaihto);
}

void TulRajausform::onLoad()
{
    setCaption(QStringLiteral("Tulostusrajaus"));
    // Makes the next activation do the one-time setup again for the newly loaded window.
    aktivoitu_ = false;
}

void TulRajausform::onActivate()
{
    // Set at every activation, not just the first, because onDeactivate clears it.
    LaskinKohde = control(QStringLiteral("Ok"));
    Form::onActivate();
    if (aktivoitu_) {
        return;
    }
    // Set before the calls below, so that an activation raised from inside them does not start the
    // setup again and a resize they cause is handled by onResize.
    aktivoitu_ = true;
    FormLoadYleinen(*this, FormTaulukko(*this));
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TulRajausformIkkunapaikka);
    muistetutVastauksetAseta();
}

void TulRajausform::onDeactivate()
{
    LaskinKohde = {};
    Form::onDeactivate();
}

void TulRajausform::onResize()
{
    // Before the first activation the shared layout has not been prepared. A nonzero answer from
    // FormVähimmäiskoko also ends the handling here, without a layout pass.
    if (!aktivoitu_ || FormVähimmäiskoko(*this, PieninLeveys, PieninKorkeus) != 0) {
        return;
    }
    FormResizeYleinen(*this, FormTaulukko(*this), 1);
    const ui::Control& rivit = c(QStringLiteral("Picture1"));
    // Picture1's top is measured inside Picture2, so top plus height is the lower edge of the rows
    // in the view and can be compared with the view's height directly.
    c(QStringLiteral("VScroll1")).setVisible(rivit.Top() + rivit.Height() >= c(QStringLiteral("Picture2")).Height());
}

void TulRajausform::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // A state of 2 or more was set before the unload and is kept; 0 and 1 become 3.
    if (RajausruudunTila < 2) {
        RajausruudunTila = 3;
    }
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TulRajausformIkkunapaikka);
    aktivoitu_ = false;
}

// Gives the row of a from or to box, or -1 for other controls and for an index outside the arrays.
// The handlers index the Rajaus arrays only after this test, so it is what keeps them within
// bounds.
int TulRajausform::rivi(const ui::Control& kontrolli)
{
    const bool rivinKenttä = kontrolli.Name() == Mistä || kontrolli.Name() == Mihin;
    return rivinKenttä && kontrolli.Index() >= 0 && kontrolli.Index() < RajausRivejä ? kontrolli.Index() : -1;
}

// The row whose box has the focus, or -1 when nothing has it or it is elsewhere.
int TulRajausform::komentorivi() const
{
    const ui::Control* kohde = ActiveControl();
    return kohde ? rivi(*kohde) : -1;
}

void TulRajausform::onGotFocus(ui::Control& kontrolli)
{
    // Worked out before the base call, since the control may no longer exist afterwards.
    const int k = rivi(kontrolli);
    // The field's guide text may open its database behind a wait box, whose events may cancel
    // this window meanwhile: the field is then gone.
    const QPointer<QWidget> kenttä = kontrolli.widget();
    Form::onGotFocus(kontrolli);
    // The guarded pointer turns null when the widget is destroyed. Nothing may be read from
    // kontrolli between the base call and this test.
    if (k < 0 || !ui::Control::of(kenttä)) {
        return;
    }
    const MuutoksetOhi ohi;
    if (kontrolli.Name() == Mistä) {
        // An empty stored value leaves the from box as it is, whereas the to box below is always
        // rewritten, even to empty.
        if (!RajausArvo1[size_t(k)].isEmpty()) {
            kontrolli.setText(RajausarvoNäytölle(RajausArvo1[size_t(k)]));
        }
        Form::onGotFocus(kontrolli);  // selects the text now shown
    } else {
        kontrolli.setText(RajausarvoNäytölle(RajausArvo2[size_t(k)]));
    }
}

void TulRajausform::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    const int k = rivi(kontrolli);
    if (k >= 0) {
        // The text was written by a handler and not typed, so the row must not be marked as
        // changed.
        if (MuutoksetOhitetaan != 0) {
            return;
        }
        if (nimi == Mistä) {
            // -1 marks the row's from value as edited; valinnatTyhjennä sets it back to 0. Only
            // from edits bring up the clearing label, as the to branch sets nothing but its flag.
            RajausLippu1[size_t(k)] = -1;
            c(Tyhjennä).setVisible(true);
        } else {
            RajausLippu2[size_t(k)] = -1;
        }
    } else if (nimi == QStringLiteral("VScroll1")) {
        // Changes raised while the window is still being set up must not move the rows.
        if (window() && window()->isVisible()) {
            // A bar value of 300 puts the sheet's top at -300, which shows the rows from 300
            // downwards.
            c(QStringLiteral("Picture1")).setTop(-kontrolli.Value());
        }
    } else if (nimi == QStringLiteral("PvmScroll")) {
        if (kontrolli.Value() != RullanLepo) {
            PvmRullaa(c(QStringLiteral("ArvopvmKenttä")), kontrolli);
        }
    } else if (nimi == QStringLiteral("ScrollausBar")) {
        // Besides the resting value, a step already under way and an open dialog are turned away,
        // so a change raised by the stepping itself does not step again.
        if (kontrolli.Value() != RullanLepo && LukuRullaaKesken == 0 && DialogiAuki == 0) {
            double askel = 1;
            const QString kenttä = kontrolli.Index() == 0 ? QStringLiteral("Tarralkm") : QStringLiteral("TyhjiäTarrojaAlkuunLkm");
            LukuRullaa(*this, kontrolli.Index(), c(kenttä), 0, 99, askel);
        }
    }
}

void TulRajausform::onLostFocus(ui::Control& kontrolli)
{
    const int k = rivi(kontrolli);
    if (k >= 0) {
        // Row boxes go their own way: rivinArvoTallenna calls the base handler itself, and only
        // for an accepted from value.
        rivinArvoTallenna(kontrolli, k);
        return;
    }
    // The date is checked only while this window is the active one. If the focus went to another
    // window, no notice is shown and the focus is not pulled back.
    if (kontrolli.Name() == QStringLiteral("ArvopvmKenttä") && OnkoAktiivinenForm(*this) != 0 && !arvopvmTarkista()) {
        FokusAseta(&kontrolli);  // the check has shown its notice
        return;
    }
    Form::onLostFocus(kontrolli);
}

bool TulRajausform::arvopvmTarkista()
{
    ui::Control& kenttä = c(QStringLiteral("ArvopvmKenttä"));
    KenttäKontrolli = &kenttä;
    KenttäTeksti = kenttä.Text();
    // Cleared first, because the result is read from this shared flag and an error left by an
    // earlier field would count against this one.
    VirheLippu = 0;
    KenttäTyyppi = KenttäPvm;
    KenttäTarkista();
    return VirheLippu == 0;
}

// Checks and stores one row box when it is left. The text goes through the date check if the row
// is a date, then through RajausarvoKyselyyn, and the converted form is stored, not the text on
// screen. A rejected value empties both the box and its stored value and takes the focus back.
void TulRajausform::rivinArvoTallenna(ui::Control& kenttä, int k)
{
    const MuutoksetOhi ohi;
    // When OnkoPeruutusKontrolli answers nonzero, the box is left without any check and the stored
    // value stays as it was.
    if (OnkoPeruutusKontrolli() != 0) {
        return;
    }
    const bool mistä = kenttä.Name() == Mistä;
    // A reference into the shared array, so both the rejection and the final assignment change the
    // row's stored value directly.
    QString& tallennettu = mistä ? RajausArvo1[size_t(k)] : RajausArvo2[size_t(k)];
    auto hylkää = [&](const QString& huomautus) {
        VirheTeksti = huomautus;
        if (mistä) {
            // Lets the window repaint and handle waiting events before the notice comes up; done
            // for from boxes only.
            Refresh();
            ui::uiServices().processEvents();
        }
        HuomautusNäytä(this, VirheTeksti);
        // The guard taken at the top is still in force, so emptying the box does not mark the row
        // as edited.
        kenttä.setText(QString());
        tallennettu.clear();
        FokusAseta(&kenttä);
    };
    const int16_t tyyppi = RajausTyyppi[size_t(k)];
    QString v = kenttä.Text().trimmed();
    // An empty date is allowed and skips this check, as does a window that is no longer active.
    if (tyyppi == RajausPvm && !v.isEmpty() && OnkoAktiivinenForm(*this) != 0) {
        KenttäKontrolli = &kenttä;
        KenttäTeksti = v;
        VirheLippu = 0;
        KenttäTyyppi = KenttäPvm;
        KenttäTarkista();
        if (VirheLippu != 0) {
            hylkää(VirheTeksti);
            return;
        }
        // Read again because the check was handed the control and may have rewritten its text.
        v = kenttä.Text().trimmed();
    }
    const QString& maski = RajausArvo3[size_t(k)];
    // In a row with a mask a decimal comma is accepted: 2,5 becomes 2.5 before the conversion.
    if (!maski.isEmpty()) {
        v.replace(u',', u'.');
    }
    const std::optional<QString> arvo = RajausarvoKyselyyn(tyyppi, v);
    // No value at all means the text could not be converted. An empty string is a valid answer and
    // goes on to be stored.
    if (!arvo) {
        hylkää(tyyppi == RajausPvm ? PvmEiKelpaa : LukuEiKelpaa);
        return;
    }
    if (!maski.isEmpty() && !arvo->isEmpty() && tyyppi != RajausTeksti) {
        // The converted number is parsed with the C locale, so its decimal sign is a point
        // whatever the user's own settings are. The box then shows it through the row's mask,
        // while the unmasked form is stored.
        kenttä.setText(maskilla(QLocale::c().toDouble(*arvo), maski));
    }
    tallennettu = *arvo;
    if (mistä) {
        Form::onLostFocus(kenttä);
    }
}

void TulRajausform::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (näppäin == F8 && kontrolli.Name() == Mistä && rivi(kontrolli) >= 0) {
        // The command to run is handed over in PopupKomento, so it must be set before the call.
        // The key is used up here and the base handler does not see it.
        PopupKomento = QStringLiteral("Muuta rajausarvolistaa");
        PopupToimintoSuorita();
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void TulRajausform::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    const int k = rivi(kontrolli);
    if (k >= 0) {
        // The base handler judges the typed character by these shared variables, so every branch
        // sets them before it is called. A row takes its type, length, allowed characters and
        // limits from its own array entries.
        KenttäTyyppi = RajausTyyppi[size_t(k)];
        KenttäPituus = RajausPituus[size_t(k)];
        KenttäSallitutMerkit = RajausSallitutMerkit[size_t(k)];
        KenttäMinimi = RajausMinimi[size_t(k)];
        KenttäMaksimi = RajausMaksimi[size_t(k)];
    } else if (nimi == QStringLiteral("ArvopvmKenttä")) {
        KenttäTyyppi = KenttäPvm;
    } else if (nimi == QStringLiteral("TulostusOtsikko")) {
        KenttäTyyppi = KenttäTeksti0;
        KenttäPituus = 40;
    } else if (nimi == QStringLiteral("Tarralkm") || nimi == QStringLiteral("TyhjiäTarrojaAlkuunLkm")) {
        KenttäTyyppi = KenttäLukuväli;
        // Two characters cover the upper limit of 99, which is also where the stepping bars stop.
        KenttäPituus = 2;
        KenttäMinimi = 1;
        KenttäMaksimi = 99;
    } else {
        KenttäTyyppi = KenttäTeksti0;
        KenttäPituus = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TulRajausform::onDblClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Mistä && rivi(kontrolli) >= 0) {
        mistäKaksoisnapsautus(kontrolli, kontrolli.Index());
    } else if (nimi == QStringLiteral("TarraArkki")) {
        tarraArkkiValitse();
    } else if (nimi == QStringLiteral("Tarramääritys")) {
        tarramääritysValitse();
    }
}

// Steps a one-character answer to the next allowed character and wraps at the end. With "KE"
// allowed, K gives position 1 and so E; E gives 2, the length, which wraps to 0 and so K. An empty
// or longer text is left alone.
void TulRajausform::mistäKaksoisnapsautus(ui::Control& kenttä, int k)
{
    const QString& sallitut = RajausSallitutMerkit[size_t(k)];
    const QString teksti = kenttä.Text().trimmed();
    if (sallitut.isEmpty() || teksti.size() != 1) {
        return;
    }
    qsizetype p = sallitut.indexOf(teksti) + 1;  // 0 when the character is not allowed
    if (p == sallitut.size()) {
        p = 0;
    }
    // Written without the guard, so onChange takes the new character for a user's edit and marks
    // the row.
    kenttä.setText(sallitut.mid(p, 1));
}

void TulRajausform::valinnatTyhjennä()
{
    for (int k = 0; k < RajausRivejä; ++k) {
        ui::Control* mistä = control(Mistä, k);
        // Rows are numbered from 0 without gaps, so the first missing from box ends the loop. A
        // missing to box is only skipped.
        if (!mistä) {
            break;
        }
        mistä->setText(QString());
        if (ui::Control* mihin = control(Mihin, k)) {
            mihin->setText(QString());
        }
        RajausArvo1[size_t(k)].clear();
        RajausArvo2[size_t(k)].clear();
        // The flags are reset after the texts, because emptying a box can run onChange, which sets
        // them to -1. The clearing label is hidden after the loop for the same reason.
        RajausLippu1[size_t(k)] = 0;
        RajausLippu2[size_t(k)] = 0;
    }
    c(Tyhjennä).setVisible(false);
    HuomautusNäytä(this, QStringLiteral("Tyhjennetty valinnat"));
}

}  // namespace zelvo
