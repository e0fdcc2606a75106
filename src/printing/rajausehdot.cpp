#include "printing/rajausehdot.h"

#include "core/kuusinumeroiset_pvm.h"
#include "database/taulut_haku.h"
#include "printing/rajausarvot.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

QString RajausarvoVertailuun(size_t k, const QString& arvo)
{
    return RajausTyyppi[k] == RajausPvm ? QStringLiteral("DateValue('") + PvmTekstiksiNollin(arvo) + QStringLiteral("')")
                                        : arvo;
}

QString RajausarvolistaVertailuun(size_t k, const QString& lista)
{
    if (RajausTyyppi[k] != RajausPvm)
        return lista;
    QStringList päivät;
    for (const QString& päivä : lista.split(u',', Qt::SkipEmptyParts))
        päivät << RajausarvoVertailuun(k, päivä);
    return päivät.join(u',');
}

QList<Rajausvertailu> RajausrivinVertailut(size_t k, bool yksiArvo)
{
    const QString& mistä = RajausArvo1[k];
    const QString& mihin = RajausArvo2[k];
    QList<Rajausvertailu> vertailut;
    const bool mistäAnnettu = RajausLippu1[k] == -1 && !mistä.trimmed().isEmpty();
    if (mistäAnnettu) {
        const QString operaattori = yksiArvo || mihin == mistä ? QStringLiteral("=") : QStringLiteral(">=");
        vertailut.append({operaattori, mistä, RajausarvoVertailuun(k, mistä)});
    }
    if (RajausLippu2[k] == -1 && !mihin.trimmed().isEmpty() && !(mistäAnnettu && mihin == mistä))
        vertailut.append({QStringLiteral("<="), mihin, RajausarvoVertailuun(k, mihin)});
    return vertailut;
}

QString RajausrivinLauseke(const QString& kenttä) { return NimiHakasulkuihin(KentänLauseke(kenttä)); }

}  // namespace zelvo
