// The selection dialog's remembered answers: a row the engine left empty starts from the values
// given to the same question last time, and Ok remembers the values of every shown row.

#include "printing/TulRajausform.h"

#include "printing/rajausarvot.h"
#include "printing/rajausmuisti.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

// A box text in the row's query form, as leaving the box stores it.
QString kyselyyn(int k, QString teksti)
{
    teksti = teksti.trimmed();
    if (!RajausArvo3[size_t(k)].isEmpty())
        teksti.replace(u',', u'.');
    return RajausarvoKyselyyn(RajausTyyppi[size_t(k)], teksti).value_or(QString());
}

}  // namespace

void TulRajausform::muistetutVastauksetAseta()
{
    const int16_t edellinen = MuutoksetOhitetaan;
    MuutoksetOhitetaan = -1;
    bool annettu = false;
    for (int k = 0; k < RajausRivejä; ++k) {
        ui::Control* mistä = control(QStringLiteral("TulMista"), k);
        const ui::Control* kysymys = control(QStringLiteral("Kysymysteksti"), k);
        if (!mistä || !kysymys)
            break;
        ui::Control* mihin = control(QStringLiteral("TulMihin"), k);
        const bool mihinNäkyy = mihin && näkyvissä(*mihin);
        if (!näkyvissä(*mistä) || !mistä->Text().isEmpty() || (mihin && !mihin->Text().isEmpty()))
            continue;
        const std::optional<MuistettuRajaus> muistettu = RajausMuistista(kysymys->Caption());
        if (!muistettu)
            continue;
        mistä->setText(muistettu->mistä);
        RajausArvo1[size_t(k)] = kyselyyn(k, muistettu->mistä);
        RajausLippu1[size_t(k)] = -1;
        annettu = annettu || !muistettu->mistä.trimmed().isEmpty();
        if (mihinNäkyy) {
            mihin->setText(muistettu->mihin);
            RajausArvo2[size_t(k)] = kyselyyn(k, muistettu->mihin);
            RajausLippu2[size_t(k)] = -1;
            annettu = annettu || !muistettu->mihin.trimmed().isEmpty();
        }
    }
    MuutoksetOhitetaan = edellinen;
    if (annettu)
        control(QStringLiteral("TyhjennäValinnat"))->setVisible(true);
}

void TulRajausform::vastauksetMuistiin()
{
    for (int k = 0; k < RajausRivejä; ++k) {
        const ui::Control* mistä = control(QStringLiteral("TulMista"), k);
        const ui::Control* kysymys = control(QStringLiteral("Kysymysteksti"), k);
        if (!mistä || !kysymys)
            break;
        if (!näkyvissä(*mistä))
            continue;
        const ui::Control* mihin = control(QStringLiteral("TulMihin"), k);
        const QString mihinTeksti = mihin && näkyvissä(*mihin) ? mihin->Text() : mistä->Text();
        RajausMuistiin(kysymys->Caption(), mistä->Text(), mihinTeksti);
    }
}

}  // namespace zelvo
