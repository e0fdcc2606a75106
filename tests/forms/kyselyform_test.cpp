// Query forms: definitions completed by the first run, criteria rows laid out, the SELECT built from
// two typed criteria, the stop box without fields, the current record kept, and the failures.

#include "Kehys.h"
#include "core/parametriteksti.h"
#include "database/kaava.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/kyselyform_data.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <QTemporaryDir>

namespace zelvo::test {
namespace {

using ui::ControlKind;

// Twips as they come back from a widget: whole pixels.
int näytöllä(int twips)
{
    return ui::pixelsToTwips(ui::twipsToPixels(twips));
}

class KyselyLomake : public ui::Form {
public:
    // The shared layout would scale the rows with the window; these tests place them alone.
    KyselyLomake() : Form(QStringLiteral("KyselyLomake")) { hookUse = {false, false, false, false}; }
    grid::FlexGrid& taulukko() const { return *control(QStringLiteral("Taulukko"))->widgetAs<grid::FlexGrid>(); }

protected:
    void build() override
    {
        for (int i : {0, 1}) {
            addControl(ControlKind::Label, QStringLiteral("TekstiLabel"), i).Move(150, 150, 1200, 285);
            addControl(ControlKind::CheckBox, QStringLiteral("ValitaanMukaanCheck"), i).Move(1400, 165, 255, 255);
            addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), i).Move(1700, 150, 1500, 285);
        }
        control(QStringLiteral("TietoKenttä"), 1)->setTabIndex(3);
        addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 600, 6000, 255);
        addControl(ControlKind::CheckBox, QStringLiteral("MemoKenttienKorkeus")).Move(6300, 600, 1500, 255);
        addWidgetControl(new grid::FlexGrid, QStringLiteral("Taulukko")).Move(150, 2000, 8000, 3000);
    }
};

struct Vienti {
    const char* tili;
    const char* selite;
    double mk;
    double euro;
};

class Kyselyform : public Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        OptioKaavatKäyttöön();
        ASSERT_TRUE(kansio.isValid());
        Tietokanta = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
        ASSERT_TRUE(Tietokanta);
        jet::TableDef t(QStringLiteral("Vienti"));
        t.appendField({QStringLiteral("Yksilöinti"), jet::DataType::Long, 0, true, false, jet::AutoIncrField});
        t.appendField({QStringLiteral("Tilinro"), jet::DataType::Text, 6});
        t.appendField({QStringLiteral("Selite"), jet::DataType::Text, 50});
        t.appendField({QStringLiteral("Vienti_mk"), jet::DataType::Currency});
        t.appendField({QStringLiteral("Vienti_euro"), jet::DataType::Currency});
        t.appendField({QStringLiteral("Pvm"), jet::DataType::Date});
        ASSERT_TRUE(Tietokanta->appendTableDef(t)) << jet::lastError().description.toStdString();
        auto rs = Tietokanta->openRecordset(QStringLiteral("Vienti"));
        for (const Vienti& v : {Vienti{"1910", "Kassa", 10, 1}, Vienti{"1910", "O'Brien", 20, 2},
                                Vienti{"1920", "Kassa", 30, 3}, Vienti{"3000", "Myynti", 40, 4}}) {
            ASSERT_TRUE(rs->addNew());
            rs->setValue(QStringLiteral("Tilinro"), QString::fromUtf8(v.tili));
            rs->setValue(QStringLiteral("Selite"), QString::fromUtf8(v.selite));
            rs->setValue(QStringLiteral("Vienti_mk"), v.mk);
            rs->setValue(QStringLiteral("Vienti_euro"), v.euro);
            ASSERT_TRUE(rs->update()) << jet::lastError().description.toStdString();
        }
        ikkuna().Load();
        ikkuna().setWidth(8000);
        data.sido(&ikkuna().taulukko());
        ViimeisinSqlKysely.clear();
    }
    void TearDown() override
    {
        ui::forms().reset();
        Tietokanta.reset();
        Kehys::TearDown();
    }

    KyselyLomake& ikkuna() { return ui::forms().instance<KyselyLomake>(); }
    ui::Control& rivi(const char* nimi, int i) { return *ikkuna().control(QString::fromUtf8(nimi), i); }

    void aja(int16_t& tila)
    {
        RajausKyselyTee(ikkuna(), data, ikkuna().taulukko(), tila, määritykset, järjestys, from, järjestysteksti,
                        summat, ryhmät, muistio, parametrit);
    }
    // The first run without criteria, then the criteria rows, every include box ticked.
    void avaa()
    {
        int16_t tila = KyselyEnsimmäinen;
        aja(tila);
        EXPECT_EQ(tila, KyselyKaikki);
        RajausruutuRakenna(ikkuna(), nullptr, määritykset, järjestys, false, false, parametrit);
        for (int i = 1; i <= järjestys.size(); ++i)
            if (ui::Control* valinta = ikkuna().control(QStringLiteral("ValitaanMukaanCheck"), i))
                valinta->setValue(1);
    }
    // The rows of the query in column s, without the total row of the money column Summa.
    QStringList sarake(int s)
    {
        QStringList arvot;
        for (int r = 1; r < ikkuna().taulukko().Rows(); ++r)
            if (!ikkuna().taulukko().isSubtotalRow(r))
                arvot << ikkuna().taulukko().TextMatrix(r, s);
        return arvot;
    }
    QString paluuehto()
    {
        QString ehto;
        QString varasto = parametrit;
        ParametriKäsittele(QStringLiteral("Paluuarvo"), QStringLiteral("Rajausehto"), ehto, varasto, QStringLiteral("{Arvo}"));
        return ehto;
    }

    QTemporaryDir kansio;
    Datakontrolli data;
    QStringList määritykset{QStringLiteral("Vienti.Yksilöinti"),
                            QStringLiteral("Tietokantakenttä=\"Vienti.Tilinro\";Otsikko=\"Tili\";Rajauskenttä=-1"),
                            QStringLiteral("Tietokantakenttä=\"Vienti.Selite\""),
                            QStringLiteral("Vienti_mk+Vienti_euro;OtsikkoAs=\"Summa\"")};
    QList<int16_t> järjestys{0, 1, 2, 3};
    QString from = QStringLiteral(" From Vienti ");
    QString järjestysteksti;
    QString summat;
    QString ryhmät;
    int16_t muistio = 0;
    QString parametrit = QStringLiteral("{SQLmääritykset=[AutoRajauskentät=\"1\"]}");
};

