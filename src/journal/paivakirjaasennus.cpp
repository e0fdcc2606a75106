#include "journal/paivakirjaasennus.h"

#include "forms/ikkunaavaajat.h"
#include "journal/PaivakirjanSelaus.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void PäiväkirjaAsenna()
{
    ui::forms().registerForm(PäiväkirjanSelausNimi, [] { return std::make_unique<PäiväkirjanSelaus>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("PäiväkirjanSelaus.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<PäiväkirjanSelaus>().Aloitus(); });
    PäiväkirjanVientikorjaus = {[](PäiväkirjanSelaus& selaus) { selaus.TallennusSallitaanko(); },
                                [](PäiväkirjanSelaus& selaus) { selaus.TalletaVientiRuudusta(); }};
}

}  // namespace zelvo
