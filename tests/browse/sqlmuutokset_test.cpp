// Writes into the rows of an SQL result: the euro fill from mark amounts, one value into a column,
// the bookkeeping money fields that neither may write, and typed texts read as field values.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "browse/sqlmuutokset.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Sets up a company database for the tests and three ways into it: aseta writes starting values
// straight by SQL, avaa opens the result that the tested functions work on, and arvo reads a field
// back by its own query, so a check sees what was stored and not what an open result holds.
// Accounts go by their index in Yritysaineisto::Tilit(), which tilinro turns into the account
// number. GoogleTest makes a new fixture object for each test, so each one builds its own
// Yritysaineisto.
class SqlMuutoksetKanta : public ::testing::Test {
protected:
    QString tilinro(int i) const { return QString::fromLatin1(Yritysaineisto::Tilit()[i].tilinro); }
    // The set list is pasted into the SQL as it stands, so callers write Null and decimal points
    // the SQL way. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void aseta(int i, const QString& sarakkeet)
    {
        ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("update Tilit set %1 where Tilinro='%2'").arg(sarakkeet, tilinro(i))));
    }
    QVariant arvo(int i, const QString& kenttä)
    {
        return yritys.rivit(QStringLiteral("select %1 from Tilit where Tilinro='%2'").arg(kenttä, tilinro(i))).value(0).value(0);
    }
    // A dynaset, because the tested functions write through the result; whether it can be written
    // still depends on the query, as the joined and computed columns below show.
    std::unique_ptr<jet::Recordset> avaa(const QString& kysely)
    {
        return yritys.kanta().openRecordset(kysely, jet::RecordsetType::Dynaset);
    }

    Yritysaineisto yritys;
};

// The fill pairs each _mk column with the _euro column of the same name, divides by 5.94573 and
// rounds to cents, but only where the euro field is Null and the mark field is not.
TEST_F(SqlMuutoksetKanta, EuroFillConvertsOnlyEmptyTwins)
{
    struct Tapaus {
        const char* mk;
        const char* euro;
        // A null value means that the euro field must stay empty.
        QVariant odotettu;
    };
    // 100 / 5.94573 = 16.8188 gives 16.82, and 0.03 / 5.94573 = 0.00505 rounds up to a whole cent.
    // A euro amount of 0 is a value and not an empty field, so 50 marks beside it are not
    // converted.
    const QList<Tapaus> tapaukset{
        {"100", "Null", 16.82}, {"1000", "Null", 168.19}, {"5.94573", "Null", 1.0},
        {"-100", "Null", -16.82}, {"0.03", "Null", 0.01}, {"50", "0", 0.0}, {"Null", "Null", QVariant()},
    };
    for (int i = 0; i < tapaukset.size(); ++i)
        aseta(i, QStringLiteral("Alkusaldo_mk=%1, Alkusaldo_euro=%2").arg(tapaukset[i].mk, tapaukset[i].euro));
    // A second pair in the same result, so that the counts of pairs and of sums differ.
    for (int i = 0; i < 3; ++i)
        aseta(i, QStringLiteral("Vuosisaldo_mk=10, Vuosisaldo_euro=Null"));
    auto tulos = avaa(QStringLiteral("select Tilinro, Alkusaldo_mk, Alkusaldo_euro, Vuosisaldo_mk, Vuosisaldo_euro from Tilit"));
    ASSERT_TRUE(tulos);
    EXPECT_EQ(SqlEurotäyttöEiMahdollinen(*tulos), QString());

    const SqlEurotäyttö täyttö = SqlMkSummatEuroiksi(yritys.kanta(), *tulos);
    EXPECT_EQ(täyttö.virhe, QString());
    EXPECT_EQ(täyttö.parit, 2);
    // Five of the seven opening balances have marks and an empty euro field, and three yearly
    // balances were set: 5 + 3 = 8.
    EXPECT_EQ(täyttö.summat, 8);
    // The message names the fields in lower case, whatever case the query used.
    EXPECT_EQ(SqlEurotäytönViesti(täyttö),
              QStringLiteral("Päivitettiin 2 kenttää, yhteensä 8 summaa eurokenttiin (mk-summat jäävät ennalleen).\r\n"
                             "Päivitettyjä kenttiä löytyi seuraavasti:\r\n"
                             "alkusaldo_mk => alkusaldo_euro\r\nvuosisaldo_mk => vuosisaldo_euro\r\n"));
    for (int i = 0; i < tapaukset.size(); ++i) {
        const QVariant euro = arvo(i, QStringLiteral("Alkusaldo_euro"));
        if (tapaukset[i].odotettu.isNull())
            EXPECT_TRUE(euro.isNull()) << i;
        else
            EXPECT_DOUBLE_EQ(euro.toDouble(), tapaukset[i].odotettu.toDouble()) << i;
    }
    // 10 / 5.94573 = 1.6819, stored as 1.68.
    EXPECT_DOUBLE_EQ(arvo(2, QStringLiteral("Vuosisaldo_euro")).toDouble(), 1.68);
    EXPECT_DOUBLE_EQ(arvo(0, QStringLiteral("Alkusaldo_mk")).toDouble(), 100);

    // A second fill finds nothing to do, although the last case still has an empty euro field: its
    // mark field is empty too, so there is nothing to convert.
    tulos = avaa(QStringLiteral("select Tilinro, Alkusaldo_mk, Alkusaldo_euro from Tilit"));
    const SqlEurotäyttö toinen = SqlMkSummatEuroiksi(yritys.kanta(), *tulos);
    EXPECT_EQ(SqlEurotäytönViesti(toinen), QStringLiteral("Ei ollut yhtään tyhjää eurokenttää (NULL), joka olisi pitänyt päivittää"));
}

