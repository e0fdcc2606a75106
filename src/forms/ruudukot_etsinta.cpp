#include "forms/ruudukot_etsinta.h"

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

}  // namespace zelvo
