#include "reports/raportit.h"

#include "session/sovellustoiminto.h"
#include "core/luvut_perusmuoto.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "reports/KpTulRajausForm.h"
#include "reports/RaporttiSelausForm.h"
#include "reports/TulostusmaaritysForm.h"
#include "reports/katevertailu.h"
#include "reports/omalaskelma.h"
#include "reports/taseerittelyt.h"
#include "reports/tasekirja.h"
#include "reports/tilinpaatoslaskelma.h"
#include "reports/tilinpaatosruudukko.h"
#include "reports/tulostusrajaussuoritus.h"
#include "reports/tunnusluvut.h"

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
    // The financial statements book ends the job the list engine started for it.
    rekisteröi(QStringLiteral("TasekirjaTulosta"), TasekirjaTulosta);
    // The statements: the kind of statement and the way of handing it over follow the request.
    PyyntörutiiniRekisteröi(QStringLiteral("TuloslaskelmaTaseTulosta"), [](QString& pyyntö, const QStringList& argumentit) {
        const auto laji = int16_t(LukuAlusta(argumentit.value(0)));
        const auto palautustapa = int16_t(LukuAlusta(argumentit.value(1)));
        // Kind 3 is an own statement definition.
        if (laji == 3)
            OmaLaskelmaTulosta(pyyntö, palautustapa);
        else
            TuloslaskelmaTaseTulosta(pyyntö, laji, palautustapa);
    });
    rekisteröi(QStringLiteral("TaseErittelytTulosta"), TaseErittelytTulosta);
    rekisteröi(QStringLiteral("TunnusluvutTulosta"), TunnusluvutTulosta);
    // The first entry of the graphic prints menu.
    IkkunanAvaajaRekisteröi(QStringLiteral("GraafinenKatevertailuTulosta"),
                            [](const QStringList&) { GraafinenKatevertailuTulosta(); });
    // The editor of the own statement definitions.
    ui::forms().registerForm(TulostusmääritysFormNimi, [] { return std::make_unique<TulostusmääritysForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("TulostusmääritysForm.Aloitus"),
                            [](const QStringList&) { TulostusmääritysIkkuna().Aloitus(); });
    // The user reports kept in the parameter record.
    ui::forms().registerForm(RaporttiSelausFormNimi, [] { return std::make_unique<RaporttiSelausForm>(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("RaporttiSelausForm.Aloitus"), [](const QStringList&) { RaporttiSelausIkkuna().Aloitus(); });
    ui::forms().registerForm(VsFlexTaulukkotulostusNimi, [] { return std::make_unique<VsFlexTaulukkotulostus>(); });
}

}  // namespace zelvo
