/*
 * Lays out sixteen coloured labels by repeating one label, and hands the user's choice out through
 * the global ValittuVäri. A click on a box or on the cancel button writes that value and then
 * hides the window, while a close from the frame is handled in onQueryUnload. The window's place
 * is restored on load and stored on unload under the same number.
 */
#include "forms/varivalinta.h"

#include "core/ikkunapaikat.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

namespace {

const QString Laatikko = QStringLiteral("Värilaatikko");
const QString Peruutus = QStringLiteral("Peruutus");
constexpr int32_t LaatikonKoko = 375;

}  // namespace

VärivalintaForm::VärivalintaForm() : Form(VärivalintaFormNimi)
{
    WinParamNro = VärivalintaIkkunapaikka;
}

void VärivalintaForm::build()
{
    window()->resize(420, 110);
    addControl(ui::ControlKind::Label, Laatikko, 0).Move(120, 120, LaatikonKoko, LaatikonKoko);
    ui::Control& peruutus = addControl(ui::ControlKind::CommandButton, Peruutus);
    peruutus.setCaption(QStringLiteral("&Peruuta"));
    peruutus.Default = true;
    peruutus.Cancel = true;
    peruutus.Move(4800, 600, 1300, 400);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 1100, 6000, 255);
}

void VärivalintaForm::onLoad()
{
    setCaption(QStringLiteral("Värin valinta"));
    for (int i = 0; i < VärivalintaVärejä; ++i) {
        ui::Control* laatikko = LoadElement(Laatikko, i);
        if (i > 0) {
            const ui::Control* edellinen = control(Laatikko, i - 1);
            // Box 0 keeps its place from build() and each later one starts a box width to the
            // right: with a width of 375, box 1 is at 120 + 375 = 495 and box 2 at 870.
            laatikko->setLeft(edellinen->Left() + laatikko->Width());
        }
        laatikko->setVisible(true);
        laatikko->setBackColor(ui::QBColor(i));
    }
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, VärivalintaIkkunapaikka);
}

void VärivalintaForm::onActivate()
{
    LaskinKohde = control(Peruutus);
}

void VärivalintaForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Peruutus) {
        KenttäPituus = 1;
        KenttäTyyppi = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void VärivalintaForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Laatikko && kontrolli.Index() >= 0) {
        // The colour is written before Hide(), so it is ready once the window has gone.
        ValittuVäri = int32_t(ui::QBColor(kontrolli.Index()));
        Hide();
    } else if (kontrolli.Name() == Peruutus) {
        ValittuVäri = -1;
        Hide();
    }
}

void VärivalintaForm::onQueryUnload(int16_t&, ui::UnloadMode tapa)
{
    // The Visible() test below spares a choice already made, since a click has hidden the window
    // before it is unloaded.
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, VärivalintaIkkunapaikka);
    // A close from the frame chooses no colour, rather than leaving the previous choice to be used.
    if (tapa == ui::UnloadMode::FromFrame && Visible())
        ValittuVäri = -1;
}

void VärivalintaFormAsenna()
{
    ui::forms().registerForm(VärivalintaFormNimi, [] { return std::make_unique<VärivalintaForm>(); });
}

}  // namespace zelvo
