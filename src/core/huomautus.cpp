#include "core/huomautus.h"

#include "core/luvut.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <cmath>

namespace zelvo {

namespace {

// Seconds at which a fresh notice may be cleared or covered.
constexpr float Tuoreusaika = 3;

float kellonaika() { return float(ui::uiServices().secondsOfDay()); }

ui::Form* pääikkuna() { return ui::forms().loadedForm(PääikkunaNimi); }

// Writes the caption to a form's notice line; false when the form has none.
bool kirjoitaLabeliin(ui::Form* form, const QString& teksti)
{
    ui::Control* label = HuomautusLabel(form);
    if (!label)
        return false;
    label->setCaption(teksti);
    return true;
}

// Writes the caption and paints the notice line at once, so that it shows while the work that
// follows runs; the rest of the window is painted as ever when the work lets the events run (a
// repaint of the whole window, with its grids, would take longer than many a save).
bool kirjoitaJaPäivitä(ui::Form* form, const QString& teksti)
{
    ui::Control* label = HuomautusLabel(form);
    if (!label)
        return false;
    label->setCaption(teksti);
    label->Refresh();
    return true;
}

// Keeps the label inside the form's visible area, then writes and repaints at once.
bool näytäLomakkeella(ui::Form* form, const QString& teksti)
{
    ui::Control* label = HuomautusLabel(form);
    if (!label)
        return false;
    const int32_t sisäkorkeus = form->ScaleHeight();
    if (sisäkorkeus < label->Top() + label->Height())
        label->setTop(sisäkorkeus - label->Height());
    return kirjoitaJaPäivitä(form, teksti);
}

}  // namespace

ui::Control* HuomautusLabel(ui::Form* form)
{
    if (!form || !form->isLoaded())
        return nullptr;
    return form->control(QStringLiteral("Huomautusteksti"));
}

void Huomautus()
{
    VirheTeksti = MerkitDosAnsiksi(VirheTeksti);
    if (!kirjoitaLabeliin(ui::forms().active(), VirheTeksti) && !kirjoitaLabeliin(pääikkuna(), VirheTeksti))
        ViestiSuoraan(VirheTeksti);
    VirheLippu = 1;
    ViivehuomautusNäytössä = 0;
}

void HuomautusPoista()
{
    if (!kirjoitaLabeliin(ui::forms().active(), QString()))
        kirjoitaLabeliin(pääikkuna(), QString());
    VirheLippu = 0;
    VirheTeksti.clear();
}

void HuomautusAseta(const QString& teksti) { kirjoitaLabeliin(ui::forms().active(), teksti); }

void HuomautusNäytä(ui::Form* form, const QString& teksti, std::optional<double> pitoSekunteina)
{
    if (RunkoTila::HuomautusPitoSek != 0) {
        if (std::fabs(kellonaika() - RunkoTila::HuomautusPitoAlku) < RunkoTila::HuomautusPitoSek)
            return;
        RunkoTila::HuomautusPitoAlku = 0;
        RunkoTila::HuomautusPitoSek = 0;
    }
    const QString muunnettu = MerkitDosAnsiksi(teksti);
    ui::Form* kohde = form ? form : ui::forms().active();
    if (!näytäLomakkeella(kohde, muunnettu) && !kirjoitaJaPäivitä(ui::forms().active(), muunnettu)) {
        if (kirjoitaLabeliin(pääikkuna(), muunnettu)) {
            if (pitoSekunteina) {
                RunkoTila::HuomautusPitoAlku = kellonaika();
                RunkoTila::HuomautusPitoSek = int16_t(std::lround(*pitoSekunteina));
            }
        } else {
            ViestiSuoraan(muunnettu);
        }
    }
    VirheLippu = 1;
    HuomautusAika = kellonaika();
    ViivehuomautusNäytössä = 0;
}

void HuomautusPoistaViiveellä(ui::Form* form, int16_t pakota)
{
    PopupKomentolista.clear();
    if (std::fabs(kellonaika() - HuomautusAika) <= Tuoreusaika && pakota == 0)
        return;
    if (ui::Control* label = HuomautusLabel(form); label && !label->Caption().isEmpty())
        label->setCaption(QString());
    VirheLippu = 0;
    VirheTeksti.clear();
}

void HuomautusNäytäViiveellä(ui::Form* form, const QString& teksti)
{
    if (std::fabs(kellonaika() - HuomautusAika) > Tuoreusaika || ViivehuomautusNäytössä == 1) {
        HuomautusNäytä(form, teksti);
        ViivehuomautusNäytössä = 1;
    }
}

void HuomautusKoukkuAsenna() { HuomautusKoukku = [] { Huomautus(); }; }

}  // namespace zelvo
