// The guide service, the info window and the rich-text windows as the form framework and the
// window openers reach them.

#include "help/muistio.h"
#include "help/opasteform.h"
#include "help/rtfeditori.h"
#include "help/rtfinfo.h"

#include "forms/ikkunaavaajat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void OpasteAsenna()
{
    RunkoKoukut& koukut = runkoKoukut();
    koukut.opaste = [](ui::Form& formi, ui::Control* kontrolli, int16_t tapahtuma, int16_t painike, int16_t vaihto) {
        OpasteFormi().Opaste(&formi, kontrolli, tapahtuma, painike, vaihto);
    };
    koukut.infoPois = [] { InfoRtfIkkuna().rtfPois(); };

    ui::FormRegistry& lomakkeet = ui::forms();
    lomakkeet.registerForm(OpasteFormNimi, [] { return std::make_unique<OpasteForm>(); });
    lomakkeet.registerForm(InfoRtfNimi, [] { return std::make_unique<InfoRtf>(); });
    lomakkeet.registerForm(RtfEditNimi, [] { return std::make_unique<RtfEdit>(); });
    lomakkeet.registerForm(HuomTekstiFormNimi, [] { return std::make_unique<HuomTekstiForm>(); });

    // The editor as a document window: its parameter text, and the text it shows first.
    IkkunanAvaajaRekisteröi(QStringLiteral("RtfEdit.FormAloitus"), [](const QStringList& argumentit) {
        QString teksti = argumentit.value(1);
        RtfEditori().FormAloitus(argumentit.value(0), teksti);
    });
}

}  // namespace zelvo
