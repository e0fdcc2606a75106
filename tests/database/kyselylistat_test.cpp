/*
 * Checks the helpers that turn query results into comma-separated lists, the check that a
 * statement yields rows, and the copying of fields between recordsets. The tests share three
 * entries on one account, dated within a single quarter, so repeated periods and the date order
 * can be seen in the results. Bad or changing SQL is passed in as well, and row counts afterwards
 * show that the tables were left alone.
 */
#include "database/kyselylistat.h"

#include "ScriptedUiServices.h"
#include "database/tietokanta.h"
#include "kaava_testikanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

class KyselylistatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dates are added out of order, so an ascending list cannot come from the order of
        // storage.
        for (const QDate& pvm : {QDate(2011, 2, 3), QDate(2011, 1, 10), QDate(2011, 1, 20)})
            kanta.lisää(QStringLiteral("Vienti"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")},
                                                   {QStringLiteral("Pvm"), QDateTime(pvm, QTime(0, 0), Qt::UTC)}});
    }
    test::ScriptedUiServices ui;
    test::Testikanta kanta;
};

TEST_F(KyselylistatTest, KaudetNousevassaJärjestyksessäLaji_kerrallaan)
{
    // The kinds are handled one after the other, all years before all months, and neither the
    // kinds nor the field name depend on case. Three entries give one year and two months because
    // repeats are dropped.
    EXPECT_EQ(KausiarvotListaksi(QStringLiteral("Vienti"), QStringLiteral("pvm"), QStringLiteral("vv,KK"), QString(),
                                 QString(), QString()),
              QStringLiteral("2011,2011 Tammikuu,2011 Helmikuu"));
    // The prefix and the suffix are put around each item, not around the whole list.
    EXPECT_EQ(KausiarvotListaksi(QStringLiteral("Vienti"), QStringLiteral("Pvm"), QStringLiteral("kk, vv,x"),
                                 QString(), QStringLiteral("<"), QStringLiteral(" (Vienti)")),
              QStringLiteral("<2011 Tammikuu (Vienti),<2011 Helmikuu (Vienti)"))
        << "a blank after the comma makes a kind unknown";
    // The condition leaves 20 January and 3 February. As text 03.02.2011 would sort first. Both
    // days fall in the same quarter, so Q1 appears once.
    EXPECT_EQ(KausiarvotListaksi(QStringLiteral("Vienti"), QStringLiteral("Pvm"), QStringLiteral("pp,q"),
                                 QStringLiteral("Pvm>DateValue('15.1.2011')"), QString(), QString()),
              QStringLiteral("20.01.2011,03.02.2011,2011 Q1"))
        << "days in date order, not in the text order of dd.mm.yyyy";
    EXPECT_EQ(KausiarvotListaksi(QStringLiteral("Vienti"), QStringLiteral("Pvm"), QStringLiteral("kk"),
                                 QStringLiteral("Tilinro='9'"), QString(), QString()),
              QString());
    // A table name that carries a second statement gives an empty list, and the count below shows
    // that Tilit can still be read.
    EXPECT_EQ(KausiarvotListaksi(QStringLiteral("Vienti; drop table Tilit"), QStringLiteral("Pvm"),
                                 QStringLiteral("kk"), QString(), QString(), QString()),
              QString());
    EXPECT_EQ(kanta.rivejä(QStringLiteral("Tilit")), 0);
}

TEST_F(KyselylistatTest, RivitJaTarkistus)
{
    // Each row ends in a comma, the last one included, unlike the period lists. The prefix loses
    // its leading blank but keeps the trailing one, which together with the blank before the value
    // makes two.
    EXPECT_EQ(KyselyRivitListaksi(QStringLiteral("select Tilinro, year(Pvm) as v from Vienti order by Pvm"),
                                  QStringLiteral("Tilinro,v"), QStringLiteral(" Tili ")),
              QStringLiteral("Tili  1910 2011,Tili  1910 2011,Tili  1910 2011,"));
    EXPECT_EQ(KyselyRivitListaksi(QStringLiteral("select distinct Tilinro from Vienti"), QStringLiteral("Tilinro"),
                                  QString()),
              QStringLiteral("1910,"));
    EXPECT_EQ(KyselyRivitListaksi(QStringLiteral("select Tilinro from Tilit"), QStringLiteral("Tilinro"), QString()),
              QString());

    // 0 means that rows were found, -2 that the query ran but found none, and -1 that the text is
    // no usable query. A delete counts among the last, and the three entries left afterwards show
    // that it was not carried out.
    EXPECT_EQ(SqlTulosTarkista(QStringLiteral("select * from Vienti")), 0);
    EXPECT_EQ(SqlTulosTarkista(QStringLiteral("select * from Tilit")), -2);
    EXPECT_EQ(SqlTulosTarkista(QStringLiteral("tämä ei ole sql")), -1);
    EXPECT_EQ(SqlTulosTarkista(QStringLiteral("delete from Vienti")), -1);
    EXPECT_EQ(kanta.rivejä(QStringLiteral("Vienti")), 3);
}

TEST_F(KyselylistatTest, KentätKopioidaanPoikkeuksinEnsin)
{
    auto lähde = Tietokanta->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table);
    ASSERT_TRUE(lähde->moveFirst());
    auto kohde = Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table);
    ASSERT_TRUE(kohde->addNew());
    // The last argument names the fields to leave out, separated by slashes and matched without
    // regard to case. Tilinro is not among them, so it is carried over to the new account.
    KentätKopioi(*lähde, *kohde, QStringLiteral("Yksilöinti/PVM"));
    ASSERT_TRUE(kohde->update());
    ASSERT_TRUE(kohde->moveFirst());
    EXPECT_EQ(kohde->value(QStringLiteral("Tilinro"))->toString(), QStringLiteral("1910"));

    auto toinen = Tietokanta->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table);
    ASSERT_TRUE(toinen->addNew());
    KentätKopioi(*lähde, *toinen, QStringLiteral("pvm/tilinro"));
    // The outer value says that the field exists and the inner one is its content. An excluded
    // field is thus present but still unset in the new record.
    EXPECT_FALSE(toinen->value(QStringLiteral("Pvm"))->isValid());
    EXPECT_FALSE(toinen->value(QStringLiteral("Tilinro"))->isValid());
    toinen->cancelUpdate();
}

}  // namespace
}  // namespace zelvo