TEST_F(Kyselyform, FirstRunCompletesTheDefinitionsAndQueriesEveryField)
{
    int16_t tila = KyselyEnsimmäinen;
    aja(tila);
    EXPECT_EQ(tila, KyselyKaikki);
    EXPECT_EQ(määritykset[0], QStringLiteral("Vienti.Yksilöinti;Tietokantakenttä=\"Vienti.Yksilöinti\";Otsikko=\"Yksilöinti\""))
        << "a field that mentions yksilöinti gets no criteria row";
    EXPECT_EQ(määritykset[1], QStringLiteral("Tietokantakenttä=\"Vienti.Tilinro\";Otsikko=\"Tili\";Rajauskenttä=-1"));
    EXPECT_EQ(määritykset[2], QStringLiteral("Tietokantakenttä=\"Vienti.Selite\";Otsikko=\"Selite\";Rajauskenttä=-1"));
    EXPECT_EQ(määritykset[3], QStringLiteral("Vienti_mk+Vienti_euro;OtsikkoAs=\"Summa\";Laskennallinenkenttä=-1;"
                                             "Tietokantakenttä=\"Vienti_mk+Vienti_euro\";Otsikko=\"Summa\";Rajauskenttä=-1"));
    EXPECT_EQ(ViimeisinSqlKysely,
              QStringLiteral("Select Vienti.Yksilöinti,Vienti.Tilinro,Vienti.Selite,Vienti_mk+Vienti_euro as Summa  From Vienti "
                             " order by Vienti.Yksilöinti,Vienti.Tilinro,Vienti.Selite,Vienti_mk+Vienti_euro"));
    EXPECT_EQ(järjestysteksti, QStringLiteral("Vienti.Yksilöinti,Vienti.Tilinro,Vienti.Selite,Vienti_mk+Vienti_euro"));
    EXPECT_EQ(ikkuna().taulukko().TextMatrix(0, 4), QStringLiteral("Summa"));
    EXPECT_EQ(sarake(2), QStringList({"1910", "1910", "1920", "3000"}));
    EXPECT_EQ(paluuehto(), QString());
}

