#include "journal/tositteentasmays.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QStringList>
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
    // Only the currencies the company keeps its books in are told; a mark difference of a
    // euro-only company is no difference of its books.
    const auto käytössä = [](const char* kenttä) {
        return LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf8(kenttä)).toString()) != 0;
    };
    const bool markat = käytössä("Mk_käytössä");
    QStringList erotukset;
    if ((käytössä("Euro_käytössä") || !markat) && euro != Currency())
        erotukset << SummaTekstiksi(euro.toDouble()).trimmed() + QStringLiteral(" euroa");
    if (markat && mk != Currency())
        erotukset << SummaTekstiksi(mk.toDouble()).trimmed() + QStringLiteral(" mk");
    if (erotukset.isEmpty())
        return false;
    const QString teksti = QStringLiteral("Tosite ") + numero + QStringLiteral(" ei täsmää: erotus ")
                           + erotukset.join(QStringLiteral(", "));
    ViestiHuutomerkki(teksti);
    if (ikkuna)
        HuomautusNäytä(ikkuna, teksti);
    return true;
}

}  // namespace zelvo
