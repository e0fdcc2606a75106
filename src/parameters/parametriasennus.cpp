#include "parameters/parametriasennus.h"

#include "forms/ikkunaavaajat.h"
#include "parameters/ParamForm.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void ParametritAsenna()
{
    ui::forms().registerForm(ParamFormNimi, [] { return std::make_unique<ParamForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ParamForm.FormAloitus"), [](const QStringList&) { ParamIkkuna().FormAloitus(); });
}

}  // namespace zelvo
