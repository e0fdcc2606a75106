// The account browse's views on the test company and its balance-ledger commands: paying in
// full, part payments converted at the euro rate, reopening, in both processing currencies.

#include "Tilikanta.h"

#include "accounts/tiliselailu_kyselyt.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;
using test::Yritysaineisto;

// Runs the browse's views as rows of text and the ledger commands as stored payments, on a company
// with two sales and one purchase. The sales leave 124 and 62 euros on account 1700, and these are
// the invoices that the tests pay, reopen and list. rivit runs the query of a view and leaves its
// headings in otsikot, while suoritus reads what a command stored for one entry. The commands
// follow the currency set in Parametrit, so after an SQL change to it the shared record is read
// again before the next command.
void Aineisto(Yritysaineisto& y)
{
    y.lisääMyyntilasku(1, QDate(2011, 1, 15), 100);  // 1700: 124 euros
    y.lisääMyyntilasku(2, QDate(2011, 2, 15), 50);   // 1700: 62 euros
    y.lisääOstolasku(3, QDate(2011, 2, 20), 10);
}

// For literals that are valid amounts only: the result is dereferenced without a check.
Currency R(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

class TiliselailuTest : public ::testing::Test {
protected:
    TiliselailuTest() : kanta(Tilikanta::Asetukset{false, false, Aineisto})
    {
        // Only the first invoice gets a mark sum: 124 euros at 5.94573 marks is 737.27. The second
        // keeps 0 marks, which shows in its rows.
        kanta.sql(QStringLiteral("Update Vienti set Vienti_mk = 737.27 where Tilinro = '1700' and Vienti_euro = 124"));
        // Marks are taken into use beside the euro, with 1 choosing euros as the processing
        // currency; a later test switches to marks with 0.
        kanta.sql(QStringLiteral("Update Parametrit set Mk_käytössä=True, Käsittelyvaluutta=1"));
        // The update went past the record already open in the table slot, so it is moved to again
        // to pick up the new values.
        TaulupaikanTietue(ParametritNro)->moveFirst();
    }
    // The view's rows, each as its "|"-joined texts.
    QStringList rivit(int16_t näkymä, const QString& tilinro, bool alv = false, bool avoimet = false)
    {
        // The query keeps its values apart from its text, so both parts have to be handed to
        // openRecordset.
        const TiliselailuKysely k = TiliselailuNäkymänKysely(näkymä, tilinro, alv, avoimet);
        auto rs = Tietokanta->openRecordset(k.sql, k.parametrit);
        EXPECT_TRUE(rs) << k.sql.toStdString();
        QStringList tulos;
        if (!rs)
            return tulos;
        // The headings belong to the latest query that opened, so a test has to check them before
        // its next call of rivit.
        otsikot.clear();
        for (int i = 0; i < rs->fieldCount(); ++i)
            otsikot << rs->field(i).def.name;
        for (bool on = rs->moveFirst(); on && rs->hasCurrentRecord(); on = rs->moveNext()) {
            QStringList solut;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                // A value that cannot be read becomes an empty cell, so the remaining cells keep
                // their places between the bars.
                const QVariant v = rs->value(i).value_or(QVariant());
                // Sums and dates are written in a fixed form, such as 737.27 and 15.1.2011, so the
                // expected rows do not depend on how QVariant would print them.
                if (v.metaType() == QMetaType::fromType<Currency>())
                    solut << v.value<Currency>().toText();
                else if (v.typeId() == QMetaType::QDateTime)
                    solut << v.toDateTime().date().toString(QStringLiteral("d.M.yyyy"));
                else
                    solut << v.toString();
            }
            tulos << solut.join(u'|');
        }
        return tulos;
    }
    // Finds an invoice by its euro sum, which works because the sums on 1700 differ. The sum has
    // to exist there, as the first value is read without a check.
    qint64 laskunYksilöinti(const char* euro)
    {
        auto rs = Tietokanta->openRecordset(
            QStringLiteral("Select Yksilöinti from Vienti where Tilinro = '1700' and Vienti_euro = %1").arg(QLatin1String(euro)));
        return rs->value(0)->toLongLong();
    }
    // The paid marks, the paid euros and the ledger state, where 1 is an open and 2 a closed
    // invoice.
    QStringList suoritus(qint64 yksilöinti)
    {
        auto rs = Tietokanta->openRecordset(
            QStringLiteral("Select Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, Saldoreskontratila "
                           "from Vienti where Yksilöinti = ?"), {yksilöinti});
        return {rs->value(0)->value<Currency>().toText(), rs->value(1)->value<Currency>().toText(), rs->value(2)->toString()};
    }
    Tilikanta kanta;
    QStringList otsikot;
};

