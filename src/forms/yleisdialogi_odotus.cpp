/*
 * Lays out a progress window with a text, a gauge and a cancel button, and turns a click on the
 * button into the global flag OdotusKeskeytetty. The click stops nothing itself: whoever runs the
 * operation has to read the flag.
 */
#include "forms/yleisdialogi_odotus.h"

#include "core/odotusruutu.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"

namespace zelvo {

using ui::ControlKind;

OdotusForm::OdotusForm() : Form(OdotusFormNimi)
{
    setCaption(QStringLiteral("Odota"));
    hookUse = {false, false, false, false};
}

void OdotusForm::build()
{
    window()->resize(330, 130);
    addControl(ControlKind::Label, QStringLiteral("Odotusteksti")).Move(150, 120, 4650, 450);
    ui::Control& mittari = addControl(ControlKind::PictureBox, QStringLiteral("PictureGauge"));
    mittari.Move(150, 660, 4650, 360);
    // On a scale of 100 by 100 a percentage serves directly as a drawing coordinate: 40 % ends at
    // x = 40.
    mittari.widgetAs<ui::CanvasBox>()->setUserScale(100, 100);
    ui::Control& prosentti = addControl(ControlKind::Label, QStringLiteral("OdotusProsenttia"), ui::NoIndex, &mittari);
    prosentti.Move(2000, 45, 900, 270);
    prosentti.setCaption(QStringLiteral("0%"));
    ui::Control& keskeytetty = addControl(ControlKind::Label, QStringLiteral("KeskeytettyTeksti"));
    keskeytetty.Move(150, 1200, 2000, 300);
    keskeytetty.setCaption(QStringLiteral("Keskeytetty"));
    keskeytetty.setForeColor(ui::QBColor(4));
    keskeytetty.setVisible(false);
    ui::Control& keskeytä = addControl(ControlKind::CommandButton, QStringLiteral("Keskeytä"));
    keskeytä.Move(3300, 1140, 1500, 420);
    keskeytä.setCaption(QStringLiteral("Keskeytä"));
    // The button and the notice both start hidden, so an operation that cannot be cancelled shows
    // neither.
    keskeytä.setVisible(false);
}

void OdotusForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() != QStringLiteral("Keskeytä"))
        return;
    // The operation decides when to stop; the box stays until the progress routine closes it.
    OdotusKeskeytetty = -1;
    // The notice takes the button's place, which confirms the click and prevents a second one.
    kontrolli.setVisible(false);
    if (ui::Control* teksti = control(QStringLiteral("KeskeytettyTeksti")))
        teksti->setVisible(true);
}

}  // namespace zelvo
