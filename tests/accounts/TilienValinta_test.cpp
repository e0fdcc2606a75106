// The account list on the test company with two earlier years' entry tables: the three check
// boxes, the heading lines, the start account, delivery to another window's account field, and
// the keys that close it.

#include "Tilikanta.h"

#include "accounts/TilienValinta.h"
#include "forms/kyselyform.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "forms/kytketytkentat.h"
#include "forms/ruudukot_flex.h"
#include "platform/jet/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"

#include <QDate>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;
using test::Yritysaineisto;

void Aineisto(Yritysaineisto& y)
{
    const QDate pvm(2011, 3, 1);
    y.lisääTosite(QStringLiteral("M"), 1, pvm, QStringLiteral("A"), {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    y.lisääTosite(QStringLiteral("M"), 2, pvm, QStringLiteral("B"), {{QStringLiteral("1910"), 50}, {QStringLiteral("6800"), -50}});
    jet::Database& k = y.kanta();
    EXPECT_TRUE(k.execute(QStringLiteral("Select * into [Vienti_20101231] from Vienti where Tilinro in ('1910','3000')")));
    EXPECT_TRUE(k.execute(QStringLiteral("Select * into [Vienti_20091231] from Vienti where Tilinro = '6800'")));
    EXPECT_TRUE(k.execute(QStringLiteral("Insert into [Vienti_20091231] (Tilinro, Vienti_euro) values ('1700', 5)")));
    // Not an earlier year's table: never a column.
    EXPECT_TRUE(k.execute(QStringLiteral("Select * into [Vienti_2010] from Vienti where Tilinro = '4000'")));
    EXPECT_TRUE(k.execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                         "values ('0500', 'Marginaali', 0, 500)")));
    EXPECT_TRUE(k.execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                         "values ('9990', 'YHTEENSÄ', 9, 9990)")));
}

// The grid's rows: each data row's visible cells from the number on, "|"-joined.
QStringList Rivit(const grid::FlexGrid& t)
{
    QStringList rivit;
    for (int r = 1; r < t.Rows(); ++r) {
        QStringList solut;
        for (int s = 2; s < t.Cols(); ++s)
            if (s != 3 && s != 5)
                solut << t.TextMatrix(r, s);
        rivit << solut.join(u'|');
    }
    return rivit;
}

QStringList Otsikot(const grid::FlexGrid& t)
{
    QStringList otsikot;
    for (int s = 1; s < t.Cols(); ++s)
        otsikot << t.TextMatrix(0, s);
    return otsikot;
}

class Toinen : public ui::Form {
public:
    Toinen() : Form(QStringLiteral("Toinen")) {}

protected:
    void build() override { addControl(ui::ControlKind::TextBox, QStringLiteral("Tilinro")); }
};

class TilienValintaTest : public ::testing::Test {
protected:
    TilienValintaTest() : kanta(Tilikanta::Asetukset{false, false, Aineisto})
    {
        FlexMuotoilijaAsenna();
        // Values chosen in a list reach the other windows at once.
        kanta.sql(QStringLiteral("Update Parametrit set ParPäivRuudutAutom=True"));
        TaulupaikanTietue(ParametritNro)->moveFirst();
    }
    TilienValinta& avaa()
    {
        TilienValinta& w = TilienValintaIkkuna();
        w.Aloitus();
        return w;
    }
    QString huomautus(TilienValinta& w) { return w.control(QStringLiteral("Huomautusteksti"))->Caption(); }
    Tilikanta kanta;
};

