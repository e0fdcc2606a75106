// The VAT accounts browse on the test company: boxes per code and per percentage as written, the
// selection they make, and a change of a percentage with its report, its new box and its failure
// when an account has gone meanwhile, with the progress window stepping per account.

#include "Hiiriklikkaus.h"
#include "Tilikanta.h"

#include "OdotusTila.h"
#include "accounts/AlvTilienSelaus.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "forms/yleisdialogi.h"
#include "platform/jet/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Tilikanta;

class AlvTilienSelausTest : public ::testing::Test {
protected:
    AlvTilienSelausTest()
    {
        kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='8,22,17' where Tilinro='3000'"));
        kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='22' where Tilinro='4000'"));
        kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='25.5' where Tilinro='4010'"));
        kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='' where Tilinro='4150'"));
        kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='150' where Tilinro='6800'"));
    }
    QStringList tilit()
    {
        QStringList t;
        const grid::FlexGrid& g = w().vsFlexArray1();
        for (int r = 1; r < g.Rows(); ++r)
            t << g.TextMatrix(r, 1) + u':' + g.TextMatrix(r, 4);
        return t;
    }
    AlvTilienSelaus& w() { return AlvTilienSelausIkkuna(); }
    Tilikanta kanta;
};

// The press on "Sulje" reaches the guide service, which lets the waiting release run: one click
// closes the window all the same.
TEST_F(AlvTilienSelausTest, OneClickOnSuljeClosesTheWindowWhileTheGuideLetsEventsRun)
{
    w().Aloitus();
    test::OpasteOdottaa opaste;
    test::KlikkaaKutenIkkunajärjestelmä(*w().c(QStringLiteral("Sulje")).widget());
    EXPECT_GT(opaste.kutsut, 0);
    EXPECT_FALSE(w().isLoaded());
}

TEST_F(AlvTilienSelausTest, BoxesSelectTheAccountsByCodeAndPercentage)
{
    w().Aloitus();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Virheellinen alv-prosentti: 150")});
    EXPECT_EQ(w().AlvKoodit, (QList<int16_t>{20, 21, 30, 31, 32}));
    EXPECT_EQ(w().AlvProsentit, (QStringList{"8", "17", "22", "24", "25.5"}));
    EXPECT_EQ(w().c(QStringLiteral("AlvProsentti"), 5).Caption(), QStringLiteral("25.5"));
    EXPECT_TRUE(w().c(QStringLiteral("AlvKoodi"), 4).Value() != 0);
    EXPECT_GT(w().c(QStringLiteral("AlvKoodi"), 1).Top(), w().c(QStringLiteral("AlvKoodi"), 0).Top());
    EXPECT_EQ(tilit(), (QStringList{"3000:8,22,17", "3010:24", "4000:22", "4010:25.5", "4150:"}));

    w().c(QStringLiteral("AlvProsentti"), 0).Click();  // no more accounts without a percentage
    EXPECT_EQ(tilit().size(), 4);
    w().c(QStringLiteral("AlvProsentti"), 3).Click();  // nor with 22 only
    EXPECT_EQ(tilit(), (QStringList{"3000:8,22,17", "3010:24", "4010:25.5"}));
    w().c(QStringLiteral("AlvKoodi"), 0).Click();  // code 20 off
    EXPECT_EQ(tilit(), (QStringList{"3010:24", "4010:25.5"}));
    w().c(QStringLiteral("VainViennilliset")).Click();
    EXPECT_TRUE(tilit().isEmpty());

    // "Tulosta" draws the grid as a picture onto a landscape page.
    PopupKomento = QStringLiteral("Tulosta");
    w().PopupToimintoSuorita();
    const auto dokumentti = TulostusPinta().document();
    ASSERT_TRUE(dokumentti && !dokumentti->pages().empty());
    bool kuva = false;
    for (const print::PageItem& osa : dokumentti->pages().front().items)
        kuva = kuva || std::holds_alternative<print::PictureItem>(osa);
    EXPECT_TRUE(kuva);
    EXPECT_EQ(PopupKomento, QString());

    // Closed and opened again: the boxes are built anew, all checked.
    w().c(QStringLiteral("Sulje")).Click();
    EXPECT_FALSE(w().isLoaded());
    w().Aloitus();
    EXPECT_EQ(w().AlvProsentit.size(), 5);
    EXPECT_EQ(tilit().size(), 5);
}