TEST_F(TiliselailuTest, ViewsListTheAccountsEntriesMonthsAndOpenItems)
{
    EXPECT_EQ(rivit(NäkymäViennit, "1700"),
              (QStringList{"1|15.1.2011|737.27|124|Myyntilasku||0|0|A1|1", "2|15.2.2011|0|62|Myyntilasku||0|0|A1|1"}));
    EXPECT_EQ(otsikot.first(), QStringLiteral("Tositenumero"));
    // Every account: the number comes first.
    EXPECT_EQ(rivit(NäkymäViennit, "").size(), 9);
    EXPECT_EQ(otsikot.first(), QStringLiteral("Tilinro"));
    // An account number is a value, never part of the query.
    EXPECT_TRUE(rivit(NäkymäViennit, "1700' or '1'='1").isEmpty());

    // Entries whose VAT departs from the account's definition.
    EXPECT_TRUE(rivit(NäkymäViennit, "3000", true).isEmpty());
    kanta.sql(QStringLiteral("Update Vienti set Alv_prosentti = 14 where Tilinro = '3000' and Tositenumero = 2"));
    EXPECT_EQ(rivit(NäkymäViennit, "3000", true).size(), 1);

    // One row per month with its change in both currencies, not a running balance: February shows
    // 62, not 186.
    EXPECT_EQ(rivit(NäkymäKuukausimuutokset, "1700"), (QStringList{"2011/01|737.27|124", "2011/02|0|62"}));
    EXPECT_EQ(otsikot, (QStringList{"Kuukausi", "Mk", "Euro"}));

    // The last argument limits the ledger to open invoices. Neither has been paid yet, so both are
    // listed.
    const QStringList avoimet = rivit(NäkymäSaldoreskontra, "1700", false, true);
    EXPECT_EQ(avoimet.size(), 2);
    EXPECT_EQ(otsikot.mid(7), (QStringList{"Saldoreskontra_suoritettu_mk", "Saldoreskontra_suoritettu_euro", "Tositeselitys",
                                           "Vientiselitys", "Saldoreskontratos_yksilöinti", "Yksilöinti"}));
    ASSERT_TRUE(SaldoreskontraMerkitseSuoritetuksi(laskunYksilöinti("62")));
    // The paid invoice leaves the open list but stays in the full one.
    EXPECT_EQ(rivit(NäkymäSaldoreskontra, "1700", false, true).size(), 1);
    EXPECT_EQ(rivit(NäkymäSaldoreskontra, "1700", false, false).size(), 2);
}

// 3000 allows 24 % and 25,5 % (written "25.5", as typed): of its two sales only one at another
// rate departs from it.
TEST_F(TiliselailuTest, VatDepartingFromTheAccountComparesTheRatesAsNumbers)
{
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit = '24, 25.5' where Tilinro = '3000'"));
    // One sale is now at 24 and the other at 25.5, so each matches one rate of the list, the
    // second despite the blank before it.
    kanta.sql(QStringLiteral("Update Vienti set Alv_prosentti = 25.5 where Tilinro = '3000' and Tositenumero = 2"));
    EXPECT_TRUE(rivit(NäkymäViennit, "3000", true).isEmpty());
    kanta.sql(QStringLiteral("Update Vienti set Alv_prosentti = 14.1 where Tilinro = '3000' and Tositenumero = 2"));
    const QStringList poikkeavat = rivit(NäkymäViennit, "3000", true);
    ASSERT_EQ(poikkeavat.size(), 1);
    // The row starts with the voucher number, so this shows that the sale at 14.1 was picked and
    // not the one at 24.
    EXPECT_TRUE(poikkeavat[0].startsWith(QStringLiteral("2|"))) << poikkeavat[0].toStdString();
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit = '24,14.1' where Tilinro = '3000'"));
    EXPECT_TRUE(rivit(NäkymäViennit, "3000", true).isEmpty());
    // The same rates written with trailing zeros are the same numbers.
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit = '24.00, 14.10' where Tilinro = '3000'"));
    EXPECT_TRUE(rivit(NäkymäViennit, "3000", true).isEmpty());
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit = '24.0' where Tilinro = '3000'"));
    // With only 24.0 allowed, the sale at 24 still matches and the one at 14.1 departs again.
    ASSERT_EQ(rivit(NäkymäViennit, "3000", true).size(), 1);
}

TEST_F(TiliselailuTest, PaymentsCloseKeepOpenOrReopenTheInvoice)
{
    const qint64 lasku = laskunYksilöinti("124");
    const std::optional<SaldoreskontraLasku> tiedot = SaldoreskontraLaskuLue(lasku);
    ASSERT_TRUE(tiedot);
    EXPECT_EQ(tiedot->vientiEuro, R("124"));
    EXPECT_TRUE(tiedot->euroina);

    // Euros processed: exactly the proposal closes it in both currencies.
    EXPECT_EQ(SaldoreskontraSuoritusKirjaa(lasku, -tiedot->vientiEuro), int16_t(-1));
    EXPECT_EQ(suoritus(lasku), (QStringList{"-737.27", "-124", "2"}));
    // Another amount for a closed invoice reopens it, converted to the cent.
    EXPECT_EQ(SaldoreskontraSuoritusKirjaa(lasku, R("-50")), int16_t(0));
    EXPECT_EQ(suoritus(lasku), (QStringList{"-297.29", "-50", "1"}));

    // Marks processed.
    kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=0"));
    TaulupaikanTietue(ParametritNro)->moveFirst();
    // The amount now counts as marks, and the euros are derived: 100 divided by 5.94573 is 16.82
    // to the cent.
    EXPECT_EQ(SaldoreskontraSuoritusKirjaa(lasku, R("-100")), int16_t(0));
    EXPECT_EQ(suoritus(lasku), (QStringList{"-100", "-16.82", "1"}));
    // Paying the entry's whole mark sum closes the invoice again, with its full 124 euros on the
    // other side.
    EXPECT_EQ(SaldoreskontraSuoritusKirjaa(lasku, R("-737.27")), int16_t(-1));
    EXPECT_EQ(suoritus(lasku), (QStringList{"-737.27", "-124", "2"}));

    // An entry no longer there.
    EXPECT_FALSE(SaldoreskontraLaskuLue(999999));
    EXPECT_FALSE(SaldoreskontraMerkitseSuoritetuksi(999999));
    EXPECT_FALSE(SaldoreskontraSuoritusKirjaa(999999, R("1")));
}

}  // namespace
}  // namespace zelvo
