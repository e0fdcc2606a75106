#include "accounts/tilinviennit.h"

#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

TilinViennit TilinViennitLaske(const QString& tilinro)
{
    TilinViennit tulos;
    if (!Tietokanta)
        return tulos;
    const QString lainattu = u'\'' + QString(tilinro).replace(u'\'', QStringLiteral("''")) + u'\'';
    auto summat = Tietokanta->openRecordset(
        QStringLiteral("Select Sum(Vienti_mk) as Mk, Sum(Vienti_euro) as Euro, Count(*) as Lkm from Vienti "
                       "where Tilinro=")
            + lainattu,
        jet::RecordsetType::Dynaset);
    if (!summat || !summat->hasCurrentRecord())
        return tulos;
    // Sums of money come as the engine's exact amounts: read through their plain number form.
    tulos.mk = KenttäArvo(summat->value(QStringLiteral("Mk")).value_or(QVariant())).toDouble();
    tulos.euro = KenttäArvo(summat->value(QStringLiteral("Euro")).value_or(QVariant())).toDouble();
    tulos.onVientejä = summat->value(QStringLiteral("Lkm")).value_or(QVariant()).toLongLong() > 0;
    return tulos;
}

}  // namespace zelvo
