// The rule grids, item 504, the page-4 closing facts and the form-8A tables of the 2010 window, as
// the user types into them and as a save stores them.

#include "Parametri_ikkunatesti.h"
#include "Ruudukkosyotto.h"

#include "tax/oletussaannot.h"
#include "tax/saantoruudukot.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"

namespace zelvo::test {
namespace {

const QString V2010 = QStringLiteral("Verolomakkeet2010");
const QString Tulovero = QStringLiteral("Tuloverolaskelma");

class Parametri2010_ruudukot : public ParametriIkkunatesti {
protected:
    static Memoavain tallennettu2010() { return {V2010, QStringLiteral("ParametriVersio"), QStringLiteral(" 1")}; }
    ParametritVerolomake& avaa2010()
    {
        ParametritVerolomake& ikkuna = ui::forms().instance<ParametritVerolomake2010>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    static QString tallennettuMemo()
    {
        const auto r = Tietokanta->openRecordset(QStringLiteral("SELECT ParametriMemo FROM Parametrit"));
        r->moveFirst();
        return r->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    static Verolomakeparametrit tallennetut() { return Verolomakeparametrit(tallennettuMemo(), 2010); }
    static void tallenna(ParametritVerolomake& ikkuna)
    {
        ikkuna.c(QStringLiteral("Ok")).setEnabled(true);
        ikkuna.c(QStringLiteral("Ok")).Click();
        ASSERT_FALSE(ikkuna.isLoaded());
    }
};

TEST_F(Parametri2010_ruudukot, TheIncomeTaxGridStepsOverHeadingsAndTakesFiftyCharacters)
{
    memo({tallennettu2010(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2010();
    grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("TuloverolaskelmaGrid"), 2);
    ASSERT_EQ(g.model()->rowCount(), 81);
    ASSERT_TRUE(g.setBookmark(31));
    näppäin(&g, Qt::Key_Down);
    EXPECT_EQ(g.row(), 35) << "over the blank row 32 and the headings 33 and 34";
    näppäin(&g, Qt::Key_Up);
    EXPECT_EQ(g.row(), 31);
    // Going up onto the top heading turns down to row 1.
    ASSERT_TRUE(g.setBookmark(1));
    näppäin(&g, Qt::Key_Up);
    EXPECT_EQ(g.row(), 1);

    const QString viisikymmentä(50, u'1');
    EXPECT_EQ(kirjoitaSääntö(g, 35, viisikymmentä + QStringLiteral("2")), viisikymmentä);
    EXPECT_GT(ui.beeps, 0);
    sulje(ikkuna);
}

TEST_F(Parametri2010_ruudukot, TheWealthGridHasNoLimitAndLetsTheCursorRestOnAHeading)
{
    memo({tallennettu2010(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2010();
    grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("VarallisuuslaskelmaGrid"), 3);
    ASSERT_EQ(g.model()->rowCount(), 61);
    ASSERT_TRUE(g.setBookmark(6));
    näppäin(&g, Qt::Key_Down);
    EXPECT_EQ(g.row(), 7) << "the heading row 7 keeps the cursor";
    const QString pitkä(120, u'7');
    EXPECT_EQ(kirjoitaSääntö(g, 2, pitkä), pitkä);
    sulje(ikkuna);
}

TEST_F(Parametri2010_ruudukot, FormSixtyTwoMovesDownOnEnterAndRefusesTypingOnItsHeadings)
{
    memo({tallennettu2010(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2010();
    grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("Lomake62Grid"), 4);
    ASSERT_EQ(g.model()->rowCount(), 99);
    EXPECT_EQ(g.cellText(98, 1), QStringLiteral("897"));
    ASSERT_TRUE(g.setBookmark(97));
    näppäin(&g, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g.row(), 98);
    näppäin(&g, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g.row(), 98) << "the last row keeps the cursor";
    EXPECT_EQ(ikkuna.Lomake62Taulukko[98][SääntöSarake], QString()) << "Enter never reaches the rule";
    // Down from 846 passes the heading of the 2010 block.
    ASSERT_TRUE(g.setBookmark(89));
    näppäin(&g, Qt::Key_Down);
    EXPECT_EQ(g.row(), 91);

    ikkuna.AloitusKäynnissä = -1;  // stand on the heading row itself
    ASSERT_TRUE(g.setBookmark(90));
    ikkuna.AloitusKäynnissä = 0;
    const int ennen = ui.beeps;
    näppäin(&g, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(ui.beeps, ennen + 1);
    EXPECT_EQ(ikkuna.Lomake62Taulukko[90][SääntöSarake], QString());
    EXPECT_EQ(ikkuna.c(QStringLiteral("Label"), 82).Caption(), SääntöohjeTeksti());
    sulje(ikkuna);
}

TEST_F(Parametri2010_ruudukot, TheOpeningPutsInTheFormSixtyTwoDefaultsOnlyWhenTheMemoNeverNamesTheSection)
{
    const struct {
        const char* nimi;
        QList<Memoavain> memo;
        bool oletukset;
    } tapaukset[] = {
        {"no form-62 rule", {tallennettu2010()}, true},
        {"the word inside another value", {tallennettu2010(), {V, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Verolomake62 tehty")}}, false},
        {"a stored rule", {tallennettu2010(), lomake62Sääntö()}, false},
    };
    for (const auto& t : tapaukset) {
        memo(t.memo);
        ParametritVerolomake& ikkuna = avaa2010();
        EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")) == QStringLiteral("T:1201[Debetviennit]"), t.oletukset) << t.nimi;
        EXPECT_EQ(ikkuna.c(QStringLiteral("Ok")).Enabled(), t.oletukset) << t.nimi;
        EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("890")), QString()) << t.nimi;
        sulje(ikkuna);
        memo({{QStringLiteral("Verolomake62"), QStringLiteral("802"), QString()}, {V, QStringLiteral("ToimialaTekstinä"), QString()}});
    }
}

TEST_F(Parametri2010_ruudukot, OnACompanyWithoutTaxSettingsEveryDefaultIsPutInOnce)
{
    ParametritVerolomake& ikkuna = avaa2010();
    const QStringList näytetyt = [&] {
        QStringList t;
        for (const ui::MessageRequest& r : ui.shown)
            t << r.text;
        return t;
    }();
    EXPECT_EQ(näytetyt.count(QStringLiteral("Kentille laitettu perustilikartan oletusmääritykset lomake 6B:n sivulle 4 ja Lomake 62:lle")), 1) << näytetyt.join(u'|').toStdString();
    EXPECT_EQ(näytetyt.count(QStringLiteral("Tuloverolaskelman kentille laitettu oletusmääritykset lomake 6B:n sivuille 2 ja 3")), 1);
    EXPECT_EQ(näytetyt.count(QStringLiteral("Varallisuuslaskelman kentille laitettu oletusmääritykset lomake 6B:n sivulle 4")), 1);
    EXPECT_EQ(ikkuna.c(Syöttö, 22).Text(), QStringLiteral("VL:584"));
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("330")), QStringLiteral("VL:101"));
    EXPECT_EQ(sääntö(ikkuna.VarallisuuslaskelmaTaulukko, QStringLiteral("474")), QStringLiteral("T:2251"));
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    sulje(ikkuna);
}

TEST_F(Parametri2010_ruudukot, ASaveStoresRulesItem504ThePageFourBoxesAndTheEightATables)
{
    memo({tallennettu2010(), lomake62Sääntö(), {Tulovero, QStringLiteral("330"), QStringLiteral("VL:101")},
          {Tulovero, QStringLiteral("331"), QStringLiteral(" T:3000 ")},
          {QStringLiteral("Verolomake6B"), QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"), QStringLiteral("VL:584")},
          {V2010, QStringLiteral("Liitteet103"), QStringLiteral("1")},
          {QStringLiteral("Verolomake8A"), KäyttöomaisuusAvain, QStringLiteral("Oy A\tS:100")}});
    ParametritVerolomake& ikkuna = avaa2010();
    EXPECT_EQ(ikkuna.c(Syöttö, 22).Text(), QStringLiteral("VL:584"));
    EXPECT_EQ(ikkuna.c(Valinta, 20).Value(), 1);
    // The user empties 330, ticks 102 and gives a company a padded name.
    ikkuna.TuloverolaskelmaTaulukko[1][SääntöSarake].clear();
    ikkuna.c(Valinta, 19).setValue(1);
    ikkuna.Lomake8aTaulukot[2][1][0] = QStringLiteral(" Oy B ");
    tallenna(ikkuna);

    const Verolomakeparametrit p = tallennetut();
    EXPECT_FALSE(p.memo().contains(QStringLiteral("[330=")));
    EXPECT_EQ(p.teksti(Tulovero, QStringLiteral("331")), QStringLiteral(" T:3000 "));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake6B"), QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa")), QStringLiteral("VL:584"));
    // Every box of page 4 leaves its "0" or "1", in the section its year or the shared one.
    const struct {
        const QString& osio;
        const char* avain;
        const char* arvo;
    } ruudut[] = {
        {V2010, "TilintarkastuskertomusEiSisälläKielteisiäLausuntoja", "0"},
        {V2010, "Liitteet101", "0"},
        {V2010, "Liitteet102", "1"},
        {V2010, "Liitteet103", "1"},
        {V2010, "Liitteet104", "0"},
        {V2010, "Liitteet105", "0"},
        {V2010, "VapaamuotoisiaLiitteitä", "0"},
        {V, "OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa", "0"},
    };
    for (const auto& r : ruudut)
        EXPECT_EQ(p.teksti(r.osio, QString::fromUtf8(r.avain)), QString::fromUtf8(r.arvo)) << r.avain;

    // The 8A tables: always 8, 8 and 2 lines of five cells as they stand, each ended by CR LF.
    const QString tyhjä = QStringLiteral("\t\t\t\t\t\r\n");
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake8A"), KäyttöomaisuusAvain), QStringLiteral("Oy A\tS:100\t\t\t\t\r\n") + tyhjä.repeated(7));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake8A"), RahoitusomaisuusAvain), tyhjä.repeated(8));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake8A"), MuutSijoituksetAvain), tyhjä + QStringLiteral(" Oy B \t\t\t\t\t\r\n"));
}

TEST_F(Parametri2010_ruudukot, TheDefaultCommandsTwiceLeaveTheGridsAsOnceAndKeepTheUsersOtherRules)
{
    memo({tallennettu2010(), lomake62Sääntö(), {Tulovero, QStringLiteral("332"), QStringLiteral("T:3100")},
          {Tulovero, QStringLiteral("330"), QStringLiteral("T:3000")}, {QStringLiteral("Verolomake62"), QStringLiteral("890"), QStringLiteral("T:1300")}});
    ParametritVerolomake& ikkuna = avaa2010();
    ikkuna.LaitaLomake62KenttiinOletuslaskentasäännöt();
    ikkuna.LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
    ikkuna.LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt();
    const auto kerran = std::make_tuple(ikkuna.Lomake62Taulukko, ikkuna.TuloverolaskelmaTaulukko, ikkuna.VarallisuuslaskelmaTaulukko);
    ikkuna.LaitaLomake62KenttiinOletuslaskentasäännöt();
    ikkuna.LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
    ikkuna.LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt();
    EXPECT_EQ(std::make_tuple(ikkuna.Lomake62Taulukko, ikkuna.TuloverolaskelmaTaulukko, ikkuna.VarallisuuslaskelmaTaulukko), kerran);
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("330")), QStringLiteral("VL:101"));
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("332")), QStringLiteral("T:3100"));
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("890")), QStringLiteral("T:1300"));
    EXPECT_EQ(ikkuna.c(Syöttö, 22).Text(), QStringLiteral("VL:584"));
    sulje(ikkuna);
}

}  // namespace
}  // namespace zelvo::test
