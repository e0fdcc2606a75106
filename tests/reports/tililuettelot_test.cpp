// The chart-of-accounts list, the account balance list and the tax-form code list on the
// statement chart of the test company.

#include "Raporttitesti.h"

#include "core/odotusruutu.h"
#include "forms/kyselyform.h"
#include "printing/sivutapahtumat.h"
#include "reports/raportit.h"

namespace zelvo {
namespace {

// Each test fills the statement chart, builds a request of fields, condition and order, runs one
// list routine and compares the rows it returns. The message list, the last query text and the
// repeating heading are state left by the latest run, so they are checked before another print
// replaces them.
class Tililuettelot : public test::Raporttitesti {
protected:
    void aineisto() override { yritys.lisääLaskelmatilikartta(); }

    // The tax-form code list as its groups: the heading, ":" and the accounts, "*" after an
    // account marked as carrying several codes.
    QStringList koodiryhmät(const QString& ehto)
    {
        QStringList ryhmät;
        // A bold row with a first cell and an empty second one opens a group. Bold rows with both
        // cells filled, such as column headings, are skipped, and other rows append their account
        // and mark to the latest group. Rows 6810 and 6820 with "*" under 340 thus give "
        // 340:6810,6820*". A group heading must come before the first account, because last()
        // needs a non-empty list.
        for (const Tulosrivi& rivi : tulosta(VerolomakekooditTulosta, pyyntö("", ehto, " order by Tilinrolajittelu"))) {
            const QStringList solut = rivi.solut.split(u'|');
            if (rivi.lihava && solut.size() > 1 && solut[1].isEmpty() && !solut[0].isEmpty())
                ryhmät << solut[0] + u':';
            else if (!rivi.lihava || solut[0].isEmpty())
                ryhmät.last() += (ryhmät.last().endsWith(u':') ? QString() : QStringLiteral(",")) + solut[1] + solut[3];
        }
        return ryhmät;
    }
};

TEST_F(Tililuettelot, TheChartShowsHeadingsIndentedByLevelAndAccountsWithTheirSettings)
{
    // The qualifier is needed: the local variable has the method's name and hides it already in
    // its own initializer.
    const QString pyyntö = Raporttitesti::pyyntö(
        "Tilin_nimi", " where Tilinro in ('1000','1001','1002','1003','1100','1700','2990','3000','6820')",
        " order by Tilinrolajittelu");
    // Headings are indented two blanks per level, so level 4 gets eight. Accounts get nine
    // whatever heading precedes them, as 3000 shows after the level-0 heading 2990.
    const QStringList odotetut{
        "*Otsnro|Tilinro|Tilin/otsikon nimi|Tyyppi|Alv|Alv-pros|Alv va.t.|Vlom|TasEr|SalRe",
        "*|||||||||",
        "*  1000||  VASTAAVAA|1||||||",
        "*    1001||    PYSYVÄT VASTAAVAT|2||||||",
        "*      1002||      Aineelliset hyödykkeet|3||||||",
        "*        1003||        Koneet ja kalusto|4||||||",
        "|1100|         Koneet||||||Saldo|",
        "|1700|         Myyntisaamiset|||||||Myre",
        "*2990||TULOSLASKELMA|0||||||",
        "|3000|         Myynti||20|24|2939|301,302||",
        "|6820|         ATK-kulut||30|24||340,341||",
    };
    EXPECT_EQ(tulostaTekstinä(TililuetteloTulosta, pyyntö), odotetut);
    EXPECT_TRUE(toistuvaOtsikko.endsWith("|Otsnro|Tilinro|Tilin/otsikon nimi|Tyyppi|Alv|Alv-pros|Alv va.t.|Vlom|TasEr|SalRe;;"));
    EXPECT_EQ(ViimeisinSqlKysely, "Select Tilinro,Tilin_nimi from tilit  where Tilinro in ('1000','1001','1002','1003',"
                                  "'1100','1700','2990','3000','6820') order by Tilinrolajittelu");
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Tililuettelot, NothingToPrintAndARefusedQueryEndWithTheirMessagesAndNoHeading)
{
    EXPECT_TRUE(tulosta(TililuetteloTulosta, pyyntö("Tilin_nimi", " where Tilinro='9999'", "")).isEmpty());
    EXPECT_TRUE(tulosta(VerokoodittomatTilitTulosta, pyyntö("", " where Tilinro='9999'", "")).isEmpty());
    // Account 1000 exists but has no code, so a list that would hold nothing but uncoded accounts
    // counts as empty.
    EXPECT_TRUE(tulosta(VerolomakekooditTulosta, pyyntö("", " where Tilinro='1000'", "")).isEmpty());
    // An empty field list gives a query the database refuses.
    EXPECT_TRUE(tulosta(TililuetteloTulosta, pyyntö("", "", "")).isEmpty());
    const QStringList näytetyt = viestit();
    // Four runs give one message each, in run order; the assertion stops the test before the
    // indexing below could go out of range.
    ASSERT_EQ(näytetyt.size(), 4);
    EXPECT_EQ(näytetyt[0], "Ei tulostettavia tilitietoja");
    EXPECT_EQ(näytetyt[1], "Ei tulostettavia tietoja");
    EXPECT_EQ(näytetyt[2], "Yhdellekään tilille ei ole määritelty verolomakekoodia");
    EXPECT_TRUE(näytetyt[3].contains("Virhe tililuettelon tulostuksessa")) << näytetyt[3].toStdString();
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
    EXPECT_TRUE(ToistuvaOtsikkotaulukko.isEmpty());
}

TEST_F(Tililuettelot, TheBalanceListPrintsHeadingsLikeAccountsWithTheirYearBalance)
{
    yritys.lisääMyyntilasku(1, QDate(2011, 3, 1), 100);
    // 1000 is a heading, so a balance set on it shows that headings print theirs as accounts do.
    sql("update Tilit set Vuosisaldo_euro=12.5 where Tilinro='1000'");
    const QStringList rivit = tulostaTekstinä(
        VerokoodittomatTilitTulosta, pyyntö("", " where (Verolomakekoodi is null or Verolomakekoodi='') and Tilinro<'2000'",
                                            " order by Tilinrolajittelu"));
    ASSERT_GE(rivit.size(), 4);
    EXPECT_EQ(rivit[0], "*Tilinro|Tilin/otsikon nimi|Saldo euro");
    EXPECT_EQ(rivit[2], "1000|VASTAAVAA|12,50");
    EXPECT_TRUE(rivit.contains("1700|Myyntisaamiset|124,00")) << rivit.join('\n').toStdString();
    // The two extra rows are the column heading and the one after it. The condition compares text
    // and leaves out 2000 itself.
    EXPECT_EQ(rivit.size(), 2 + 12);  // the twelve rows below 2000 without a code
}

TEST_F(Tililuettelot, TaxFormCodesGroupAccountsByCodeWithinTheRange)
{
    const QString ilmanKoodia = "<tyhjä>:1000,1001,1002,1003,1100,1500,1700,1701,1763,1900,1910,1999,2000,2001,2250,2370,"
                                "2800,2870,2871,2939,2990,2991,2999,3500,3990,4010,4150,4500,5000,6000,6800,6999,8990";
    struct Tapaus {
        QString ehto;
        QStringList ryhmät;
    };
    // An upper limit alone keeps the uncoded accounts, while a lower limit or an exact code drops
    // them. Account 6820 keeps its "*" under 340 alone, since the mark tells of all its codes, not
    // just those in range.
    const QList<Tapaus> tapaukset{
        // "07" and "7" read as one code; a negative code is below the lower limit 0.
        {"", {ilmanKoodia, " 7:9010,9020", " 301:3000*,3010", " 302:3000*", " 320:5010", " 330:4000", " 340:6810,6820*",
              " 341:6820*"}},
        {" where Tyyppi=-1 and verolomakekoodit<=302",
         {"<tyhjä>:1100,1700,1701,1763,1910,2250,2370,2870,2871,2939,4010,4150,6800", " 7:9010,9020", " 301:3000*,3010",
          " 302:3000*"}},
        {" where Tyyppi=-1 AND VEROLOMAKEKOODIT>=330", {" 330:4000", " 340:6810,6820*", " 341:6820*"}},
        {" where Tyyppi=-1 and verolomakekoodit=340", {" 340:6810,6820*"}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(koodiryhmät(t.ehto), t.ryhmät) << t.ehto.toStdString();
    // The code limit is taken out of the condition before the query runs, so the database sees
    // only Tyyppi=-1. The text is that of the last case above.
    EXPECT_EQ(ViimeisinSqlKysely, "Select Tilinro  from tilit  where Tyyppi=-1  order by Tilinrolajittelu");
}

}  // namespace
}  // namespace zelvo