TEST_F(TilienValintaTest, ChecksSelectAccountsAndCountEntriesOfEveryYear)
{
    TilienValinta& w = avaa();
    grid::FlexGrid& t = w.FlexKontrolli();
    EXPECT_EQ(w.AikaisemmatVientitaulut, QStringLiteral("Vienti_20101231/Vienti_20091231"));
    EXPECT_TRUE(w.Check(2).Visible());
    EXPECT_EQ(Otsikot(t), (QStringList{"Tilinro2", "Tilinro", "Tyyppi", "Tilin_nimi", "Vuosisaldo_euro"}));
    EXPECT_EQ(t.Rows() - 1, 11);  // the posting accounts
    EXPECT_EQ(huomautus(w), QStringLiteral("11 tiliä"));
    EXPECT_TRUE(t.isColumnHidden(1));
    EXPECT_TRUE(t.isColumnHidden(3));
    EXPECT_EQ(t.TextMatrix(3, 2), QStringLiteral("1910"));
    EXPECT_EQ(t.TextMatrix(3, 5), QStringLiteral("150,00"));
    EXPECT_EQ(ViimeisinSqlKysely, TilienValintaSql({}, {}));
    // Only names of an earlier year's table reach the query, bracket-quoted.
    const QString sql = TilienValintaSql({false, true, true}, {"Vienti_20101231", "Vienti_1] x", "Tilit", "Vienti_2010"});
    EXPECT_TRUE(sql.contains(QStringLiteral("AS [Vienti_20101231]")));
    EXPECT_EQ(sql.count(QStringLiteral("Vienti_")), 2);  // the table and its count column

    EXPECT_FALSE(w.Check(2).Enabled());
    w.Check(1).Click();
    EXPECT_FALSE(w.Check(0).Enabled());
    EXPECT_TRUE(w.Check(2).Enabled());
    EXPECT_EQ(Otsikot(t).last(), QStringLiteral("Vientilkm"));
    EXPECT_EQ(Rivit(t), (QStringList{"1910|Pankkitili|2", "3000|Myynti|1", "6800|Toimistokulut|1"}));

    w.Check(2).Click();
    EXPECT_EQ(Otsikot(t).mid(5), (QStringList{"Vientilkm", "Vienti_20101231", "Vienti_20091231"}));
    EXPECT_EQ(Rivit(t), (QStringList{"1700|Myyntisaamiset|0|0|1", "1910|Pankkitili|2|2|0", "3000|Myynti|1|1|0",
                                     "6800|Toimistokulut|1|0|1"}));
    EXPECT_EQ(huomautus(w), QStringLiteral("4 tiliä"));

    // Without entries at all nothing is listed.
    kanta.sql(QStringLiteral("Delete from Vienti"));
    w.Check(2).Click();
    EXPECT_FALSE(w.control(QStringLiteral("FlexKontrolli"))->Visible());
    EXPECT_EQ(huomautus(w), QStringLiteral("Ei ollut yhtään tiliä annetuilla valinnoilla"));
    w.Check(1).Click();
    EXPECT_TRUE(w.Check(0).Enabled());
    EXPECT_EQ(huomautus(w), QStringLiteral("11 tiliä"));
}

TEST_F(TilienValintaTest, HeadingLinesAreIndentedBoldAndEmptied)
{
    TilienValinta& w = avaa();
    w.Check(0).Click();
    grid::FlexGrid& t = w.FlexKontrolli();
    ASSERT_EQ(t.Rows() - 1, 15);
    const auto rivi = [&](const QString& nimi) {
        for (int r = 1; r < t.Rows(); ++r)
            if (t.TextMatrix(r, 4).trimmed() == nimi)
                return r;
        return -1;
    };
    EXPECT_EQ(t.TextMatrix(rivi("Marginaali"), 4), QStringLiteral("Marginaali"));
    EXPECT_EQ(t.TextMatrix(rivi("VASTAAVAA"), 4), QStringLiteral("  VASTAAVAA"));
    EXPECT_EQ(t.TextMatrix(rivi("YHTEENSÄ"), 4), QStringLiteral("    YHTEENSÄ"));
    EXPECT_EQ(t.TextMatrix(rivi("Pankkitili"), 4), QStringLiteral("          Pankkitili"));
    EXPECT_TRUE(t.cellFontAt(rivi("VASTAAVAA"), 4).bold());
    EXPECT_FALSE(t.cellFontAt(rivi("Pankkitili"), 4).bold());
    EXPECT_EQ(t.TextMatrix(rivi("VASTAAVAA"), 2), QString());
    EXPECT_EQ(t.TextMatrix(rivi("VASTAAVAA"), 5), QString());
    EXPECT_EQ(t.TextMatrix(rivi("VASTAAVAA"), 1), QStringLiteral("1000"));
}

TEST_F(TilienValintaTest, StartAccountMovesAndKeysClose)
{
    TiliValintaAlku = QStringLiteral("3000");
    TilienValinta& w = avaa();
    grid::FlexGrid& t = w.FlexKontrolli();
    EXPECT_TRUE(TiliValintaAlku.isEmpty());
    EXPECT_EQ(t.TextMatrix(t.currentRow(), 2), QStringLiteral("3000"));
    EXPECT_TRUE(w.Visible());

    // A move by the user delivers the number to another window's account field.
    Toinen toinen;
    toinen.Load();
    ui::Control* kenttä = toinen.control(QStringLiteral("Tilinro"));
    KytketytKentätRekisteröi(&toinen, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), kenttä);
    t.setCurrentCell(3, 2);
    EXPECT_EQ(kenttä->Text(), QStringLiteral("1910"));
    KytketytKentätRekisteröi(&toinen, 1, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), kenttä);

    // The return account missing from a new result: the first data row is current.
    w.control(QStringLiteral("AutoTilinro"))->setText(QStringLiteral("1763"));
    w.Check(1).Click();
    EXPECT_EQ(t.currentRow(), 1);

    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_FALSE(w.Visible());
    w.Aloitus();  // the checked list is shown again as it was
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(t.Rows() - 1, 3);
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_FALSE(w.Visible());
    w.Aloitus();
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, t.cellRect(1, 2).center());
    EXPECT_FALSE(w.Visible());
}

}  // namespace
}  // namespace zelvo
