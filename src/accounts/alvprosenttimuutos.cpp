#include "accounts/alvprosenttimuutos.h"

#include "session/tilihaut.h"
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
                                                               const QString& uusi, bool poista,
                                                               const std::function<void(int, int)>& edistyminen)
{
    Kirjaustapahtuma tapahtuma;
    QList<AlvTilinMuutos> muutokset;
    for (int i = 0; i < tilinumerot.size(); ++i) {
        const QString& tilinro = tilinumerot[i];
        if (TiliOnko(tilinro, 1) == 0) {
            tapahtuma.peru();  // the accounts changed so far go back as they were
            ViestiStop(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löytynyt"));
            return std::nullopt;
        }
        const QString lista = KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString();
        if (AlvProsenttiListassa(lista, vanha)) {
            AlvTilinMuutos muutos{tilinro, KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString(),
                                  KenttäLue(TilitNro, QStringLiteral("Alv_koodi")).toInt(), lista,
                                  AlvProsenttilistaMuutettu(lista, vanha, uusi, poista)};
            if (!TauluEditoi(TilitNro)) {
                tapahtuma.peru();
                break;
            }
            if (!tapahtuma.tarkista(KenttäTalleta(TilitNro, QStringLiteral("Alv_prosentit"), muutos.uudet)
                                    && TauluTalleta(TilitNro))) {
                TaulupaikanTietue(TilitNro)->cancelUpdate();
                break;
            }
            muutokset.append(muutos);
        }
        if (edistyminen)
            edistyminen(i + 1, int(tilinumerot.size()));
    }
    if (!tapahtuma.vahvista())
        return std::nullopt;
    return muutokset;
}

}  // namespace zelvo
