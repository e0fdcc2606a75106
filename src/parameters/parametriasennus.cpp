/*
 * Registers the windows of the parameters area: two forms under their names with a factory, and
 * four openers under text keys that other code can call with a list of strings. Nothing is built
 * here; each lambda runs only when its form or opener is asked for, so this must run before the
 * first such request.
 */
#include "parameters/parametriasennus.h"

#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet.h"
#include "parameters/ParamForm.h"
#include "parameters/RyhmaForm.h"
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
    // Nothing in the program opens the group table window; its opener takes the slot number and the
    // extra parameter text.
    IkkunanAvaajaRekisteröi(QStringLiteral("RyhmäForm.RyhmienYlläpito"), [](const QStringList& argumentit) {
        // A missing argument reads as an empty string, so an empty list gives slot 0 and an empty
        // text.
        int16_t paikka = int16_t(argumentit.value(0).toInt());
        RyhmäForm::RyhmienYlläpito(paikka, argumentit.value(1));
    });
    IkkunanAvaajaRekisteröi(RyhmänimienYlläpidonAvaaja, [](const QStringList&) { RyhmänimienYlläpitoFormAvaa(); });
}

}  // namespace zelvo
