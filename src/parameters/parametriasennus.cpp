#include "parameters/parametriasennus.h"

#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet.h"
#include "parameters/ParamForm.h"
#include "parameters/RyhmanimienYllapitoForm.h"
#include "parameters/VertailukaudetFormi.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void ParametritAsenna()
{
    ui::forms().registerForm(ParamFormNimi, [] { return std::make_unique<ParamForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ParamForm.FormAloitus"), [](const QStringList&) { ParamIkkuna().FormAloitus(); });
    ui::forms().registerForm(VertailukaudetFormiNimi, [] { return std::make_unique<VertailukaudetFormi>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("VertailukaudetFormi.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<VertailukaudetFormi>().Aloitus(); });
    IkkunanAvaajaRekisteröi(RyhmänimienYlläpidonAvaaja, [](const QStringList&) { RyhmänimienYlläpitoFormAvaa(); });
}

}  // namespace zelvo
