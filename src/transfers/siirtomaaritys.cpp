#include "transfers/siirtomaaritys.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zelvo {

QString MääritystiedostonNimi(int tilikartanTyyppi)
{
    static const QStringList sanat{QStringLiteral("Oy"), QStringLiteral("Yhdistys"), QStringLiteral("Kiinteistöyhtiö")};
    return QStringLiteral("Siirtomääritys_") + sanat.value(tilikartanTyyppi) + QStringLiteral(".mvq");
}

QList<Tilipari> SiirtomääritysJäsennä(const QString& teksti)
{
    QList<Tilipari> parit;
    for (const QString& rivi : teksti.split(QStringLiteral("\r\n"))) {
        const qsizetype pilkku = rivi.indexOf(u',');
        const double vanha = std::trunc(LukuAlusta(pilkku < 0 ? rivi : rivi.left(pilkku)));
        const double uusi = pilkku < 0 ? 0 : LukuAlusta(rivi.mid(pilkku + 1));
        if (vanha != 0 && uusi != 0)
            parit << Tilipari{vanha, uusi};
    }
    return parit;
}

QString SiirtomääritysTeksti(QList<Tilipari> parit, const QList<Tilipari>& ruudukosta)
{
    for (const Tilipari& pari : ruudukosta) {
        if (pari.first == 0 || pari.second == 0)
            continue;
        auto sama = std::find_if(parit.begin(), parit.end(), [&](const Tilipari& p) { return p.first == pari.first; });
        if (sama != parit.end())
            sama->second = pari.second;
        else
            parit << pari;
    }
    std::stable_sort(parit.begin(), parit.end(), [](const Tilipari& a, const Tilipari& b) { return a.first < b.first; });
    QString teksti;
    for (const Tilipari& pari : parit)
        teksti += LukuTekstinä(pari.first).trimmed() + u',' + LukuTekstinä(pari.second).trimmed() + QStringLiteral("\r\n");
    return teksti;
}

}  // namespace zelvo