TEST_F(SqlMuutoksetKanta, EuroFillRefusesAResultThatCannotBeSaved)
{
    aseta(0, QStringLiteral("Alkusaldo_mk=100, Alkusaldo_euro=Null"));
    // The column has the right name for a pair but is an expression, so there is no field to save
    // the euros in.
    auto tulos = avaa(QStringLiteral("select Alkusaldo_mk, Alkusaldo_euro + 0 as Alkusaldo_euro from Tilit"));
    ASSERT_TRUE(tulos);
    EXPECT_FALSE(SqlEurotäyttöEiMahdollinen(*tulos).isEmpty());
}

// The check returns an empty text when the column may be written and otherwise the reason to show.
// Columns are counted from 0 in the order of the select list.
TEST_F(SqlMuutoksetKanta, MoneyFieldsAndComputedColumnsTakeNoValue)
{
    auto tilit = avaa(QStringLiteral("select Tilinro, Tilin_nimi, Vuosisaldo_euro, Alkusaldo_mk from Tilit"));
    ASSERT_TRUE(tilit);
    EXPECT_EQ(SqlSarakeEiMuutettavissa(yritys.kanta(), *tilit, 1), QString());
    EXPECT_TRUE(SqlSarakeEiMuutettavissa(yritys.kanta(), *tilit, 2).startsWith(QStringLiteral("Kirjanpidon rahakenttää 'Vuosisaldo_euro'")));
    EXPECT_TRUE(SqlSarakeEiMuutettavissa(yritys.kanta(), *tilit, 3).startsWith(QStringLiteral("Kirjanpidon rahakenttää")));
    tilit = avaa(QStringLiteral("select Tilinro, Tilin_nimi, Tilinro & 'x' as Laskettu from Tilit"));
    ASSERT_TRUE(tilit);
    EXPECT_FALSE(SqlSarakeEiMuutettavissa(yritys.kanta(), *tilit, 2).isEmpty());
    EXPECT_FALSE(SqlSarakeEiMuutettavissa(yritys.kanta(), *tilit, 1).isEmpty());  // a computed column makes it read-only
    // The entries' amounts are guarded like the account balances, in marks and in euros.
    auto viennit = avaa(QStringLiteral("select Vienti_mk, Vienti_euro from Vienti"));
    ASSERT_TRUE(viennit);
    EXPECT_TRUE(SqlSarakeEiMuutettavissa(yritys.kanta(), *viennit, 0).startsWith(QStringLiteral("Kirjanpidon rahakenttää")));
    EXPECT_TRUE(SqlSarakeEiMuutettavissa(yritys.kanta(), *viennit, 1).startsWith(QStringLiteral("Kirjanpidon rahakenttää")));
}

