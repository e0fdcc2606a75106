#include "accounts/alvprosenttimuutos.h"

#include "app/tilihaut.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"

#include <QStringList>

namespace zelvo {

namespace {

QStringList kohdat(const QString& lista)
{
    QStringList tulos;
    for (QString kohta : lista.split(u',')) {
        kohta.remove(u' ');
        if (!kohta.isEmpty())
            tulos << kohta;
    }
    return tulos;
}

}  // namespace

bool AlvProsenttiListassa(const QString& lista, const QString& prosentti)
{
    const QStringList k = kohdat(lista);
    return prosentti.trimmed().isEmpty() ? k.isEmpty() : k.contains(prosentti.trimmed());
}

QString AlvProsenttilistaMuutettu(const QString& lista, const QString& vanha, const QString& uusi, bool poista)
{
    const QString korvaava = poista ? QString() : QString(uusi).remove(u' ');
    QStringList k = kohdat(lista);
    if (vanha.trimmed().isEmpty()) {
        if (k.isEmpty() && !korvaava.isEmpty())
            k << korvaava;
        return k.join(u',');
    }
    QStringList tulos;
    for (const QString& kohta : k) {
        if (kohta != vanha.trimmed())
            tulos << kohta;
        else if (!korvaava.isEmpty())
            tulos << korvaava;
    }
    return tulos.join(u',');
}

std::optional<QList<AlvTilinMuutos>> AlvProsenttiMuutaTileillä(const QList<QString>& tilinumerot, const QString& vanha,
                                                               const QString& uusi, bool poista)
{
    // Every account first, so that a missing one leaves the chart as it was.
    QList<AlvTilinMuutos> muutokset;
    for (const QString& tilinro : tilinumerot) {
        if (TiliOnko(tilinro, 1) == 0) {
            ViestiStop(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löytynyt"));
            return std::nullopt;
        }
        const QString lista = KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString();
        if (!AlvProsenttiListassa(lista, vanha))
            continue;
        muutokset.append({tilinro, KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString(),
                          KenttäLue(TilitNro, QStringLiteral("Alv_koodi")).toInt(), lista,
                          AlvProsenttilistaMuutettu(lista, vanha, uusi, poista)});
    }
    Kirjaustapahtuma tapahtuma;
    for (const AlvTilinMuutos& m : muutokset) {
        if (TiliOnko(m.tilinro, 1) == 0 || !TauluEditoi(TilitNro)) {
            tapahtuma.peru();
            break;
        }
        if (!tapahtuma.tarkista(KenttäTalleta(TilitNro, QStringLiteral("Alv_prosentit"), m.uudet)
                                && TauluTalleta(TilitNro))) {
            TaulupaikanTietue(TilitNro)->cancelUpdate();
            break;
        }
    }
    if (!tapahtuma.vahvista())
        return std::nullopt;
    return muutokset;
}

}  // namespace zelvo
