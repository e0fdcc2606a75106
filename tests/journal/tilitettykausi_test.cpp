// Whether a month's VAT is settled, as the voucher window and the journal browser ask it: a VAT run
// settles each month in which it stamped an entry, across the turn of the year too, deleting the
// run's voucher settles them no more, and the answer takes the same few steps of the engine however
// many entries the month holds.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include "database/tietokanta.h"
#include "journal/alvajonpoisto.h"
#include "platform/jet/Database.h"
#include "vouchers/tilitettykausi.h"

#include <QDate>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Aineistovienti;

class TilitettyKuukausi : public ::testing::Test {
protected:
    void SetUp() override { yritys.ohjelmalleAvaa(); }
    void TearDown() override { yritys.ohjelmaltaSulje(); }

    static bool tilitetty(const QDate& pvm) { return !TilitetynKaudenVaroitus(pvm).isEmpty(); }
    // A sale of the day, its VAT on the debt account; its Yksilöinti.
    long myynti(double numero, const QDate& pvm)
    {
        return yritys.lisääTosite(QStringLiteral("M"), numero, pvm, QStringLiteral("Myynti"),
                                  {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24}, {QStringLiteral("2939"), -24}});
    }
    // The run's settlement of the VAT on the day: the debt account emptied into the receivables.
    void tilitys(int ajo, double numero, const QDate& pvm)
    {
        yritys.lisääAlvTosite(ajo, numero, pvm, {{QStringLiteral("2939"), 24, 80}, {QStringLiteral("1763"), -24, 80}});
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(TilitettyKuukausi, ARunSettlesTheMonthsItStampedUntilItsVoucherIsDeleted)
{
    yritys.alvKäsitelty(myynti(1, QDate(2011, 3, 1)), 1);
    tilitys(1, 2, QDate(2011, 3, 31));
    myynti(3, QDate(2011, 4, 1));
    // December's run, and a sale of the next January that no run has reached.
    yritys.alvKäsitelty(myynti(4, QDate(2011, 12, 31)), 2);
    tilitys(2, 5, QDate(2011, 12, 31));
    myynti(6, QDate(2012, 1, 1));

    struct Kuukausi {
        QDate pvm;
        bool tilitetty;
    };
    const auto tarkista = [](std::initializer_list<Kuukausi> kuukaudet) {
        for (const Kuukausi& k : kuukaudet)
            EXPECT_EQ(tilitetty(k.pvm), k.tilitetty) << k.pvm.toString(Qt::ISODate).toStdString();
    };
    tarkista({{QDate(2011, 2, 28), false},
              {QDate(2011, 3, 1), true},
              {QDate(2011, 3, 31), true},
              {QDate(2011, 4, 1), false},
              {QDate(2011, 12, 1), true},
              {QDate(2012, 1, 1), false},
              {QDate(2010, 12, 31), false}});
    EXPECT_EQ(TilitetynKaudenVaroitus(QDate(2011, 12, 15)),
              QStringLiteral("Kuukauden 12/2011 alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän kuukauden kirjaukset "
                             "eivät enää muuta tilitettyä alv-laskelmaa"));

    ASSERT_TRUE(AlvAjonTositePoista(1));
    tarkista({{QDate(2011, 3, 15), false}, {QDate(2011, 12, 15), true}});
    // The next January settled by a run of its own.
    yritys.alvKäsitelty(myynti(7, QDate(2012, 1, 31)), 3);
    tarkista({{QDate(2012, 1, 1), true}, {QDate(2011, 12, 1), true}, {QDate(2012, 2, 1), false}});
}

// The work the engine's connection does while `työ` runs, in hundreds of its virtual machine's
// steps.
template <typename Työ>
int MoottorinTyö(Työ&& työ)
{
    int sadat = 0;
    sqlite3* kanta = Tietokanta->handle();
    sqlite3_progress_handler(
        kanta, 100, [](void* laskuri) { return ++*static_cast<int*>(laskuri), 0; }, &sadat);
    työ();
    sqlite3_progress_handler(kanta, 0, nullptr, nullptr);
    return sadat;
}

TEST_F(TilitettyKuukausi, TheAnswerTakesTheSameFewStepsHoweverManyEntriesTheMonthHolds)
{
    yritys.alvKäsitelty(myynti(1, QDate(2011, 3, 31)), 1);
    const auto työ = [](const QDate& pvm, bool odotettu) {
        return MoottorinTyö([&] { EXPECT_EQ(tilitetty(pvm), odotettu) << pvm.toString(Qt::ISODate).toStdString(); });
    };
    const int vähän = työ(QDate(2011, 4, 15), false);
    // Three thousand April entries more, none of them settled, and a settled March before them.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro) "
                                                   "SELECT 'M', 10, #4/15/2011#, '6800', 1 FROM Tilit a, Tilit b, Tilit c")));
    ASSERT_GE(yritys.rivit(QStringLiteral("SELECT count(*) FROM Vienti")).value(0).value(0).toInt(), 2000);
    for (const auto& [pvm, odotettu] : {std::pair{QDate(2011, 4, 1), false}, std::pair{QDate(2011, 3, 1), true}})
        EXPECT_LE(työ(pvm, odotettu), vähän + 2) << pvm.toString(Qt::ISODate).toStdString();
}

}  // namespace
}  // namespace zelvo