TEST_F(Kyselyform, CriteriaRowsOneALineOrFlowingWhileTheyFit)
{
    int16_t tila = KyselyEnsimmäinen;
    aja(tila);
    RajausruutuRakenna(ikkuna(), nullptr, määritykset, järjestys, false, false, parametrit);
    EXPECT_EQ(ikkuna().UBound(QStringLiteral("TietoKenttä")), 4) << "rows 2 to 4 are the criteria rows";
    EXPECT_EQ(rivi("TietoKenttä", 2).Top(), 150);
    // Each row 50 twips below the one before, on whole pixels.
    EXPECT_EQ(rivi("TietoKenttä", 3).Top(), näytöllä(150 + 285 + 50));
    const int neljäs = näytöllä(rivi("TietoKenttä", 3).Top() + 285 + 50);
    EXPECT_EQ(rivi("TietoKenttä", 4).Top(), neljäs);
    EXPECT_EQ(rivi("TekstiLabel", 4).Top(), neljäs);
    EXPECT_EQ(rivi("ValitaanMukaanCheck", 4).Top(), näytöllä(neljäs + 15));
    EXPECT_EQ(rivi("TekstiLabel", 2).Caption(), QStringLiteral("Tili"));
    EXPECT_EQ(rivi("TekstiLabel", 3).Caption(), QStringLiteral("Selite"));
    EXPECT_EQ(rivi("TietoKenttä", 3).Tag, määritykset[2]);
    EXPECT_LT(rivi("TekstiLabel", 3).TabIndex(), rivi("ValitaanMukaanCheck", 3).TabIndex());
    EXPECT_LT(rivi("ValitaanMukaanCheck", 3).TabIndex(), rivi("TietoKenttä", 3).TabIndex());
    EXPECT_EQ(ikkuna().control(QStringLiteral("Huomautusteksti"))->Top(), näytöllä(neljäs + 285 + 50))
        << "the notice line moves below the rows";

    RajausruutuRakenna(ikkuna(), nullptr, määritykset, järjestys, false, true, parametrit);
    EXPECT_EQ(rivi("TietoKenttä", 2).Top(), 150);
    EXPECT_EQ(rivi("TekstiLabel", 3).Top(), 150);
    EXPECT_EQ(rivi("TekstiLabel", 3).Left(), 3300) << "the second row follows the first on its line";
    EXPECT_EQ(rivi("TietoKenttä", 3).Left(), näytöllä(3300 + 1550));
    EXPECT_EQ(rivi("TekstiLabel", 4).Left(), 150) << "the third does not fit and starts a line";
    EXPECT_EQ(rivi("TekstiLabel", 4).Top(), näytöllä(150 + 285 + 50));
}

TEST_F(Kyselyform, TwoCriteriaRowsGiveTheirConditionsQuotedInTheSelect)
{
    avaa();
    rivi("TietoKenttä", 2).setText(QStringLiteral("1910"));
    rivi("TietoKenttä", 3).setText(QStringLiteral("O'Brien"));
    int16_t tila = KyselyRajauksin;
    aja(tila);
    const QString ehto = QStringLiteral(" where (Vienti.Tilinro Like '*1910*') and (Vienti.Selite Like '*O''Brien*')");
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select Vienti.Yksilöinti,Vienti.Tilinro,Vienti.Selite,"
                                                 "Vienti_mk+Vienti_euro as Summa  From Vienti  ") +
                                      ehto + QStringLiteral(" order by ") + järjestysteksti);
    EXPECT_EQ(paluuehto(), ehto);
    EXPECT_EQ(sarake(3), QStringList{"O'Brien"});

    from = QStringLiteral(" From Vienti Where Vienti.Vienti_mk>15 ");
    rivi("TietoKenttä", 3).setText(QString());
    rivi("ValitaanMukaanCheck", 3).setValue(0);
    aja(tila);
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select Vienti.Yksilöinti,Vienti.Tilinro,Vienti_mk+Vienti_euro as Summa "
                                                 " From Vienti Where Vienti.Vienti_mk>15  and (Vienti.Tilinro Like '*1910*')"
                                                 " order by ") + järjestysteksti)
        << "an unticked field leaves the select list; a from text with its own where gets \"and\"";
    EXPECT_EQ(sarake(2), QStringList{"1910"});
}

// A bound typed on a computed field, whose type the structure does not know, would be quoted and
// take in every number: it is refused, and no query runs with it.
TEST_F(Kyselyform, ABoundOnAComputedFieldIsRefused)
{
    määritykset = {QStringLiteral("Tietokantakenttä=\"Vienti_mk+Vienti_euro\";Otsikko=\"Summa\";Rajauskenttä=-1")};
    järjestys = {0};
    avaa();
    rivi("TietoKenttä", 1).setText(QStringLiteral("<3O00"));
    ViimeisinSqlKysely.clear();
    int16_t tila = KyselyRajauksin;
    aja(tila);
    EXPECT_FALSE(ViimeisinSqlKysely.contains(QStringLiteral("3O00"))) << ViimeisinSqlKysely.toStdString();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen rajausehto: 3O00"));
}

