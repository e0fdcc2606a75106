#include "transfers/mvqtilit.h"

#include "core/luvut.h"

#include <QStringList>
#include <algorithm>

namespace zelvo {

int MvqTilikartanTyyppi(int vanhaTyyppi)
{
    switch (vanhaTyyppi) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 9;
    }
}

QString TilikartanTyypinNimi(int tyyppi)
{
    static const QStringList nimet{QStringLiteral("Yritys (oy,ky tms.)"), QStringLiteral("Yhdistys"),
                                   QStringLiteral("Kiinteistöyhtiö")};
    return nimet.value(tyyppi);
}

MvqTilitLuettu MvqTilitLue(const QString& kansio, const VanhatAsetukset& asetukset)
{
    MvqTilitLuettu luettu;
    auto lisää = [&luettu](const MvqTili& tili) {
        if (luettu.tilit.size() >= MvqTilejäEnintään) {
            luettu.liikaa = true;
            return false;
        }
        luettu.tilit << tili;
        return true;
    };
    const QByteArray tilit = VanhaTiedostoLue(VanhaTiedosto(kansio, QStringLiteral("Tilit.kp")));
    QList<VanhaTili> vanhat;
    for (int i = 1; i <= asetukset.tilejä; ++i) {
        const VanhaTili t = VanhaTiliLue(tilit, i, asetukset);
        vanhat << t;
        MvqTili tili{t.tilinro, t.nimi, t.tyyppi == -1, Pyöristä(t.vuosisaldo.value_or(0)),
                     Pyöristä(t.edellinenVuosi.value_or(0))};
        if ((tili.edellinenVuosi != 0 || (tili.kirjaustili && tili.vuosisaldo != 0)) && !lisää(tili))
            return luettu;
    }
    Päivätiedosto päivä;
    if (päivä.avaa(VanhaTiedosto(kansio, QStringLiteral("Paiva.kp")), asetukset.vientiTietueenPituus)) {
        for (qint64 n = 1; n <= päivä.tietueita(); ++n) {
            const VanhaVienti v = VanhaVientiLue(päivä.tietue(n), asetukset);
            if (v.tositenumero < 1)
                continue;
            auto on = [&](const MvqTili& t) { return t.tilinro == v.tilinro; };
            if (std::any_of(luettu.tilit.begin(), luettu.tilit.end(), on))
                continue;
            auto vanha = std::find_if(vanhat.begin(), vanhat.end(), [&](const VanhaTili& t) { return t.tilinro == v.tilinro; });
            if (!lisää(MvqTili{v.tilinro, vanha != vanhat.end() ? vanha->nimi : QString(), true, 0, 0}))
                return luettu;
        }
    }
    std::stable_sort(luettu.tilit.begin(), luettu.tilit.end(),
                     [](const MvqTili& a, const MvqTili& b) { return a.tilinro < b.tilinro; });
    return luettu;
}

}  // namespace zelvo
