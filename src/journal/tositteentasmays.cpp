#include "journal/tositteentasmays.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QVariantList>

namespace zelvo {

bool TositteenErotusKerro(ui::Form* ikkuna, qint64 tosite, const QString& numero)
{
    auto rivi = Tietokanta->openRecordset(
        QStringLiteral("Select sum(Vienti_mk), sum(Vienti_euro) from Vienti where Tositteen_yksilöinti=?"), QVariantList{tosite});
    if (!rivi || !rivi->hasCurrentRecord())
        return false;
    const auto raha = [&](int i) { return Currency::fromText(KenttäArvo(*rivi, i).toString().trimmed()).value_or(Currency()); };
    const Currency mk = raha(0);
    const Currency euro = raha(1);
    if (mk == Currency() && euro == Currency())
        return false;
    const QString teksti = QStringLiteral("Tosite ") + numero + QStringLiteral(" ei täsmää: erotus ")
                           + SummaTekstiksi(euro.toDouble()).trimmed() + QStringLiteral(" euroa, ")
                           + SummaTekstiksi(mk.toDouble()).trimmed() + QStringLiteral(" mk");
    ViestiHuutomerkki(teksti);
    if (ikkuna)
        HuomautusNäytä(ikkuna, teksti);
    return true;
}

}  // namespace zelvo
