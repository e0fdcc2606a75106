/*
 * Checks the fiscal year dates typed in the parameters dialog and gives the first fault with its
 * message and field number, or nothing when they pass. Each text is read by pvm, which reports a
 * missing or impossible date itself; dates are compared only after both have been read. The next
 * year is checked after the current one, because its start is measured from the current end.
 */
#include "parameters/tilikausitarkistus.h"

#include "core/paivamaarat.h"

#include <QDate>

namespace zelvo {

namespace {

QString näytölle(const QDate& pvm)
{
    return pvm.toString(QStringLiteral("d.M.yyyy"));
}

// The date of a field, or the fault of a missing or impossible one.
std::optional<QDate> pvm(const QString& teksti, const QString& nimi, int kenttä, std::optional<TilikaudenEste>& este)
{
    const QString t = teksti.trimmed();
    if (t.isEmpty()) {
        este = TilikaudenEste{nimi + QStringLiteral(" puuttuu"), kenttä};
        return std::nullopt;
    }
    int16_t virhe = 0;
    const QDate luettu = PvmTekstistä(t, &virhe);
    if (virhe != 0 || !luettu.isValid()) {
        este = TilikaudenEste{QStringLiteral("Virheellinen ") + nimi.toLower() + QStringLiteral(": ") + t, kenttä};
        return std::nullopt;
    }
    return luettu;
}

}  // namespace

std::optional<TilikaudenEste> TilikausiTarkasta(const Tilikausikentät& k)
{
    // pvm fills this whenever it returns no date, so each return of este below carries a fault.
    std::optional<TilikaudenEste> este;
    const std::optional<QDate> alku = pvm(k.alku, QStringLiteral("Tilikauden avauspvm"), 7, este);
    if (!alku)
        return este;
    const std::optional<QDate> loppu = pvm(k.loppu, QStringLiteral("Tilikauden päättymispvm"), 8, este);
    if (!loppu)
        return este;
    // Equal dates pass: a fiscal year of one day is accepted.
    if (*loppu < *alku)
        return TilikaudenEste{QStringLiteral("Tilikauden päättymispvm ") + näytölle(*loppu)
                                  + QStringLiteral(" on ennen avauspvm:ää ") + näytölle(*alku),
                              8};
    // The next year may be left out only when it is not required and both its fields are blank. If
    // just the start is given, the check goes on and reports field 32 as missing.
    if (!k.seuraavaSallittu && k.seuraavaAlku.trimmed().isEmpty() && k.seuraavaLoppu.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<QDate> seuraavaAlku = pvm(k.seuraavaAlku, QStringLiteral("Seuraavan tilikauden avauspvm"), 31, este);
    if (!seuraavaAlku)
        return este;
    const std::optional<QDate> seuraavaLoppu = pvm(k.seuraavaLoppu, QStringLiteral("Seuraavan tilikauden päättymispvm"), 32, este);
    if (!seuraavaLoppu)
        return este;
    // Both a gap and an overlap are refused. An end on 31.12.2023 requires the start 1.1.2024.
    if (*seuraavaAlku != loppu->addDays(1))
        return TilikaudenEste{QStringLiteral("Seuraava tilikausi alkaa tilikauden päättymistä seuraavana päivänä ")
                                  + näytölle(loppu->addDays(1)),
                              31};
    if (*seuraavaLoppu < *seuraavaAlku)
        return TilikaudenEste{QStringLiteral("Seuraavan tilikauden päättymispvm ") + näytölle(*seuraavaLoppu)
                                  + QStringLiteral(" on ennen avauspvm:ää ") + näytölle(*seuraavaAlku),
                              32};
    return std::nullopt;
}

}  // namespace zelvo
