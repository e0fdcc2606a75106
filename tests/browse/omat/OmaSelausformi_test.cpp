// The user-defined browse form over the customer table: the query gathered from its lines and
// split for the criteria, the refusal of a query that is no select, sub-totals per city with their
// scroll tips, a criterion narrowing the rows, plain mode rebuilding only its totals, a button's
// module moving the data control, and a second opening that changes nothing.

#include "OmatTesti.h"
#include "browse/omat/OmaSelausformi.h"
#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/omaformiavaus.h"
#include "database/tietokanta.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/CellFormat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QTest>

namespace zelvo::test {

namespace {

class OmaSelausformiTest : public OmatTesti {
protected:
    OmaSelausformi* avaa(const QStringList& kuvaus)
    {
        QString parametrit;
        ToimintopyyntöAseta(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"),
                            kirjoita(QStringLiteral("selaus.flm"), kuvaus));
        OmaFormiAvaa(parametrit);
        for (ui::Form* form : ui::forms().loaded()) {
            if (auto* oma = dynamic_cast<OmaSelausformi*>(form))
                return oma;
        }
        return nullptr;
    }
    // The data rows of the grid, the sub-total rows left out, as column 1 / column 2.
    static QStringList rivit(const OmaSelausformi& f)
    {
        QStringList tekstit;
        const grid::FlexGrid& t = f.taulukko();
        for (int r = 1; r < t.Rows(); ++r) {
            if (!t.isSubtotalRow(r))
                tekstit.append(t.TextMatrix(r, 1) + u'/' + t.TextMatrix(r, 2));
        }
        return tekstit;
    }
    // The row whose column 1 shows the text; -1 when none does.
    static int rivi(const OmaSelausformi& f, const QString& teksti)
    {
        for (int r = 1; r < f.taulukko().Rows(); ++r) {
            if (f.taulukko().TextMatrix(r, 1) == teksti)
                return r;
        }
        return -1;
    }
};

// While it lives, the grids format their cells as the program does.
struct Muotoilu {
    Muotoilu() { FlexMuotoilijaAsenna(); }
    ~Muotoilu() { grid::setCellFormatter({}); }
};

const QStringList Rajauksin = {
    "formintyyppi=\"omaselausformi\"",
    "Formi=\"Asiakasselaus\"",
    "sql=\"Select Kaupunki;Rajauskenttä=-1, Nimi, Saldo",
    "sql= \"From Asiakkaat\" ' the blank before the quote: a literal all the same",
    "järjestys=\"Kaupunki, Nimi\"",
    "välisummasarakelkm=1",
    "komentonappula=\"Viimeinen;KomentoSuorita=Viimeinen\"",
    "moduli Viimeinen",
    "kontrollitoiminto Data1, movelast",
    "palautakontrolliarvo viimeinen, Data1, recordfield, Nimi",
    "moduli loppu",
};

TEST_F(OmaSelausformiTest, RajaustilaVälisummatVihjeetJaRajaus)
{
    OmaSelausformi* f = avaa(Rajauksin);
    ASSERT_NE(f, nullptr) << viestit().join(u'|').toStdString();
    EXPECT_EQ(f->kysely(), QStringLiteral(" Select Kaupunki;Rajauskenttä=-1, Nimi, Saldo From Asiakkaat"));
    EXPECT_EQ(f->sarakkeet().size(), 3);
    EXPECT_EQ(f->ryhmittely(), QStringLiteral("1"));
    EXPECT_EQ(f->Tag, QStringLiteral("selaus.flm"));
    EXPECT_EQ(rivit(*f), (QStringList{QStringLiteral("Helsinki/Alfa"), QStringLiteral("Oulu/Beta"),
                                      QStringLiteral("Oulu/Delta")}));
    const int oulu = rivi(*f, QStringLiteral("Oulu yhteensä"));
    ASSERT_GT(oulu, 0);
    EXPECT_TRUE(f->taulukko().isSubtotalRow(oulu));
    EXPECT_EQ(f->VieritysVihje(oulu), QStringLiteral(" Kaupunki Oulu "));
    EXPECT_EQ(f->VieritysVihje(1), QStringLiteral(" Kaupunki Helsinki "));
    const int kaikki = rivi(*f, QStringLiteral("Kaikki yhteensä"));
    ASSERT_GT(kaikki, 0);
    EXPECT_EQ(f->VieritysVihje(kaikki), QStringLiteral(" Kaupunki  "));

    // A criterion typed and ticked narrows the rows.
    ui::Control* kenttä = f->control(QStringLiteral("TietoKenttä"), 1);
    ui::Control* valinta = f->control(QStringLiteral("ValitaanMukaanCheck"), 1);
    ASSERT_TRUE(kenttä && valinta);
    valinta->setValue(1);
    kenttä->setText(QStringLiteral("Oulu"));
    EXPECT_TRUE(f->control(QStringLiteral("SuoritaValinta"))->Enabled());
    f->SuoritaValinta_Click();
    EXPECT_EQ(rivit(*f), (QStringList{QStringLiteral("Oulu/Beta"), QStringLiteral("Oulu/Delta")}));

    QMetaObject::invokeMethod(f->control(QStringLiteral("KomentoNappula"), 1)->widget(), "click");
    EXPECT_EQ(OhjelmaMuuttuja(QStringLiteral("viimeinen")), QStringLiteral("Delta"));

    // A double click on a column makes it the first column and the first of the order.
    valinta->setValue(0);
    kenttä->setText(QString());
    grid::FlexGrid& t = f->taulukko();
    const QRect solu = t.visualRect(t.model()->index(1, 3));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, solu.center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, solu.center());
    EXPECT_EQ(rivit(*f), (QStringList{QStringLiteral("5/Delta"), QStringLiteral("10/Alfa"), QStringLiteral("20,5/Beta")}));