TEST_F(AlvTilienSelausTest, ChangeRewritesTheListedAccountsPrintsTheReportAndAddsTheBox)
{
    w().Aloitus();
    kanta.viestit();
    ui::Control& valinta = w().c(QStringLiteral("KäsiteltäväAlvProsCombo"));
    valinta.setListIndex(3);  // "22"
    EXPECT_EQ(w().c(QStringLiteral("AlvProsPoista")).Caption(), QStringLiteral("Poista alv-pros. 22"));
    w().c(QStringLiteral("AlvSyöttökenttä")).setText(QStringLiteral("23,5"));
    EXPECT_EQ(w().c(QStringLiteral("AlvProsMuuta")).Caption(), QStringLiteral("Muuta alv.pros. 22% => 23,5%"));
    EXPECT_TRUE(w().c(QStringLiteral("AlvProsMuuta")).Enabled());

    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsMuuta")).Click();
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,23.5,17"));
    EXPECT_EQ(kanta.arvo("4000", "Alv_prosentit").toString(), QStringLiteral("23.5"));
    EXPECT_EQ(w().AlvProsentit.last(), QStringLiteral("23.5"));  // a box for the new percentage, at the end
    EXPECT_TRUE(tilit().contains(QStringLiteral("4000:23.5")));

    const auto dokumentti = TulostusPinta().document();
    ASSERT_TRUE(dokumentti);
    QStringList rivit;
    for (const print::FlowBlock& osa : dokumentti->flow())
        if (const auto* t = std::get_if<print::FlowTable>(&osa))
            for (const print::FlowRow& r : t->rows) {
                QStringList solut;
                for (const print::FlowCell& s : r.cells)
                    solut << s.text;
                rivit << solut.join(u'|');
            }
    EXPECT_TRUE(rivit.contains(QStringLiteral("|3000|Myynti|20|8,22,17|8,23.5,17"))) << rivit.join(u'\n').toStdString();
    EXPECT_TRUE(rivit.contains(QStringLiteral("|4000|Ostot|30|22|23.5")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("|Muutettiin 2 tilin alv-prosentti 22% => 23.5%.")));

    // An account deleted after the grid was filled: nothing is written, and the user is told.
    kanta.sql(QStringLiteral("Delete from Tilit where Tilinro='4000'"));
    kanta.viestit();
    valinta.setListIndex(1);  // "8"
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsPoista")).Click();
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral("Tiliä 4000 ei löytynyt")));
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,23.5,17"));

    // Answered No: nothing changes.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    w().c(QStringLiteral("AlvProsPoista")).Click();
    EXPECT_EQ(w().c(QStringLiteral("Huomautusteksti")).Caption(), QStringLiteral("Ei muuteta"));
}

// Chooses the percentage in the combo by its text.
void ProsenttiValitse(AlvTilienSelaus& w, const QString& prosentti)
{
    ui::Control& valinta = w.c(QStringLiteral("KäsiteltäväAlvProsCombo"));
    for (int i = 0; i < valinta.ListCount(); ++i)
        if (valinta.List(i) == prosentti)
            return valinta.setListIndex(i);
    ADD_FAILURE() << "no combo item " << prosentti.toStdString();
}

