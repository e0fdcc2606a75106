#include "printing/rajausehdot.h"

#include "core/kuusinumeroiset_pvm.h"
#include "database/taulut_haku.h"
#include "printing/rajausarvot.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

QList<Rajausvertailu> RajausrivinVertailut(size_t k, bool yksiArvo)
{
    const QString& mistä = RajausArvo1[k];
    const QString& mihin = RajausArvo2[k];
    const auto kyselyyn = [&](const QString& arvo) {
        return RajausTyyppi[k] == RajausPvm
                   ? QStringLiteral("DateValue('") + PvmTekstiksiNollin(arvo) + QStringLiteral("')")
                   : arvo;
    };
    QList<Rajausvertailu> vertailut;
    const bool mistäAnnettu = RajausLippu1[k] == -1 && !mistä.trimmed().isEmpty();
    if (mistäAnnettu) {
        const QString operaattori = yksiArvo || mihin == mistä ? QStringLiteral("=") : QStringLiteral(">=");
        vertailut.append({operaattori, mistä, kyselyyn(mistä)});
    }
    if (RajausLippu2[k] == -1 && !mihin.trimmed().isEmpty() && !(mistäAnnettu && mihin == mistä))
        vertailut.append({QStringLiteral("<="), mihin, kyselyyn(mihin)});
    return vertailut;
}

QString RajausrivinLauseke(const QString& kenttä) { return NimiHakasulkuihin(KentänLauseke(kenttä)); }

}  // namespace zelvo
