#include "vouchers/tositeasennus.h"

#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/AlkusaldojenSyotto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/Tositepohjat.h"

namespace zelvo {

void TositteetAsenna()
{
    ui::forms().registerForm(AlkusaldojenSyöttöNimi, [] { return std::make_unique<AlkusaldojenSyöttö>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("AlkusaldojenSyöttö.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<AlkusaldojenSyöttö>().Aloitus(); });
    ui::forms().registerForm(SaldoreskontraFormNimi, [] { return std::make_unique<SaldoreskontraForm>(); });
    ui::forms().registerForm(KirjausFormNimi, [] { return std::make_unique<KirjausForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("KirjausForm.KirjausAloita"),
                            [](const QStringList&) { ui::forms().instance<KirjausForm>().KirjausAloita(); });
    ui::forms().registerForm(TositepohjatNimi, [] { return std::make_unique<Tositepohjat>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("Tositepohjat.Aloitus"), [](const QStringList& argumentit) {
        ui::forms().instance<Tositepohjat>().Aloitus(int16_t(argumentit.value(0).toInt()));
    });
}

}  // namespace zelvo