TEST_F(Kyselyform, CriterionGoesBeforeAGroupBy)
{
    määritykset = {QStringLiteral("Tietokantakenttä=\"Vienti.Tilinro\";Rajauskenttä=-1")};
    järjestys = {0};
    from = QStringLiteral(" From Vienti group by Vienti.Tilinro");
    avaa();
    rivi("TietoKenttä", 1).setText(QStringLiteral("=1910"));
    int16_t tila = KyselyRajauksin;
    aja(tila);
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select Vienti.Tilinro  From Vienti   where (Vienti.Tilinro='1910') "
                                                 "group by Vienti.Tilinro order by Vienti.Tilinro"));
    EXPECT_EQ(sarake(1), QStringList{"1910"});
}

TEST_F(Kyselyform, RowsFromTheDataControlsTableFields)
{
    int16_t tila = KyselyEnsimmäinen;
    aja(tila);
    RajausruutuRakenna(ikkuna(), nullptr, määritykset, järjestys, true, false,
                       QStringLiteral("{SQL=[RajauskentätDatakontrollista=\"1\"]}"), &data);
    EXPECT_EQ(ikkuna().UBound(QStringLiteral("TietoKenttä")), 3) << "the computed column comes from no table";
    EXPECT_EQ(rivi("TekstiLabel", 1).Caption(), QStringLiteral("Vienti.Yksilöinti"));
    EXPECT_EQ(rivi("TekstiLabel", 3).Caption(), QStringLiteral("Vienti.Selite"));
    EXPECT_TRUE(rivi("TietoKenttä", 3).Tag.isEmpty());
}

TEST_F(Kyselyform, NoFieldTickedShowsTheStopBoxAndKeepsTheGrid)
{
    määritykset = {QStringLiteral("Tietokantakenttä=\"Vienti.Tilinro\";Rajauskenttä=-1"),
                   QStringLiteral("Tietokantakenttä=\"Vienti.Selite\";Rajauskenttä=-1")};
    järjestys = {0, 1};
    avaa();
    const QString ennen = ViimeisinSqlKysely;
    rivi("ValitaanMukaanCheck", 1).setValue(0);
    rivi("ValitaanMukaanCheck", 2).setValue(0);
    int16_t tila = KyselyRajauksin;
    aja(tila);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Yhtään kenttää ei ole valittu, kyselyä ei voi tehdä"));
    EXPECT_EQ(ui.shown.last().icon, ui::MessageIcon::Stop);
    EXPECT_EQ(ViimeisinSqlKysely, ennen);
    EXPECT_EQ(ikkuna().taulukko().Rows(), 5);
}

TEST_F(Kyselyform, CurrentRecordStaysCurrentAfterACriteriaRun)
{
    avaa();
    grid::FlexGrid& t = ikkuna().taulukko();
    const int yks = FlexSarakeNimellä(t, QStringLiteral("Yksilöinti"));
    ASSERT_GT(yks, 0);
    t.setCurrentCell(3, 1);
    const QString valittu = t.TextMatrix(3, yks);
    rivi("TietoKenttä", 3).setText(QStringLiteral("Kassa"));
    int16_t tila = KyselyRajauksin;
    aja(tila);
    ASSERT_EQ(sarake(3), QStringList({"Kassa", "Kassa"}));
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(t.TextMatrix(t.currentRow(), yks), valittu);
}

TEST_F(Kyselyform, UnreadableDateOrRefusedSqlRunsNothing)
{
    määritykset.append(QStringLiteral("Tietokantakenttä=\"Vienti.Pvm\";Rajauskenttä=-1"));
    järjestys.append(4);
    avaa();
    const QString ennen = ViimeisinSqlKysely;
    rivi("TietoKenttä", 2).setText(QStringLiteral("1910"));
    rivi("TietoKenttä", 5).setText(QStringLiteral("3000"));
    int16_t tila = KyselyRajauksin;
    const qsizetype laatikot = ui.shown.size();
    aja(tila);
    EXPECT_GT(ui.shown.size(), laatikot) << "the date is reported";
    EXPECT_EQ(ViimeisinSqlKysely, ennen) << "a query without the bad criterion would show rows not asked for";
    EXPECT_EQ(ikkuna().taulukko().Rows(), 6);  // the heading, four rows and the total of Summa

    rivi("TietoKenttä", 5).setText(QString());
    from = QStringLiteral(" From EiTaulua ");
    aja(tila);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.last().text.contains(QStringLiteral("Virheellinen valinta"))) << ui.shown.last().text.toStdString();
    EXPECT_EQ(ikkuna().taulukko().Rows(), 6) << "the grid keeps its rows";
}

}  // namespace
}  // namespace zelvo::test
