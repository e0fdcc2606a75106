#include "reports/raportit.h"

#include "app/sovellustoiminto.h"
#include "core/luvut_perusmuoto.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "reports/KpTulRajausForm.h"
#include "reports/tulostusrajaussuoritus.h"

namespace zelvo {

void RaportitAsenna()
{
    const auto rekisteröi = [](const QString& nimi, void (*tulosta)(QString&)) {
        PyyntörutiiniRekisteröi(nimi, [tulosta](QString& pyyntö, const QStringList&) { tulosta(pyyntö); });
    };
    rekisteröi(QStringLiteral("TililuetteloTulosta"), TililuetteloTulosta);
    rekisteröi(QStringLiteral("VerokoodittomatTilitTulosta"), VerokoodittomatTilitTulosta);
    rekisteröi(QStringLiteral("VerolomakekooditTulosta"), VerolomakekooditTulosta);
    rekisteröi(QStringLiteral("SaldoreskontraTulosta"), SaldoreskontraTulosta);
    rekisteröi(QStringLiteral("SaldoreskontraLaskuittainTulosta"), SaldoreskontraLaskuittainTulosta);
    rekisteröi(QStringLiteral("PäiväkirjaTulosta"), PäiväkirjaTulosta);
    rekisteröi(QStringLiteral("PääkirjaTulosta"), PääkirjaTulosta);
    // The popups of the voucher entry window and the journal browser: the voucher and the entry.
    IkkunanAvaajaRekisteröi(QStringLiteral("MuistiotositeTulosta"), [](const QStringList& argumentit) {
        MuistiotositeTulosta(qint64(LukuAlusta(argumentit.value(0))), qint64(LukuAlusta(argumentit.value(1))));
    });
    ui::forms().registerForm(KpTulRajausFormNimi, [] { return std::make_unique<KpTulRajausForm>(); });
    rekisteröi(QStringLiteral("TulostusrajausSuorita"), TulostusrajausSuorita);
}

}  // namespace zelvo