    // Opening the description again changes nothing.
    const qsizetype ikkunoita = ui::forms().loaded().size();
    EXPECT_EQ(avaa(Rajauksin), f);
    EXPECT_EQ(ui::forms().loaded().size(), ikkunoita);
}

TEST_F(OmaSelausformiTest, SubTotalsAndTheGrandTotalHoldTheCentsAlsoForACustomerWithoutATown)
{
    // Towns: none -0,55; Helsinki 10,00; Oulu 20,50 + 5,00 = 25,50; all 34,95.
    ASSERT_TRUE(Tietokanta->execute(
        QStringLiteral("insert into Asiakkaat (Asnro, Nimi, Kaupunki, Saldo) values (5, 'Eino', Null, -0.55)")));
    const Muotoilu muotoilu;
    OmaSelausformi* f = avaa(Rajauksin);
    ASSERT_NE(f, nullptr) << viestit().join(u'|').toStdString();
    const grid::FlexGrid& t = f->taulukko();
    QStringList summat;
    for (int r = 1; r < t.Rows(); ++r) {
        if (t.isSubtotalRow(r))
            summat.append(t.TextMatrix(r, 1) + u'/' + t.TextMatrix(r, 3));
    }
    EXPECT_EQ(summat, (QStringList{QStringLiteral(" yhteensä/-0,55"), QStringLiteral("Helsinki yhteensä/10,00"),
                                   QStringLiteral("Oulu yhteensä/25,50"), QStringLiteral("Kaikki yhteensä/34,95")}));
}

TEST_F(OmaSelausformiTest, KyselynJakoJaHylkäys)
{
    OmaSelausformi* f = avaa({"formintyyppi=\"omaselausformi\"", "sql=\"Select Nimi, 'from' as Sana, (Saldo) From Asiakkaat",
                              "välisummasarakelkm=2", "autosummakentät=1"});
    ASSERT_NE(f, nullptr) << viestit().join(u'|').toStdString();
    // The query builder completes the items with their options; each keeps its expression first.
    QStringList lausekkeet;
    for (const QString& sarake : f->sarakkeet())
        lausekkeet.append(sarake.section(u';', 0, 0));
    EXPECT_EQ(lausekkeet, (QStringList{QStringLiteral("Nimi"), QStringLiteral("'from' as Sana"), QStringLiteral("(Saldo)")}));
    EXPECT_EQ(f->ryhmittely(), QStringLiteral("1,2,3"));
    f->Unload();

    viestit();
    EXPECT_EQ(avaa({"formintyyppi=\"omaselausformi\"", "sql=\"Päivitä Asiakkaat From Asiakkaat"}), nullptr);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Sql-kyselyn täytyy alkaa Select-käskyllä")});
    // A lower-case query is a query all the same.
    EXPECT_NE(avaa({"formintyyppi=\"omaselausformi\"", "sql=\"select nimi from asiakkaat"}), nullptr);
}

TEST_F(OmaSelausformiTest, PelkkäKyselyRakentaaVainSummat)
{
    OmaSelausformi* f = avaa({"formintyyppi=\"omaselausformi\"", "sqllause=1",
                              "sql=\"select Nimi, Saldo from Asiakkaat order by Asnro"});
    ASSERT_NE(f, nullptr) << viestit().join(u'|').toStdString();
    EXPECT_TRUE(f->pelkkäKysely());
    EXPECT_EQ(rivit(*f).size(), 3);
    const int kaikki = rivi(*f, QStringLiteral("Kaikki yhteensä"));
    ASSERT_GT(kaikki, 0);
    EXPECT_EQ(f->control(QStringLiteral("TietoKenttä"), 2), nullptr);

    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Asiakkaat (Asnro, Nimi, Saldo) values (9, 'Eeta', 1)")));
    f->SuoritaValinta_Click();
    EXPECT_EQ(rivit(*f).size(), 3);
    EXPECT_GT(rivi(*f, QStringLiteral("Kaikki yhteensä")), 0);
}

TEST_F(OmaSelausformiTest, APlainQueryRunAgainHasOneGrandTotalOfTheRowsShown)
{
    const Muotoilu muotoilu;
    OmaSelausformi* f = avaa({"formintyyppi=\"omaselausformi\"", "sqllause=1",
                              "sql=\"select Nimi, Saldo from Asiakkaat order by Asnro"});
    ASSERT_NE(f, nullptr) << viestit().join(u'|').toStdString();
    // 10,00 + 20,50 + 5,00 = 35,50; a record added later is not among the rows shown.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Asiakkaat (Asnro, Nimi, Saldo) values (9, 'Eeta', 1)")));
    for (int kerta = 0; kerta < 2; ++kerta) {
        f->SuoritaValinta_Click();
        const grid::FlexGrid& t = f->taulukko();
        QStringList summat;
        for (int r = 1; r < t.Rows(); ++r)
            if (t.isSubtotalRow(r))
                summat.append(t.TextMatrix(r, 1) + u'/' + t.TextMatrix(r, 2));
        EXPECT_EQ(summat, QStringList{QStringLiteral("Kaikki yhteensä/35,50")}) << kerta;
    }
}

}  // namespace

}  // namespace zelvo::test
