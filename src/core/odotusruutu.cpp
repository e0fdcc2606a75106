/*
 * Turns one numeric code a call into progress shown in a window or on a notice line. A call is
 * first scaled into the sub-range, rounded down and limited to 16 bits, then suorita opens,
 * updates, raises or closes the display. Opening chooses between window and notice line, and that
 * choice holds until closing, so later steps branch on OdotusHuomautusrivillä instead of testing
 * again. The state lives in RunkoTila between calls, with -1 standing for true. Serving events may
 * run other program code in the middle of a call.
 */
#include "core/odotusruutu.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

#include <cmath>

namespace zelvo {

namespace {

// The progress window of the form framework, registered under its name; nullptr without one.
ui::Form* odotusForm() { return ui::forms().instance(OdotusFormNimi); }

// Looks the form up anew at each use, so no control pointer is kept between calls. A missing form
// or control gives nullptr, and the setters below then do nothing.
ui::Control* ohjain(const QString& nimi)
{
    ui::Form* form = odotusForm();
    return form ? form->control(nimi) : nullptr;
}

void edessä()
{
    if (ui::Form* form = odotusForm()) {
        form->ZOrder();
        form->Refresh();
    }
}

void asetaNäkyvyys(const QString& nimi, bool näkyvä)
{
    if (ui::Control* c = ohjain(nimi))
        c->setVisible(näkyvä);
}

void asetaTeksti(const QString& nimi, const QString& teksti)
{
    if (ui::Control* c = ohjain(nimi))
        c->setCaption(teksti);
}

// Gives nullptr also when the form has no such control; the callers then leave out the gauge but
// still update the texts.
ui::CanvasBox* mittari()
{
    ui::Control* c = ohjain(QStringLiteral("PictureGauge"));
    return c ? c->widgetAs<ui::CanvasBox>() : nullptr;
}

bool keskeytäNäkyvissä()
{
    ui::Control* c = ohjain(QStringLiteral("Keskeytä"));
    return c && c->Visible();
}

void palveleTapahtumat() { ui::uiServices().processEvents(); }

// The notice-line form, when it is still loaded.
ui::Form* huomautusForm()
{
    // The pointer was saved when the display opened and the form may have been unloaded since, so
    // it is looked for among the loaded forms before anyone uses it.
    ui::Form* form = RunkoTila::OdotusHuomautusForm;
    return form && ui::forms().loaded().contains(form) ? form : nullptr;
}

// The progress as a notice: "ODOTA! text 45%" for 0…100; empty otherwise, and -1 restores
// the label's black normal type.
void kirjoitaHuomautus(int32_t p)
{
    ui::Form* form = huomautusForm();
    QString teksti;
    if (p >= 0 && p <= 100) {
        teksti = QStringLiteral("ODOTA! ") + RunkoTila::OdotusHuomautusTeksti + QLatin1Char(' ')
                 + QString::number(p) + QLatin1Char('%');
    } else if (p == -1) {
        if (ui::Control* label = HuomautusLabel(form)) {
            label->setForeColor(ui::QBColor(0));
            label->setFontBold(false);
        }
    }
    HuomautusNäytä(form, teksti);
    if (form)
        form->Refresh();
}

// Uses up the request: the flag is cleared once the button is shown, so a later opening does not
// show it without being asked again.
void näytäKeskeytäKunPyydetty()
{
    if (OdotusKeskeytettävissä != 0) {
        asetaNäkyvyys(QStringLiteral("Keskeytä"), true);
        OdotusKeskeytettävissä = 0;
    }
}

void avaa(int32_t p)
{
    // The caller has already made sure that the form exists, so it is used here without a test.
    ui::Form* form = odotusForm();
    if (form->Show(false) != 0) {
        // A modal dialog is open: the progress goes to the active form's notice line.
        RunkoTila::OdotusHuomautusrivillä = -1;
        RunkoTila::OdotusHuomautusTeksti = OdotusTeksti;
        RunkoTila::OdotusHuomautusForm = ui::forms().active();
    } else if (PääikkunaToisellaNäytöllä != 0) {
        // To the second screen beside the main window; a window hidden there after an earlier run
        // already stands on it.
        const QList<QRect> näytöt = ui::uiServices().screens();
        const int32_t leveys = näytöt.isEmpty() ? 0 : ui::pixelsToTwips(näytöt.first().width());
        if (form->Left() < leveys)
            form->setLeft(form->Left() + leveys);
    }
    // Marked open before events are served below; a progress call made from an event handler then
    // finds the display open and does not open it a second time.
    RunkoTila::OdotusAuki = -1;
    if (RunkoTila::OdotusHuomautusrivillä != 0) {
        if (ui::Control* label = HuomautusLabel(huomautusForm())) {
            label->setForeColor(ui::QBColor(4));
            label->setFontBold(true);
        }
        kirjoitaHuomautus(p);
    } else {
        asetaTeksti(QStringLiteral("Odotusteksti"), OdotusTeksti);
        if (ui::CanvasBox* gauge = mittari())
            gauge->Cls();
        näytäKeskeytäKunPyydetty();
        form->ZOrder();
        RunkoTila::OdotusEdessä = 0;
        palveleTapahtumat();
    }
    // The gauge was just cleared, so the first fill has to start from 0.
    RunkoTila::OdotusViimeProsentti = 0;
}

void sulje()
{
    if (RunkoTila::OdotusHuomautusrivillä != 0) {
        kirjoitaHuomautus(-1);
    } else {
        ui::Form* form = odotusForm();
        palveleTapahtumat();
        asetaTeksti(QStringLiteral("OdotusProsenttia"), QStringLiteral("x100 %"));
        if (form) {
            form->Refresh();
            form->Hide();
        }
        asetaTeksti(QStringLiteral("OdotusProsenttia"), QStringLiteral("0 %"));
        // The window is hidden, not unloaded, so its controls are put back to their starting state
        // for the next opening.
        asetaNäkyvyys(QStringLiteral("Keskeytä"), false);
        asetaNäkyvyys(QStringLiteral("KeskeytettyTeksti"), false);
        OdotusKeskeytetty = 0;
        palveleTapahtumat();
        OdotaPois();
    }
    RunkoTila::OdotusAuki = 0;
    // With -2 here and OdotusAuki at 0, the repeat test in suorita cannot take the next run's
    // first percentage for one already drawn.
    RunkoTila::OdotusViimeProsentti = -2;
    RunkoTila::OdotusPidäEdessä = 0;
    RunkoTila::OdotusHuomautusrivillä = 0;
}

void päivitä(int32_t p)
{
    // Values above 100 are limited before the notice line is written, because kirjoitaHuomautus
    // gives an empty text for them.
    if (p > 100)
        p = 100;
    if (RunkoTila::OdotusHuomautusrivillä != 0) {
        kirjoitaHuomautus(p);
    } else {
        asetaTeksti(QStringLiteral("OdotusProsenttia"), QString::number(p) + QLatin1Char('%'));
        // Paints just the strip added since the last call: going from 40 to 45 fills 40…45, and
        // the part below 40 remains from earlier calls. This is why OdotusViimeProsentti is
        // updated after the drawing.
        if (ui::CanvasBox* gauge = mittari())
            gauge->fillBox(RunkoTila::OdotusViimeProsentti, 9, p, 90, ui::toQColor(ui::QBColor(12)));
        ui::Form* form = odotusForm();
        if (form)
            form->Refresh();
        // Without the pin the window is raised once per opening, at the first value above 4: 4
        // leaves it where it is, 5 raises it, and 6 no longer does.
        if (RunkoTila::OdotusPidäEdessä != 0) {
            edessä();
        } else if (p > 4 && RunkoTila::OdotusEdessä == 0) {
            edessä();
            RunkoTila::OdotusEdessä = -1;
        }
        // Events are served while the cancel button is visible, so that a press on it can be
        // handled during the work.
        if (keskeytäNäkyvissä())
            palveleTapahtumat();
    }
    RunkoTila::OdotusViimeProsentti = int16_t(p);
}

// One call past the sub-range check; the caller clears OdotusKeskeytettävissä afterwards.
void suorita(int32_t p)
{
    // A repeated percentage ends here without redrawing, which keeps tight loops cheap; a request
    // for the cancel button is still met.
    if (p == RunkoTila::OdotusViimeProsentti && RunkoTila::OdotusAuki != 0) {
        if (RunkoTila::OdotusHuomautusrivillä == 0 && OdotusKeskeytettävissä != 0)
            asetaNäkyvyys(QStringLiteral("Keskeytä"), true);
        return;
    }
    Odota();
    if (!odotusForm()) {
        // No window to show the progress in: every call is one to a closed display.
        if (p == -1) {
            OdotusKeskeytettävissä = 0;
            OdotusKeskeytetty = 0;
        }
        return;
    }
    if (RunkoTila::OdotusAuki == 0) {
        // Closing a display that is not open must not open it first; it just clears the cancel
        // flags.
        if (p == -1) {
            OdotusKeskeytettävissä = 0;
            OdotusKeskeytetty = 0;
            return;
        }
        // Any other code opens the display and then goes on below, so a first call with 30 both
        // opens the window and draws 30.
        avaa(p);
    }
    if (p == -1) {
        sulje();
        return;
    }
    if (p == -2 || p == -3) {
        if (RunkoTila::OdotusHuomautusrivillä != 0) {
            kirjoitaHuomautus(p);
        } else {
            asetaTeksti(QStringLiteral("Odotusteksti"), OdotusTeksti);
            näytäKeskeytäKunPyydetty();
            edessä();
        }
        return;
    }
    if (p == -4 && RunkoTila::OdotusHuomautusrivillä == 0)
        edessä();
    // Code -4 ends here too, after raising the window; the remaining negative codes have done
    // their work by opening the display.
    if (p < 0)
        return;
    päivitä(p);
}

}  // namespace

void OdotaRuutuNäytä(double koodi, std::optional<double> pidäEdessä)
{
    double p = koodi;
    // While a sub-range is set, a part of the work cannot close the display: negative codes other
    // than -4 are dropped, so the start must be back at 0 before -1 takes effect. With start 40
    // and extent 20, a part's 50 becomes 40 + 20 * 50 / 100 = 50.
    if (OdotusAlueAlku != 0) {
        if (p < 0 && p != -4)
            return;
        if (p >= 0 && p <= 100)
            p = OdotusAlueAlku + OdotusAlueLaajuus * p / 100;
    }
    if (pidäEdessä)
        RunkoTila::OdotusPidäEdessä = int16_t(*pidäEdessä);
    // Rounds down, not toward zero: 45.9 gives 45, but -0.5 gives -1, the closing code. The limits
    // are applied before the conversion because converting a double outside the integer's range is
    // undefined.
    const double kokonaisosa = std::floor(p);
    suorita(int32_t(std::clamp(kokonaisosa, -32768.0, 32767.0)));
    OdotusKeskeytettävissä = 0;
}

// Calls through the hook leave out the second argument, so the current OdotusPidäEdessä setting
// stays in force.
void OdotaRuutuKoukkuAsenna() { OdotaRuutuKoukku = [](int16_t prosentti) { OdotaRuutuNäytä(prosentti); }; }

}  // namespace zelvo
