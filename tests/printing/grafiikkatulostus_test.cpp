// The chart data of a recordset: the series fields chosen, the row labels, the cases that give no
// chart, and the hand-over to the chart window through the registry.

#include "Vientiaineisto.h"

#include "forms/ikkunaavaajat.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "printing/grafiikkatulostus.h"
#include "printing/ruudukkovientiasennus.h"

namespace zelvo::test {

namespace {

// Adds two records to the sales table, making five, and a second table without currency fields,
// for the case where the series must come from other number fields.
class Grafiikka : public Vientiaineisto {
protected:
    void SetUp() override
    {
        Vientiaineisto::SetUp();
        ASSERT_TRUE(yritys->kanta().execute(QStringLiteral(
            "INSERT INTO Myynnit VALUES (4, 'Lehto', 10, 20, #1/1/2011#, 1)")));
        ASSERT_TRUE(yritys->kanta().execute(QStringLiteral(
            "INSERT INTO Myynnit VALUES (5, 'Ranta Ja Pojat Avoin Yhtiö', 0, 7.5, #1/2/2011#, 2)")));
        ASSERT_TRUE(yritys->kanta().execute(QStringLiteral(
            "CREATE TABLE Kaavio (A TEXT(10), B TEXT(10), L LONG, T TEXT(10), D DOUBLE, I SMALLINT)")));
        ASSERT_TRUE(yritys->kanta().execute(QStringLiteral("INSERT INTO Kaavio VALUES ('a', 'b', 1, 'x', 2.5, 3)")));
        // The text field T holds a digit here, to show that a field's type and not its content
        // decides whether it becomes a series.
        ASSERT_TRUE(yritys->kanta().execute(QStringLiteral("INSERT INTO Kaavio VALUES ('c', 'd', 4, '7', 5, 6)")));
    }
};

// As soon as there are currency fields, only they become series: the number field Osuus between
// them is left out.
TEST_F(Grafiikka, TwoCurrencyFieldsGiveTwoSeriesOverTheRecords)
{
    auto tietue = kysely(QStringLiteral(
        "select Asiakas, Pvm, Vienti_mk, Osuus, Vienti_euro from Myynnit order by Yksilöinti"));
    const auto tiedot = KaavioTiedotTee(*tietue, QStringLiteral("Myynnit"), QString());
    ASSERT_TRUE(tiedot);
    EXPECT_EQ(tiedot->sarjat, (QStringList{"Vienti_mk", "Vienti_euro"}));
    ASSERT_EQ(tiedot->arvot.size(), 5u);
    // The values are indexed by record and then by series: the second record, Harju, has 0 in
    // marks and 1234.5 in euros.
    EXPECT_EQ(tiedot->arvot[1], (std::vector<double>{0, 1234.5}));
    EXPECT_EQ(tiedot->arvot[4], (std::vector<double>{0, 7.5}));
    // The label joins the fields at positions 0 and 1 with a space, in lower case, and the date
    // has no leading zeros, unlike in the spreadsheet copy.
    EXPECT_EQ(tiedot->rivit[0], QStringLiteral("mäki\toy 15.3.2011"));
    EXPECT_EQ(tiedot->rivit[2], QStringLiteral("oja"));  // a Null date adds nothing
    // The long name is cut to 17 characters, and its date, 2 January, no longer shows. The first
    // label above is 17 characters long with its date included.
    EXPECT_EQ(tiedot->rivit[4], QStringLiteral("ranta ja pojat av"));

    // A currency field among positions 0 and 1 gives no part of the label.
    auto rahaEnsin = kysely(QStringLiteral("select Vienti_euro, Asiakas from Myynnit order by Yksilöinti"));
    EXPECT_EQ(KaavioTiedotTee(*rahaEnsin, QString(), QString())->rivit[1], QStringLiteral("harju"));
}

TEST_F(Grafiikka, WithoutCurrencyTheNumbersFromPositionTwoAndNoChartForOneRecord)
{
    auto tietue = kysely(QStringLiteral("select A, B, L, T, D, I from Kaavio order by L"));
    const auto tiedot = KaavioTiedotTee(*tietue, QString(), QString());
    ASSERT_TRUE(tiedot);
    // Positions 0 and 1 serve as the label, so the series start at position 2. The long, double
    // and small integer fields qualify, the text field T does not.
    EXPECT_EQ(tiedot->sarjat, (QStringList{"L", "D", "I"}));
    EXPECT_EQ(tiedot->arvot[0], (std::vector<double>{1, 2.5, 3}));
    EXPECT_EQ(tiedot->rivit[1], QStringLiteral("c d"));

    // A single record gives no chart even though L is a number. The next query has two records but
    // no number field, and gives none either.
    auto yksi = kysely(QStringLiteral("select A, B, L from Kaavio where L = 1"));
    EXPECT_FALSE(KaavioTiedotTee(*yksi, QString(), QString()));
    auto tekstejä = kysely(QStringLiteral("select A, B, T from Kaavio"));
    EXPECT_FALSE(KaavioTiedotTee(*tekstejä, QString(), QString()));
}

TEST_F(Grafiikka, TheGridMenuHandsTheDataToTheChartWindowByItsName)
{
    // Installs the menu hooks that the calls below go through, so it has to come first.
    RuudukkoVientiAsenna();
    auto tietue = kysely(QStringLiteral("select A, B, L, T, D, I from Kaavio order by L"));
    flexValikkoKoukut().grafiikka(*tietue);
    EXPECT_EQ(ui.lastText(), ToimintoEiKäytettävissäTeksti);  // no chart window in this version yet

    std::optional<Kaaviotiedot> saatu;
    // The opener receives the chart data as a list of strings and rebuilds it, so the checks below
    // also cover the trip through that text form.
    IkkunanAvaajaRekisteröi(GrafFormNimi, [&](const QStringList& argumentit) { saatu = KaavioArgumenteista(argumentit); });
    flexValikkoKoukut().grafiikka(*tietue);
    // The opener refers to a local of this test. It is taken out before the first ASSERT, which
    // could leave the function early and keep it registered.
    IkkunanAvaajaRekisteröi(GrafFormNimi, nullptr);
    ASSERT_TRUE(saatu);
    EXPECT_EQ(saatu->kaaviolaji, 1);
    EXPECT_EQ(saatu->sarjat, (QStringList{"L", "D", "I"}));
    EXPECT_EQ(saatu->rivit, (QStringList{"a b", "c d"}));
    EXPECT_EQ(saatu->arvot[1], (std::vector<double>{4, 5, 6}));
}

}  // namespace

}  // namespace zelvo::test
