#include "accounts/tiliasennus.h"

#include "accounts/ExcelTiedostokasittely.h"
#include "accounts/TiliForm.h"

#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void TilitAsenna()
{
    ui::forms().registerForm(TiliFormNimi, [] { return std::make_unique<TiliForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TiliForm.FormAloitus"), [](const QStringList&) { TiliIkkuna().FormAloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ExcelTiedostokäsittely.Aloitus"),
                            [](const QStringList&) { ExcelTiedostokäsittely::Aloitus(); });
}

}  // namespace zelvo
