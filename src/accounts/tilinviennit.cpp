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
    // The sums are of this year's entries (an entry without a year kind is this year's), as the
    // year balance holds them; next year's entries count only as entries.
    auto summat = Tietokanta->openRecordset(
        QStringLiteral("Select Sum(Vienti_mk) as Mk, Sum(Vienti_euro) as Euro from Vienti where Tilinro=") + lainattu
            + QStringLiteral(" and (Viennin_tyyppi=0 or Viennin_tyyppi is null)"),
        jet::RecordsetType::Dynaset);
    auto määrä = Tietokanta->openRecordset(QStringLiteral("Select Count(*) as Lkm from Vienti where Tilinro=") + lainattu,
                                           jet::RecordsetType::Dynaset);
    if (!summat || !summat->hasCurrentRecord() || !määrä || !määrä->hasCurrentRecord())
        return tulos;
    // Sums of money come as the engine's exact amounts: read through their plain number form.
    tulos.mk = KenttäArvo(summat->value(QStringLiteral("Mk")).value_or(QVariant())).toDouble();
    tulos.euro = KenttäArvo(summat->value(QStringLiteral("Euro")).value_or(QVariant())).toDouble();
    tulos.onVientejä = määrä->value(QStringLiteral("Lkm")).value_or(QVariant()).toLongLong() > 0;
    return tulos;
}

}  // namespace zelvo
