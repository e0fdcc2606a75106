/*
 * Builds the Finnish texts that describe an invoice entry of Vienti: its amount, paid and open
 * sums, and either the payments made on it or the invoice's own voucher details. Both public
 * functions fetch the entry by its Yksilöinti, take the mark or euro columns through one Valuutta
 * and fill a Reskontrakuvaus from the row. The small helpers give an empty value or a zero sum
 * where a field can't be read, so the texts are put together without a check per field.
 */
#include "journal/reskontrakuvaus.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/tietokanta.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositerahat.h"

namespace zelvo {

namespace {

// Chooses both amount columns and the unit text from one flag, so a sum can't be read from a mark
// column and shown as euros.
struct Valuutta {
    explicit Valuutta(bool euroina)
        : summa(euroina ? QStringLiteral("Vienti_euro") : QStringLiteral("Vienti_mk")),
          suoritettu(euroina ? QStringLiteral("Saldoreskontra_suoritettu_euro") : QStringLiteral("Saldoreskontra_suoritettu_mk")),
          yksikkö(euroina ? QStringLiteral(" euro") : QStringLiteral(" mk"))
    {
    }
    QString summa;
    QString suoritettu;
    QString yksikkö;
};

QVariant Arvo(jet::Recordset& rivi, const QString& kenttä)
{
    return rivi.value(kenttä).value_or(QVariant());
}

// A number that Currency::fromDouble refuses counts as zero.
Currency Raha(jet::Recordset& rivi, const QString& kenttä)
{
    return Currency::fromDouble(grid::gridNumber(Arvo(rivi, kenttä))).value_or(Currency());
}

QString Rahana(Currency arvo, const QString& yksikkö)
{
    return RahaTekstiksi(arvo.toDouble()).trimmed() + yksikkö;
}

// A null result stands for no open database as well as for no such entry. A caller that gets a row
// can therefore use Tietokanta again without testing it.
std::unique_ptr<jet::Recordset> Vienti(qint64 yksilöinti)
{
    if (!Tietokanta)
        return nullptr;
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select * from Vienti where Yksilöinti=?"), QVariantList{yksilöinti});
    if (!rivi || !rivi->hasCurrentRecord())
        return nullptr;
    return rivi;
}

}  // namespace

std::optional<Reskontrakuvaus> LaskunSuorituksetKuvaa(qint64 laskunYksilöinti, bool euroina)
{
    const std::unique_ptr<jet::Recordset> lasku = Vienti(laskunYksilöinti);
    if (!lasku)
        return std::nullopt;
    const Valuutta v(euroina);
    const Currency summa = Raha(*lasku, v.summa);
    const Currency suoritettu = Raha(*lasku, v.suoritettu);
    Reskontrakuvaus kuvaus;
    kuvaus.asnro = Arvo(*lasku, QStringLiteral("Saldoreskontra_asnro")).toString();
    // The open sum is the amount plus the paid sum, so the paid sum is expected to carry the
    // opposite sign: an invoice of 100,00 with -40,00 paid leaves 60,00 open.
    kuvaus.teksti = QStringLiteral("Lasku ") + Rahana(summa, v.yksikkö) + QStringLiteral(", suoritettu ")
                    + Rahana(suoritettu, v.yksikkö) + QStringLiteral(", avoinna ") + Rahana(Pyöristä(summa + suoritettu), v.yksikkö);
    if (Arvo(*lasku, QStringLiteral("Saldoreskontratila")).toInt() == 2)
        kuvaus.teksti += QStringLiteral(", loppuun suoritettu");
    kuvaus.teksti += QStringLiteral("\r\n");

    QStringList numerot;
    QStringList tiedot;
    // Payments point back to the invoice through Saldoreskontratos_yksilöinti; entries that point
    // to it with a type other than 3 or 4 are left out.
    auto suoritukset = Tietokanta->openRecordset(
        QStringLiteral("Select * from Vienti where Saldoreskontratos_yksilöinti=? and Saldoreskontratyyppi in (3,4)"),
        QVariantList{laskunYksilöinti});
    // A null recordset makes the first condition false, so neither the body nor moveNext touches
    // it and the case ends up as no payments.
    for (bool on = suoritukset && suoritukset->hasCurrentRecord(); on && suoritukset->hasCurrentRecord();
         on = suoritukset->moveNext()) {
        const QString numero = LukuTekstinä(Arvo(*suoritukset, QStringLiteral("Tositenumero")).toDouble());
        numerot.append(numero);
        tiedot.append(QStringLiteral("Tosite ") + numero + QStringLiteral(", ")
                      + PvmNäytölle(Arvo(*suoritukset, QStringLiteral("Pvm"))) + QStringLiteral(", suoritus ")
                      + SummaTekstiksi(Raha(*suoritukset, v.summa).toDouble()).trimmed() + v.yksikkö);
    }
    if (numerot.isEmpty()) {
        kuvaus.teksti += QStringLiteral("Ei suoritusvientejä");
        return kuvaus;
    }
    // The wording follows the count of payment entries, not of different vouchers: two payments on
    // voucher 12 give the plural and "12, 12".
    kuvaus.teksti += (numerot.size() == 1 ? QStringLiteral("Suoritus kirjattu tositteella ")
                                          : QStringLiteral("Suorituksia kirjattu tositteilla "))
                     + numerot.join(QStringLiteral(", "));
    kuvaus.vihje = tiedot.join(QStringLiteral(", "));
    return kuvaus;
}

std::optional<Reskontrakuvaus> KohdistettuLaskuKuvaa(qint64 laskunYksilöinti, bool euroina)
{
    const std::unique_ptr<jet::Recordset> lasku = Vienti(laskunYksilöinti);
    if (!lasku)
        return std::nullopt;
    const Valuutta v(euroina);
    const Currency summa = Raha(*lasku, v.summa);
    const Currency suoritettu = Raha(*lasku, v.suoritettu);
    Reskontrakuvaus kuvaus;
    kuvaus.asnro = Arvo(*lasku, QStringLiteral("Saldoreskontra_asnro")).toString();
    kuvaus.teksti = QStringLiteral("Laskun tosite ") + LukuTekstinä(Arvo(*lasku, QStringLiteral("Tositenumero")).toDouble())
                    + QStringLiteral(", ") + PvmNäytölle(Arvo(*lasku, QStringLiteral("Pvm"))) + QStringLiteral(", ")
                    + Arvo(*lasku, QStringLiteral("Vientiselitys")).toString() + QStringLiteral(", lasku ")
                    + Rahana(summa, v.yksikkö);
    // With nothing paid the open sum would equal the amount, so both parts are left out.
    if (suoritettu != Currency())
        kuvaus.teksti += QStringLiteral(", suoritettu ") + Rahana(suoritettu, v.yksikkö) + QStringLiteral(", avoinna ")
                         + Rahana(Pyöristä(summa + suoritettu), v.yksikkö);
    return kuvaus;
}

}  // namespace zelvo
