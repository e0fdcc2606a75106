/*
 * Makes the windows of the chart of accounts and the general ledger available by name, so that a
 * caller needs only a string and not the window's class. Two registries are filled: one takes
 * factories that build a form object, the other takes openers that receive a list of strings and
 * start the window. A window with a form of its own goes into both, while the others have just an
 * opener. No window is built or opened during the registration, because the lambdas run only when
 * they are called later.
 */
#include "accounts/tiliasennus.h"

#include "accounts/AlvTilienSelaus.h"
#include "accounts/ExcelTiedostokasittely.h"
#include "accounts/TiliForm.h"
#include "accounts/TilikartanMassamuutos.h"
#include "accounts/TilikartanVaihto.h"
#include "accounts/TilimuutosForm.h"
#include "accounts/TilienValinta.h"
#include "accounts/TiliselailuForm.h"
#include "accounts/paakirjaselaus.h"

#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void TilitAsenna()
{
    ui::forms().registerForm(TiliFormNimi, [] { return std::make_unique<TiliForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TiliForm.FormAloitus"), [](const QStringList&) { TiliIkkuna().FormAloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ExcelTiedostokäsittely.Aloitus"),
                            [](const QStringList&) { ExcelTiedostokäsittely::Aloitus(); });
    ui::forms().registerForm(TilikartanMassamuutosNimi, [] { return std::make_unique<TilikartanMassamuutos>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TilikartanMassamuutos.Aloitus"), [](const QStringList&) { TilikartanMassamuutosIkkuna().Aloitus(); });
    ui::forms().registerForm(TilimuutosFormNimi, [] { return std::make_unique<TilimuutosForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TilimuutosForm.Aloitus"), [](const QStringList&) { TilimuutosFormIkkuna().Aloitus(); });
    ui::forms().registerForm(TilienValintaNimi, [] { return std::make_unique<TilienValinta>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TilienValinta.Aloitus"), [](const QStringList&) { TilienValintaIkkuna().Aloitus(); });
    ui::forms().registerForm(TiliselailuFormNimi, [] { return std::make_unique<TiliselailuForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TiliselailuForm.Aloitus"), [](const QStringList&) { TiliselailuIkkuna().Aloitus(); });
    ui::forms().registerForm(AlvTilienSelausNimi, [] { return std::make_unique<AlvTilienSelaus>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("AlvTilienSelaus.Aloitus"), [](const QStringList&) { AlvTilienSelausIkkuna().Aloitus(); });
    // The opener's first argument is passed on as the account; `value(0)` gives an empty string
    // instead of failing when the list is empty.
    IkkunanAvaajaRekisteröi(QStringLiteral("PääkirjaselausTilistä"), [](const QStringList& a) { PääkirjaselausTilistä(a.value(0)); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TilikartanVaihto.Aloitus"), [](const QStringList&) { TilikartanVaihto::Aloitus(); });
    // Takes two arguments in this order; one left out arrives as an empty string.
    IkkunanAvaajaRekisteröi(QStringLiteral("PääkirjanAnalyysiselausAvaa"), [](const QStringList& a) { PääkirjanAnalyysiselausAvaa(a.value(0), a.value(1)); });
}

}  // namespace zelvo
