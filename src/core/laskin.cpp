#include "core/laskin.h"

#include "core/luvut.h"
#include "core/tekstit_korvaus.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/KeySender.h"

#include <QFileInfo>

namespace zelvo {

namespace {

const QString LaskimenMuoto = QStringLiteral("###########0.####");

// The number of the active form's active control; 0 when there is none.
double aktiivisenKentänLuku()
{
    ui::Form* form = ui::forms().active();
    ui::Control* kenttä = form ? form->ActiveControl() : nullptr;
    return kenttä ? LukuTekstistä(kenttä->Text()) : 0;
}

bool käynnistäLaskin()
{
    for (const QString& ohjelma : LaskinOhjelmat) {
        if (QFileInfo(ohjelma).isExecutable())
            return ui::uiServices().startProgram(ohjelma, {});
    }
    return false;
}

// The number as the calculator takes it: decimal comma, no trailing comma.
QString laskimelle(double luku)
{
    QString teksti;
    ArvoMuotoile(teksti, luku, LaskimenMuoto);
    return MrkPoistaLopusta(teksti.trimmed(), QStringLiteral(","));
}

}  // namespace

void LaskinKäynnistä(int16_t& näppäin, int16_t& vaihto)
{
    NäppäinSuodatinPois = 0;
    if (näppäin == ui::KeyF9 && vaihto == 0) {
        const double luku = aktiivisenKentänLuku();
        // The number goes on the clipboard, ready to paste: other programs' windows are not
        // typed into.
        if (käynnistäLaskin() && luku != 0) {
            ui::uiServices().setClipboardText(laskimelle(luku));
            näppäin = 0;
            vaihto = 0;
        }
        return;
    }
    if (näppäin != ui::KeyReturn || vaihto != ui::CtrlMask)
        return;
    QString näppäimet;
    ui::Control* kohde = LaskinKohde.get();
    if (!kohde) {
        näppäimet = QStringLiteral("%O");
    } else if (kohde->widget() && kohde->widget()->isVisible() && kohde->Enabled()) {
        // Shown for real: a button of a window that is hidden is no target for this window's key.
        kohde->SetFocus();
        näppäimet = QStringLiteral(" ");
    }
    if (näppäimet.isEmpty())
        return;
    NäppäinSuodatinPois = -1;
    näppäin = 0;
    vaihto = 0;
    ui::uiServices().processEvents();
    ui::sendKeys(näppäimet);
}

}  // namespace zelvo