TEST_F(AlvTilienSelausTest, RemovingAPercentageTakesTheCounterAccountOfItsPlace)
{
    // 3010 pairs 24 with 2939, 14 with 1763 and 10 with 2870; 3000 has one counter account for all.
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='24,14,10', Alv_autom_vastatilit='2939,1763,2870' where Tilinro='3010'"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='8,14,17', Alv_autom_vastatilit='2939' where Tilinro='3000'"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='14,24', Alv_autom_vastatilit='1763' where Tilinro='4010'"));
    w().Aloitus();
    kanta.viestit();
    ProsenttiValitse(w(), QStringLiteral("14"));
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsPoista")).Click();
    EXPECT_EQ(kanta.arvo("3010", "Alv_prosentit").toString(), QStringLiteral("24,10"));
    EXPECT_EQ(kanta.arvo("3010", "Alv_autom_vastatilit").toString(), QStringLiteral("2939,2870"));
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,17"));
    EXPECT_EQ(kanta.arvo("3000", "Alv_autom_vastatilit").toString(), QStringLiteral("2939"));
    // 24 had no account of its own: it used the first, 1763, and keeps it.
    EXPECT_EQ(kanta.arvo("4010", "Alv_prosentit").toString(), QStringLiteral("24"));
    EXPECT_EQ(kanta.arvo("4010", "Alv_autom_vastatilit").toString(), QStringLiteral("1763"));
}

TEST_F(AlvTilienSelausTest, APercentageGivenToAnEmptyListBringsTheCounterAccountItsCodeNeeds)
{
    // 3010 (code 21) and 4150 (code 32) have no percentage; the company's list pairs 24 with 2939
    // and has nothing for 12.
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='', Alv_autom_vastatilit='' where Tilinro='3010'"));
    w().Aloitus();
    kanta.viestit();
    ProsenttiValitse(w(), QString());
    w().c(QStringLiteral("AlvSyöttökenttä")).setText(QStringLiteral("12"));
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsMuuta")).Click();
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral(
        "Tilillä 3010 ei ole alv-vastatiliä eikä alv-prosentille 12 ole oletusvastatiliä: anna vastatili tilin tietoihin")));
    for (const char* tilinro : {"3010", "4150"})
        EXPECT_EQ(kanta.arvo(tilinro, "Alv_prosentit").toString(), QString()) << tilinro << ": nothing is written";

    w().c(QStringLiteral("AlvSyöttökenttä")).setText(QStringLiteral("24"));
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsMuuta")).Click();
    EXPECT_EQ(kanta.arvo("3010", "Alv_prosentit").toString(), QStringLiteral("24"));
    EXPECT_EQ(kanta.arvo("3010", "Alv_autom_vastatilit").toString(), QStringLiteral("2939"));
    EXPECT_EQ(kanta.arvo("4150", "Alv_prosentit").toString(), QStringLiteral("24"));
    EXPECT_EQ(kanta.arvo("4150", "Alv_autom_vastatilit").toString(), QString()) << "code 32 pairs no counter account";
}

// The gauge as it stands at every write of an account.
QList<int> Mittari;
void MittariKirjaa(sqlite3_context* konteksti, int, sqlite3_value**)
{
    Mittari << RunkoTila::OdotusViimeProsentti;
    sqlite3_result_null(konteksti);
}

TEST_F(AlvTilienSelausTest, ChangeStepsTheProgressWindowPerAccount)
{
    YleisdialogiAsenna();
    test::OdotusTilaAlusta();
    w().Aloitus();
    kanta.viestit();
    sqlite3* db = Tietokanta->handle();
    ASSERT_EQ(sqlite3_create_function(db, "mittari", 0, SQLITE_UTF8, nullptr, MittariKirjaa, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "create temp trigger mittari before update on Tilit begin select mittari(); end;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    Mittari.clear();

    // Five accounts listed; 22 is in the first and the third.
    w().c(QStringLiteral("KäsiteltäväAlvProsCombo")).setListIndex(3);
    w().c(QStringLiteral("AlvSyöttökenttä")).setText(QStringLiteral("23"));
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w().c(QStringLiteral("AlvProsMuuta")).Click();
    sqlite3_exec(db, "drop trigger mittari", nullptr, nullptr, nullptr);
    EXPECT_EQ(Mittari, (QList<int>{1, 7 + 80 * 2 / 5}));
    EXPECT_EQ(RunkoTila::OdotusViimeProsentti, -2);  // closed at the end
    EXPECT_EQ(kanta.arvo("4000", "Alv_prosentit").toString(), QStringLiteral("23"));
}

}  // namespace
}  // namespace zelvo
