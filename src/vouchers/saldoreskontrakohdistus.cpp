/*
 * Builds the statement that lists an account's invoice entries and the text that describes one
 * chosen invoice beside its payment. Both rest on the same sign rule: an invoice and its payments
 * carry opposite signs, so the open amount is the entry plus the paid sum. The two functions share
 * no state; the entry key taken from a listed row is what the description needs to read the
 * invoice again.
 */
#include "vouchers/saldoreskontrakohdistus.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/tietokanta.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/tositerahat.h"

namespace zelvo {

namespace {

Currency Raha(jet::Recordset& rivi, const QString& kenttä)
{
    // A missing field, or a number that does not fit the currency type, counts as zero instead of
    // stopping the description.
    return Currency::fromDouble(grid::gridNumber(rivi.value(kenttä).value_or(QVariant()))).value_or(Currency());
}

QString Summa(Currency arvo, const QString& yksikkö)
{
    return RahaTekstiksi(arvo.toDouble()).trimmed() + yksikkö;
}

}  // namespace

QString SaldoreskontraSql(const Kirjauskytkimet& k, int16_t laskulaji, bool asnroRajattu, bool loppuunsuoritetut)
{
    // The party's name comes from a subselect and not from a join, so an entry whose party number
    // has no match stays in the list with an empty name.
    QString sql = QStringLiteral(
        "Select Vientiselitys,Vienti.Yksilöinti,Saldoreskontra_asnro,(select saldoreskontra.yritys from saldoreskontra "
        "where saldoreskontra.asnro=vienti.saldoreskontra_asnro) as Yritys, ");
    // The open amount is a sum because payments have the opposite sign: an entry of 100 with -40
    // paid has 60 open. These columns come and go with the switches, so later columns have no
    // fixed position.
    if (k.mk)
        sql += QStringLiteral("Vienti_mk,Saldoreskontra_suoritettu_mk,Vienti_mk+Saldoreskontra_suoritettu_mk as [Avoinna mk],");
    if (k.euro)
        sql += QStringLiteral(
            "Vienti_euro,Saldoreskontra_suoritettu_euro,Vienti_euro+Saldoreskontra_suoritettu_euro as [Avoinna euro],");
    if (k.tositelajit)
        sql += QStringLiteral("Tositelaji,");
    sql += QStringLiteral("Tositenumero,Pvm,Vienti.Tilinro,Tilin_nimi ");
    sql += QStringLiteral("From Vienti,Tilit where Vienti.Tilinro=Tilit.Tilinro and Tilit.Tilinro=? and Saldoreskontratyyppi=")
           + QString::number(laskulaji);
    // Must stay after the account's mark, since the values are bound by position.
    if (asnroRajattu)
        sql += QStringLiteral(" and Saldoreskontra_asnro=?");
    // The parentheses matter: "and" binds tighter than "or", so without them entries in state 2
    // would be listed from every account and of either kind.
    sql += loppuunsuoritetut ? QStringLiteral(" and (Saldoreskontratila=1 or Saldoreskontratila=2)")
                             : QStringLiteral(" and Saldoreskontratila=1");
    return sql;
}

std::optional<Kohdistuskuvaus> KohdistusKuvaa(qint64 laskunYksilöinti, bool euroina, Currency suoritus)
{
    if (!Tietokanta)
        return std::nullopt;
    auto lasku = Tietokanta->openRecordset(QStringLiteral("Select * from Vienti where Yksilöinti=?"),
                                           QVariantList{laskunYksilöinti});
    if (!lasku || !lasku->hasCurrentRecord())
        return std::nullopt;
    const QString yksikkö = euroina ? QStringLiteral(" euro") : QStringLiteral(" mk");
    const Currency summa = Raha(*lasku, euroina ? QStringLiteral("Vienti_euro") : QStringLiteral("Vienti_mk"));
    const Currency suoritettu = Raha(*lasku, euroina ? QStringLiteral("Saldoreskontra_suoritettu_euro")
                                                     : QStringLiteral("Saldoreskontra_suoritettu_mk"));
    // With an invoice of 100 and -40 paid, 60 is open.
    const Currency avoinna = Pyöristä(summa + suoritettu);

    Kohdistuskuvaus kuvaus;
    kuvaus.asnro = lasku->value(QStringLiteral("Saldoreskontra_asnro")).value_or(QVariant()).toString();
    kuvaus.teksti = QStringLiteral("Tos ") + LukuTekstinä(lasku->value(QStringLiteral("Tositenumero")).value_or(QVariant()).toDouble())
                    + QStringLiteral(", ") + PvmNäytölle(lasku->value(QStringLiteral("Pvm")).value_or(QVariant()))
                    + QStringLiteral(", ") + lasku->value(QStringLiteral("Vientiselitys")).value_or(QVariant()).toString()
                    + QStringLiteral(", lasku ") + Summa(summa, yksikkö);
    if (suoritettu != Currency())
        kuvaus.teksti += QStringLiteral(", suoritettu ") + Summa(suoritettu, yksikkö);
    // The payment is added with its own sign. With 60 open, a payment of -60 leaves 0 and the text
    // ends here, while -50 leaves 10 and adds the part payment. An overpayment of -70 leaves -10,
    // which is not zero either and takes the same branch.
    const Currency jää = Pyöristä(suoritus + avoinna);
    if (jää != Currency()) {
        kuvaus.teksti += QStringLiteral(", suoritetaan ") + Summa(suoritus, yksikkö) + QStringLiteral(", avoimeksi jää ")
                         + Summa(jää, yksikkö);
        kuvaus.osasuoritus = true;
    }
    return kuvaus;
}

}  // namespace zelvo
