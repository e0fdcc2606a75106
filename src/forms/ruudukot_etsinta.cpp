#include "forms/ruudukot_etsinta.h"

#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"

#include <algorithm>

namespace zelvo {

namespace {
const QString KuvioMerkit = QStringLiteral("?*[]#");
}

Etsintä::Etsintä(const QString& teksti)
    : teksti_(teksti),
      kuviona_(std::any_of(teksti.begin(), teksti.end(), [](QChar c) { return KuvioMerkit.contains(c); })),
      kuvio_(teksti)
{
}

bool Etsintä::osuu(const QString& arvo) const
{
    const QString isoin = arvo.toUpper();
    return kuviona_ ? kuvio_.matches(isoin) : isoin.contains(teksti_);
}

QString EtsittäväArvo(jet::Recordset& tietue, int kenttä)
{
    QString arvo = KenttäArvo(tietue, kenttä).toString();
    if (arvo.startsWith(QLatin1Char(' ')) && OnNumero(tietue.value(kenttä).value_or(QVariant())))
        arvo.remove(0, 1);
    return arvo;
}

}  // namespace zelvo