TEST_F(SqlMuutoksetKanta, ValueGoesIntoEveryRowOrNone)
{
    auto tulos = avaa(QStringLiteral("select Tilinro, Apu_hakukoodi from Tilit where Tilinro in ('%1','%2','%3')")
                          .arg(tilinro(0), tilinro(1), tilinro(2)));
    ASSERT_TRUE(tulos);
    // Collects the running count handed to the callback, which shows both how often it is called
    // and with what.
    QList<qint64> askeleet;
    const SqlMuutos muutos =
        SqlArvoSarakkeeseen(yritys.kanta(), *tulos, 1, QStringLiteral("ABC"), [&](qint64 tehty) { askeleet << tehty; });
    EXPECT_EQ(muutos.virhe, QString());
    EXPECT_EQ(muutos.tietueita, 3);
    EXPECT_EQ(askeleet, (QList<qint64>{1, 2, 3})) << "the progress moves after every record";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(arvo(i, QStringLiteral("Apu_hakukoodi")), QStringLiteral("ABC"));
    // The fourth account is outside the query's list, so the write must not reach it.
    EXPECT_NE(arvo(3, QStringLiteral("Apu_hakukoodi")), QStringLiteral("ABC"));
}

// A join that is not updatable as a whole can still take a value: the record in Tilit is found
// through Yksilöinti, which must therefore be among the selected columns.
TEST_F(SqlMuutoksetKanta, AJoinedColumnIsWrittenIntoItsTableByTheKeyInTheResult)
{
    // Two entries share account 1910, so three result rows lead to only two account records.
    for (const char* tili : {"1910", "1910", "6800"})
        ASSERT_TRUE(yritys.kanta().execute(
            QStringLiteral("insert into Vienti (Tilinro, Vientiselitys) values ('%1', 'Liitos')").arg(QLatin1String(tili))));
    // The order by puts 6800 last, which the one-row write below relies on when it moves to the
    // last row.
    const QString liitos = QStringLiteral(" from Vienti inner join Tilit on Vienti.Tilinro = Tilit.Tilinro "
                                          "where Vienti.Vientiselitys = 'Liitos' order by Vienti.Tilinro");
    const int pankki = 3;     // 1910
    const int toimisto = 12;  // 6800
    // The two indexes depend on the order of the test accounts; if that changes, the test stops
    // here and does not check the wrong account.
    ASSERT_EQ(tilinro(pankki), QStringLiteral("1910"));
    ASSERT_EQ(tilinro(toimisto), QStringLiteral("6800"));
    auto tulos = avaa(QStringLiteral("select Vienti.Vientiselitys, Tilit.Yksilöinti, Tilit.Apu_hakukoodi") + liitos);
    ASSERT_TRUE(tulos && !tulos->updatable());
    EXPECT_EQ(SqlSarakeEiMuutettavissa(yritys.kanta(), *tulos, 2), QString());

    // A text that is no number stops the command in a number field, with nothing written.
    ScriptedUiServices ui;  // the engine's refusal is shown
    auto luvut = avaa(QStringLiteral("select Vienti.Vientiselitys, Tilit.Yksilöinti, Tilit.Tuloslaskelmakohta") + liitos);
    ASSERT_TRUE(luvut);
    const QVariant ennen = arvo(pankki, QStringLiteral("Tuloslaskelmakohta"));
    EXPECT_FALSE(SqlArvoSarakkeeseen(yritys.kanta(), *luvut, 2, QStringLiteral("abc")).virhe.isEmpty());
    EXPECT_EQ(arvo(pankki, QStringLiteral("Tuloslaskelmakohta")), ennen);

    QList<qint64> askeleet;
    const SqlMuutos muutos =
        SqlArvoSarakkeeseen(yritys.kanta(), *tulos, 2, QStringLiteral("XY"), [&](qint64 tehty) { askeleet << tehty; });
    EXPECT_EQ(muutos.virhe, QString());
    // Counts the result's rows and not the different accounts behind them: 1910 twice and 6800
    // once make 3.
    EXPECT_EQ(muutos.tietueita, 3);
    EXPECT_EQ(askeleet, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(arvo(pankki, QStringLiteral("Apu_hakukoodi")), QStringLiteral("XY"));
    EXPECT_EQ(arvo(toimisto, QStringLiteral("Apu_hakukoodi")), QStringLiteral("XY"));
    EXPECT_NE(arvo(0, QStringLiteral("Apu_hakukoodi")), QStringLiteral("XY")) << "accounts without a row stay";

    // One row, as the edit mode saves a cell: the last row is the office account's.
    tulos = avaa(QStringLiteral("select Vienti.Vientiselitys, Tilit.Yksilöinti, Tilit.Apu_hakukoodi") + liitos);
    ASSERT_TRUE(tulos && tulos->moveLast());
    EXPECT_EQ(SqlArvoRiville(yritys.kanta(), *tulos, *tulos->bookmark(), 2, QStringLiteral("TK")).virhe, QString());
    EXPECT_EQ(arvo(toimisto, QStringLiteral("Apu_hakukoodi")), QStringLiteral("TK"));
    // The other account keeps the value of the earlier write, so only the bookmarked row's record
    // was touched.
    EXPECT_EQ(arvo(pankki, QStringLiteral("Apu_hakukoodi")), QStringLiteral("XY"));

    // Without the table's key in the result the column's record cannot be found.
    tulos = avaa(QStringLiteral("select Vienti.Vientiselitys, Tilit.Apu_hakukoodi") + liitos);
    ASSERT_TRUE(tulos);
    EXPECT_FALSE(SqlSarakeEiMuutettavissa(yritys.kanta(), *tulos, 1).isEmpty());
    EXPECT_FALSE(SqlArvoSarakkeeseen(yritys.kanta(), *tulos, 1, QStringLiteral("ZZ")).virhe.isEmpty());
    EXPECT_EQ(arvo(pankki, QStringLiteral("Apu_hakukoodi")), QStringLiteral("XY"));
}

TEST_F(SqlMuutoksetKanta, TypedTextsAreReadAsTheGridsShowNumbersAndDates)
{
    // Jet reads a date between # signs month first, so this is 2 January 2011, while the typed
    // texts below put the day first.
    ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("insert into Vienti (Tilinro, Vientiselitys, Määrä, Pvm) values ('1910', 'Rivi', 1, #1/2/2011#)")));
    auto tulos = avaa(QStringLiteral("select Vientiselitys, Määrä, Pvm from Vienti where Vientiselitys='Rivi'"));
    ASSERT_TRUE(tulos && tulos->hasCurrentRecord());
    // One bookmark serves all the cases, so they write to the same row one after another.
    const qint64 rivi = *tulos->bookmark();
    ScriptedUiServices ui;  // the engine's refusal is shown
    // Reads the stored value through a newly opened result. This query leaves out Vientiselitys,
    // so the field index is one less than in tulos.
    auto nyt = [this](int kenttä) {
        auto luettu = avaa(QStringLiteral("select Määrä, Pvm from Vienti where Vientiselitys='Rivi'"));
        return luettu && luettu->hasCurrentRecord() ? luettu->value(kenttä - 1).value_or(QVariant()) : QVariant();
    };
    struct Tapaus {
        int kenttä;
        const char* teksti;
        QVariant tallennettu;  // invalid: refused, the value stays
    };
    // A blank groups thousands and the comma is the decimal mark. An empty text clears the field,
    // which is expected as a typed but null QVariant. The order matters: "kaksi" meets the field
    // just cleared, and 31.2.2011, a day that does not exist, must leave 5.1.2011 in place.
    const QList<Tapaus> tapaukset{
        {1, "1 234,5", 1234.5}, {1, "-0,25", -0.25}, {1, "", QVariant(QMetaType::fromType<double>())},
        {1, "kaksi", QVariant()}, {2, "5.1.2011", QDate(2011, 1, 5)}, {2, "31.2.2011", QVariant()},
    };
    for (const Tapaus& t : tapaukset) {
        const QVariant ennen = nyt(t.kenttä);
        const SqlMuutos muutos = SqlArvoRiville(yritys.kanta(), *tulos, rivi, t.kenttä, QString::fromUtf8(t.teksti));
        const QVariant jälkeen = nyt(t.kenttä);
        // Validity is tested first because an invalid QVariant is null as well; the other way
        // round, the refused texts would be taken for cleared fields.
        if (!t.tallennettu.isValid()) {
            EXPECT_FALSE(muutos.virhe.isEmpty()) << t.teksti;
            EXPECT_EQ(jälkeen, ennen) << t.teksti;
        } else if (t.tallennettu.isNull()) {
            EXPECT_TRUE(jälkeen.isNull()) << t.teksti;
        } else if (t.kenttä == 1) {
            EXPECT_DOUBLE_EQ(jälkeen.toDouble(), t.tallennettu.toDouble()) << t.teksti;
        } else {
            EXPECT_EQ(jälkeen.toDate(), t.tallennettu.toDate()) << t.teksti;
        }
    }
}

}  // namespace
}  // namespace zelvo::test
