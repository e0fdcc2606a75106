#include "help/rtfinfo.h"

#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/ui/FormRegistry.h"

#include <QTextEdit>

namespace zelvo {

namespace {

const QString Tekstiruutu = QStringLiteral("RichTextBox1");

}  // namespace

InfoRtf::InfoRtf() : Form(InfoRtfNimi)
{
    hookUse = ui::FormHookUse{false, false, false, false};
    setCaption(QStringLiteral("Info"));
}

void InfoRtf::build()
{
    window()->resize(5700 / 15, 5130 / 15);
    ui::Control& teksti = addControl(ui::ControlKind::RichTextBox, Tekstiruutu);
    teksti.Move(120, 120, 5415, 4935);
    if (auto* ruutu = teksti.widgetAs<QTextEdit>())
        ruutu->setReadOnly(true);
}

void InfoRtf::RtfRuutuun(ui::Form* formi, const QString& rtfTeksti)
{
    ui::Form* aktiivinen = ui::forms().active();
    if (!formi)
        formi = aktiivinen;
    if (InfoRtfKäsittelyssä)
        return;
    InfoRtfKäsittelyssä = true;
    Load();
    auto* ruutu = control(Tekstiruutu)->widgetAs<QTextEdit>();
    rtf::setRichText(*ruutu->document(), rtfTeksti);
    if (rtf::plainText(*ruutu->document()).trimmed().isEmpty()) {
        rtfPois();
        InfoRtfKäsittelyssä = false;
        return;
    }
    // Beside a modal window the window cannot show; it is filled and placed all the same.
    const bool näytetty = Show(false) == 0;
    if (formi && formi->isLoaded())
        Move(formi->Left() + formi->Width() - 200, formi->Top() + 400);
    if (isLoaded())
        ZOrder();
    // Showing and bringing to the front activate the window: the focus goes back once both are done.
    if (näytetty && aktiivinen && aktiivinen != this && aktiivinen->isLoaded())
        aktiivinen->SetFocus();
    InfoRtfKäsittelyssä = false;
}

void InfoRtf::rtfPois()
{
    if (isLoaded())
        Move(InfoRtfPoissa, InfoRtfPoissa);
}

InfoRtf& InfoRtfIkkuna() { return ui::forms().instance<InfoRtf>(); }

}  // namespace zelvo
