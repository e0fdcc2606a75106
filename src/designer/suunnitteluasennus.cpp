#include "designer/suunnitteluasennus.h"

#include "core/palautus.h"
#include "designer/TulostusForm.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomaketulostus.h"
#include "designer/tiedostovalinta.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

// The definition named by the menu: the current print form or label layout.
QString nykyinenMääritys(const QString& muuttuja)
{
    if (muuttuja.compare(QLatin1String("TarraTiedosto"), Qt::CaseInsensitive) == 0)
        return TarraTiedosto;
    if (muuttuja.compare(QLatin1String("LomakeTiedosto"), Qt::CaseInsensitive) == 0)
        return LomakeTiedosto;
    return muuttuja;
}

}  // namespace

void SuunnitteluAsenna()
{
    FileValitse = TiedostoValitse;
    ui::forms().registerForm(TulostusFormNimi, [] { return std::make_unique<TulostusForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TulostusForm.TulostusFormMääritys"), [](const QStringList& argumentit) {
        ui::forms().instance<TulostusForm>().TulostusFormMääritys(argumentit.value(0), argumentit.value(1),
                                                                 nykyinenMääritys(argumentit.value(2)));
    });
    // A print menu entry that names a print form prints through it.
    IkkunanAvaajaRekisteröi(QStringLiteral("LomakeTulosta"),
                            [](const QStringList& argumentit) { LomakeTulosta(argumentit.value(0)); });
}

}  // namespace zelvo
