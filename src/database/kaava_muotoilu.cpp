// A formula's result written by a format mask: a date mask when it holds "dd", else a number mask.

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/paivamaarat_kuvio.h"
#include "database/kaava_laskenta.h"

namespace zelvo::kaava {

QString MaskillaMuotoiltu(const QString& arvo, const QString& maski)
{
    if (maski.contains(QStringLiteral("dd"), Qt::CaseInsensitive)) {
        const QDate pvm = PvmPaikallisesti(arvo);
        return pvm.isValid() ? PvmKuviolla(pvm, maski) : arvo;
    }
    return MaskillaMuotoiltu(LukuTyypille(arvo, 0), maski);
}

QString MaskillaMuotoiltu(double arvo, const QString& maski)
{
    return LukuKuviolla(arvo, maski);
}

}  // namespace zelvo::kaava
