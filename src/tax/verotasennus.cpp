/*
 * Connects the tax reports and their windows to the names by which the rest of the program asks
 * for them. Installing runs no report and opens no window: it stores functions, which are called
 * when a request or a window opening with that name arrives. The registered texts must therefore
 * match the callers' texts.
 */
#include "tax/verot.h"

#include "tax/KausiveroilmoitusForm.h"
#include "tax/ParametritVerolomake.h"
#include "tax/kausiveroilmoitus.h"
#include "tax/verolomakkeet2010.h"
#include "tax/verolomaketulostus.h"

#include "session/sovellustoiminto.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void VerotAsenna()
{
    // The argument list is left unused here, as the report reads what it needs from the request.
    PyyntörutiiniRekisteröi(QStringLiteral("ArvonlisäverolaskelmaTulosta"),
                            [](QString& pyyntö, const QStringList&) { ArvonlisäverolaskelmaTulosta(pyyntö); });
    PyyntörutiiniRekisteröi(QStringLiteral("KausiveroilmoitusTulosta"),
                            [](QString& pyyntö, const QStringList&) { KausiveroilmoitusTulosta(pyyntö); });
    // The first argument is the run's tila. A missing or non-numeric one becomes 0, which is a
    // print run, since only 9 means filing.
    PyyntörutiiniRekisteröi(QStringLiteral("Verolomakkeet2011Tulosta"), [](QString& pyyntö, const QStringList& argumentit) {
        Verolomakkeet2011Tulosta(int16_t(argumentit.value(0).toInt()), pyyntö);
    });
    // The argument is read as for 2011; the year is fixed by the name alone.
    PyyntörutiiniRekisteröi(QStringLiteral("Verolomakkeet2010Tulosta"), [](QString& pyyntö, const QStringList& argumentit) {
        Verolomakkeet2010Tulosta(int16_t(argumentit.value(0).toInt()), pyyntö);
    });
    // The factory makes the window when it is first needed.
    ui::forms().registerForm(KausiveroilmoitusFormNimi, [] { return std::make_unique<KausiveroilmoitusForm>(); });
    // The opener gets its window through the form registry, so the form and its opener are
    // registered as a pair. Opening goes through Aloitus and takes no arguments.
    IkkunanAvaajaRekisteröi(QStringLiteral("Kausiveroilmoitus.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<KausiveroilmoitusForm>().Aloitus(); });
    // The tax-form parameter window of 2011.
    ui::forms().registerForm(ParametritVerolomake2011Nimi, [] { return std::make_unique<ParametritVerolomake2011>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ParametritVerolomake2011.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<ParametritVerolomake2011>().Aloitus(); });
    // The tax-form parameter window of 2010.
    ui::forms().registerForm(ParametritVerolomake2010Nimi, [] { return std::make_unique<ParametritVerolomake2010>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("ParametritVerolomake2010.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<ParametritVerolomake2010>().Aloitus(); });
    // The tax-form parameter window of 2009, opened by its name only.
    ui::forms().registerForm(ParametritVerolomake2009Nimi, [] { return std::make_unique<ParametritVerolomake2009>(); });
    // This year has a window but no print procedure among those registered here.
    IkkunanAvaajaRekisteröi(QStringLiteral("ParametritVerolomake2009.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<ParametritVerolomake2009>().Aloitus(); });
}

}  // namespace zelvo
