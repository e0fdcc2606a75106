#include "journal/paivakirjaasennus.h"

#include "forms/ikkunaavaajat.h"
#include "journal/PaivakirjanSelaus.h"
#include "journal/alvselaus.h"
#include "journal/flexformi.h"
#include "journal/tallennustilasto.h"
#include "journal/vientisummayhteenveto.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void PäiväkirjaAsenna()
{
    ui::forms().registerForm(PäiväkirjanSelausNimi, [] { return std::make_unique<PäiväkirjanSelaus>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("PäiväkirjanSelaus.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<PäiväkirjanSelaus>().Aloitus(); });
    PäiväkirjanVientikorjaus = {[](PäiväkirjanSelaus& selaus) { selaus.TallennusSallitaanko(); },
                                [](PäiväkirjanSelaus& selaus) { selaus.TalletaVientiRuudusta(); }};

    // The grid windows over saved data, opened from the browse menu.
    ui::forms().registerForm(AlvSelausNimi, [] { return std::make_unique<AlvSelaus>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("AlvSelaus.Aloitus"), [](const QStringList&) { ui::forms().instance<AlvSelaus>().Aloitus(); });
    ui::forms().registerForm(YhteenvetoVientisummistaNimi, [] { return std::make_unique<YhteenvetoVientisummista>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("YhteenvetoVientisummista.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<YhteenvetoVientisummista>().Aloitus(); });
    ui::forms().registerForm(TallennustilastoformNimi, [] { return std::make_unique<Tallennustilastoform>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("Tallennustilastoform.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<Tallennustilastoform>().Aloitus(); });
    // The grouping grid of a selection: the first argument is the selection's SQL text.
    ui::forms().registerForm(FlexFormiNimi, [] { return std::make_unique<FlexFormi>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("FlexFormi.Aloitus"), [](const QStringList& argumentit) {
        Datakontrolli valinta;
        valinta.RecordSource = argumentit.value(0);
        if (valinta.Refresh())
            FlexFormiIkkuna().Aloitus(valinta);
    });
}

}  // namespace zelvo
