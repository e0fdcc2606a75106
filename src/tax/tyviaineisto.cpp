#include "tax/tyviaineisto.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// The amount in whole cents: floor(amount × 100 + 0.5).
int64_t sentit(Currency summa)
{
    constexpr int64_t Sentti = Currency::Scale / 100;
    const int64_t yksiköt = summa.units() + Sentti / 2;
    return yksiköt >= 0 ? yksiköt / Sentti : -((-yksiköt + Sentti - 1) / Sentti);
}

const QString JaksonKirjaimet = QStringLiteral("KQV");

QString jaksoKirjaimena(int jakso) { return QString(JaksonKirjaimet[qBound(0, jakso, 2)]); }

Currency kenttä(const std::map<int, Currency>& kentät, int koodi)
{
    const auto arvo = kentät.find(koodi);
    return arvo == kentät.end() ? Currency() : arvo->second;
}

QString koodina(int koodi) { return QStringLiteral("%1").arg(koodi, 3, 10, QLatin1Char('0')); }

void eiToimintaaLisää(Tyviaineisto& aineisto, const std::array<QString, 4>& merkinnät)
{
    for (int i = 0; i < 4; ++i) {
        if (!merkinnät[size_t(i)].isEmpty())
            aineisto.rivi(koodina(54 + i), merkinnät[size_t(i)]);
    }
}

}  // namespace

QDateTime TyviaineistonTekohetki()
{
    const int sekunnit = int(ui::uiServices().secondsOfDay());
    return QDateTime(QDate::currentDate(), QTime(0, 0).addSecs(sekunnit));
}

const QString Tyviaineisto::Ohjelma = QStringLiteral("ZelvoKp");

QString TyviSentteinä(Currency summa) { return QString::number(sentit(summa)); }

QString TyviEuroina(Currency summa)
{
    const int64_t s = sentit(summa);
    const int64_t itseisarvo = s < 0 ? -s : s;
    return (s < 0 ? QStringLiteral("-") : QString()) + QString::number(itseisarvo / 100) + u','
           + QStringLiteral("%1").arg(itseisarvo % 100, 2, 10, QLatin1Char('0'));
}

void Tyviaineisto::tietueAloita(const QString& tunniste, const QString& ytunnus, const QDateTime& tehty)
{
    rivi(QStringLiteral("000"), tunniste);
    if (tehty.isValid()) {
        rivi(QStringLiteral("198"), tehty.toString(QStringLiteral("ddMMyyyyHHmmss")));
        rivi(QStringLiteral("048"), Ohjelma);
    }
    rivi(QStringLiteral("010"), ytunnus);
}

QString Tyviaineisto::teksti(bool loppurivinvaihdolla) const
{
    const QString erotin = QStringLiteral("\r\n");
    return rivit_.join(erotin) + (loppurivinvaihdolla && !rivit_.isEmpty() ? erotin : QString());
}

void VsralvkkLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QString& kuukausiVuosi,
                   const std::map<int, Currency>& kentät)
{
    aineisto.tietueAloita(QStringLiteral("VSRALVKK"), ytunnus);
    aineisto.rivi(QStringLiteral("098"), QStringLiteral("1"));
    aineisto.rivi(QStringLiteral("052"), kuukausiVuosi);
    for (int koodi : {201, 202, 203, 205, 206, 207, 208, 209, 210, 211})
        aineisto.rivi(koodina(koodi), TyviSentteinä(kenttä(kentät, koodi)));
    aineisto.tietueLopeta();
}

void VsralvkvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const Alvilmoitustiedot& tiedot)
{
    const auto summa = [&](int koodi) { aineisto.rivi(koodina(koodi), TyviEuroina(kenttä(tiedot.kentät, koodi))); };
    const auto eiNolla = [&](int koodi) {
        if (kenttä(tiedot.kentät, koodi) != Currency())
            summa(koodi);
    };
    aineisto.tietueAloita(QStringLiteral("VSRALVKV"), ytunnus, tehty);
    aineisto.rivi(QStringLiteral("050"), jaksoKirjaimena(tiedot.jakso));
    if (tiedot.jakso != 2)
        aineisto.rivi(QStringLiteral("052"), QString::number(tiedot.kausi));
    aineisto.rivi(QStringLiteral("053"), QString::number(tiedot.vuosi));
    if (!tiedot.puhelin.isEmpty())
        aineisto.rivi(QStringLiteral("042"), tiedot.puhelin);
    for (int koodi : {301, 302, 303})
        summa(koodi);
    for (int koodi : {305, 306, 318})
        eiNolla(koodi);
    summa(307);
    summa(308);
    for (int koodi : {309, 311, 312, 313, 314, 319, 320})
        eiNolla(koodi);
    if (kenttä(tiedot.kentät, 317) != Currency()) {
        for (int koodi : {315, 316, 317})
            summa(koodi);
    }
    eiToimintaaLisää(aineisto, tiedot.eiToimintaa);
    aineisto.tietueLopeta();
}

void VsrtaskvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const Työnantajatiedot& tiedot)
{
    aineisto.tietueAloita(QStringLiteral("VSRTASKV"), ytunnus, tehty);
    aineisto.rivi(QStringLiteral("011"), QStringLiteral("5"));
    aineisto.rivi(QStringLiteral("050"), jaksoKirjaimena(qBound(0, tiedot.jakso, 1)));
    aineisto.rivi(QStringLiteral("052"), QString::number(tiedot.kausi));
    aineisto.rivi(QStringLiteral("053"), QString::number(tiedot.vuosi));
    for (int koodi : {601, 602, 605, 606, 609, 610}) {
        const Currency summa = kenttä(tiedot.kentät, koodi);
        if (summa != Currency())
            aineisto.rivi(koodina(koodi), TyviEuroina(summa));
    }
    eiToimintaaLisää(aineisto, tiedot.eiToimintaa);
    aineisto.tietueLopeta();
}

void VsrmuukvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const QList<Muuvero>& rivit)
{
    // The count stands before the rows: the rows are gathered apart first.
    Tyviaineisto verot;
    int ilmoitetut = 0;
    for (const Muuvero& r : rivit) {
        if (LukuAlusta(r.verontunnus) <= 0)
            continue;
        verot.rivi(QStringLiteral("060"), r.verontunnus);
        verot.rivi(QStringLiteral("050"), LukuAlusta(r.ilmoitusjakso) > 0 ? QStringLiteral("Q") : QStringLiteral("K"));
        verot.rivi(QStringLiteral("052"), QString::number(qint64(LukuAlusta(r.kohdekausi))));
        verot.rivi(QStringLiteral("053"), r.vuosi);
        verot.rivi(QStringLiteral("061"), TyviEuroina(Currency::fromDouble(LukuTekstistä(r.maksettavaVero)).value_or(Currency())));
        verot.rivi(QStringLiteral("009"), QString::number(++ilmoitetut));
    }
    aineisto.tietueAloita(QStringLiteral("VSRMUUKV"), ytunnus, tehty);
    aineisto.rivi(QStringLiteral("001"), QString::number(ilmoitetut));
    aineisto.liitä(verot);
    aineisto.tietueLopeta();
}

bool TyviaineistoTallenna(const QString& teksti, const QString& tiedosto)
{
    if (FileTalletaMerkkijonoTiedostoon(teksti, tiedosto) != 0) {
        ViestiStop(QStringLiteral("Virhe TYVI-tiedoston tallennuksessa tiedostoon: '") + tiedosto + u'\'');
        return false;
    }
    TallennettuTiedostoNimi = tiedosto;
    return true;
}

bool TallennettuTiedostoAvaa()
{
    return !TallennettuTiedostoNimi.isEmpty() && ui::uiServices().openWithDefaultApplication(TallennettuTiedostoNimi);
}

}  // namespace zelvo
