// Rules typed into the income-tax grid of either year's tax-form parameter window and what the
// next filing run files from them: a save the database refuses leaves the run on the stored rules,
// a rule still being typed is asked about when the window is closed from its frame, Enter finishes
// a cell as Tab does, and fixed sums and account lists are read as the user meant or refused.
//
// The books: sales of 40 000,00 on 3000 and 10 000,00 on 3010, a service bought for 2 000,00 on
// 4000. Field 330 (turnover) reverses the sign of the credit balances: "T:3000" gives 40 000,00,
// "T:3000-3999" 50 000,00.

#include "Lomakevaihetesti.h"
#include "Ruudukkosyotto.h"

#include "tax/ParametritVerolomake.h"
#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>

#include <sqlite3.h>

#include <utility>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Parametri_kesken : public Lomakevaihetesti, public ::testing::WithParamInterface<int> {
protected:
    Parametri_kesken() { vuosi = GetParam(); }

    void aineisto() override
    {
        Lomakevaihetesti::aineisto();
        QDir::setCurrent(yritys.kansio());
        // The forms run into their job without the program's preview window, which the window
        // tests before may have installed.
        esikatselu = std::exchange(TulostusEsikatseluAvaa, nullptr);
        esikatseluValmis = std::exchange(TulostusEsikatseluValmis, nullptr);
        const QDate pvm(2011, 3, 15);
        yritys.lisääTosite(QStringLiteral("M"), 1, pvm, QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 40000.00}, {QStringLiteral("3000"), -40000.00}});
        yritys.lisääTosite(QStringLiteral("M"), 2, pvm, QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 10000.00}, {QStringLiteral("3010"), -10000.00}});
        yritys.lisääTosite(QStringLiteral("M"), 3, pvm, QStringLiteral("Ostot"),
                           {{QStringLiteral("4000"), 2000.00}, {QStringLiteral("1910"), -2000.00}});
        // The stored rules: turnover from 3000 alone, and a form-62 rule so that the window puts
        // in no default rules when it opens.
        säännöt(TuloverolaskelmaOsio, {QStringLiteral("330"), QStringLiteral("T:3000"), QStringLiteral("359"), QStringLiteral("T:4000")});
        säännöt(Verolomake62Osio, {QStringLiteral("802"), QStringLiteral("T:1209")});
    }
    void TearDown() override
    {
        TulostusEsikatseluAvaa = esikatselu;
        TulostusEsikatseluValmis = esikatseluValmis;
        Lomakevaihetesti::TearDown();
    }
    ParametritVerolomake& avaa() const
    {
        ParametritVerolomake& ikkuna = vuosi == 2011 ? static_cast<ParametritVerolomake&>(ui::forms().instance<ParametritVerolomake2011>())
                                                     : ui::forms().instance<ParametritVerolomake2010>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    static int rivi(const ParametritVerolomake& ikkuna, const QString& koodi)
    {
        const grid::GridArray& t = ikkuna.TuloverolaskelmaTaulukko;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].size() > SääntöKoodisarake && t[i][SääntöKoodisarake] == koodi)
                return int(i);
        return -1;
    }
    // The income-tax grid on its tab, the rule typed into the cell of the code; the editor stays open.
    static grid::DataGrid& kirjoita(ParametritVerolomake& ikkuna, const QString& koodi, const QString& sääntö)
    {
        grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("TuloverolaskelmaGrid"), 2);
        EXPECT_EQ(kirjoitaSääntö(g, rivi(ikkuna, koodi), sääntö), sääntö);
        return g;
    }
    // Field 330 and 359 as the filing run files them, and its error list.
    QString tuloverolaskelma()
    {
        const Ajo a = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Lomake6bSivut2ja3(ajo, {}); }, 9);
        QStringList kentät;
        for (const QString& rivi : a.tietue.split(QStringLiteral("\r\n")))
            if (rivi.startsWith(QStringLiteral("330:")) || rivi.startsWith(QStringLiteral("359:")))
                kentät << rivi;
        return kentät.join(u' ') + QStringLiteral(" | ") + a.virheet;
    }
    QStringList näytetyt() const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit << r.text;
        return tekstit;
    }

private:
    std::function<void()> esikatselu;
    std::function<void(std::shared_ptr<const print::PrintDocument>)> esikatseluValmis;
};

TEST_P(Parametri_kesken, ARefusedSaveLeavesTheNextFilingRunOnTheStoredRules)
{
    ASSERT_EQ(tuloverolaskelma(), QStringLiteral("330:40000 359:2000 | "));
    ParametritVerolomake& ikkuna = avaa();
    grid::DataGrid& g = kirjoita(ikkuna, QStringLiteral("330"), QStringLiteral("T:3000-3999"));
    näppäin(g.cellEditor(), Qt::Key_Tab);
    ASSERT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "CREATE TRIGGER Lukitus BEFORE UPDATE ON Parametrit BEGIN SELECT RAISE(ABORT, 'lukittu'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ui.shown.clear();
    ikkuna.c(QStringLiteral("Ok")).Click();
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER Lukitus", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(ikkuna.isLoaded());
    ASSERT_TRUE(näytetyt().join(u'|').contains(QStringLiteral("Virhekohta= 500"))) << näytetyt().join(u'|').toStdString();

    // The user throws the changes away; what the program reads next is what is stored: the window
    // opened again, and the filing run.
    ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna.window()->close();
    ASSERT_FALSE(ikkuna.isLoaded());
    ParametritVerolomake& uudelleen = avaa();
    EXPECT_EQ(uudelleen.TuloverolaskelmaTaulukko[size_t(rivi(uudelleen, QStringLiteral("330")))][SääntöSarake], QStringLiteral("T:3000"));
    EXPECT_FALSE(uudelleen.c(QStringLiteral("Ok")).Enabled());
    ASSERT_TRUE(uudelleen.Unload());
    EXPECT_EQ(tuloverolaskelma(), QStringLiteral("330:40000 359:2000 | "));
}

TEST_P(Parametri_kesken, ClosingFromTheFrameAsksAboutARuleStillBeingTyped)
{
    ParametritVerolomake& ikkuna = avaa();
    ASSERT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    grid::DataGrid& g = kirjoita(ikkuna, QStringLiteral("330"), QStringLiteral("T:3000-3999"));
    ASSERT_NE(g.cellEditor(), nullptr);

    // No keeps the window and the typed rule; Ok then saves it.
    ui.shown.clear();
    ui.answers.push_back(ui::MessageResult::No);
    ikkuna.window()->close();
    ASSERT_TRUE(ikkuna.isLoaded());
    ASSERT_EQ(näytetyt().size(), 1);
    EXPECT_TRUE(näytetyt().first().endsWith(QStringLiteral("hylätäänkö muutos (=poistutaan tallentamatta)?")))
        << näytetyt().first().toStdString();
    EXPECT_EQ(ikkuna.TuloverolaskelmaTaulukko[size_t(rivi(ikkuna, QStringLiteral("330")))][SääntöSarake], QStringLiteral("T:3000-3999"));
    ikkuna.c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(ikkuna.isLoaded());
    parametritLue();
    EXPECT_EQ(tuloverolaskelma(), QStringLiteral("330:50000 359:2000 | "));
}

TEST_P(Parametri_kesken, EnterFinishesTheCellAsTabDoes)
{
    ParametritVerolomake& ikkuna = avaa();
    grid::DataGrid& g = kirjoita(ikkuna, QStringLiteral("330"), QStringLiteral("T:3000-3999"));
    näppäin(g.cellEditor(), Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.cellEditor(), nullptr);
    EXPECT_EQ(ikkuna.TuloverolaskelmaTaulukko[size_t(rivi(ikkuna, QStringLiteral("330")))][SääntöSarake], QStringLiteral("T:3000-3999"));
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    ikkuna.c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(ikkuna.isLoaded());
    parametritLue();
    EXPECT_EQ(tuloverolaskelma(), QStringLiteral("330:50000 359:2000 | "));
}

// Points between thousands read as thousands: 330 "S:1.234.567*" (its sign turned back) is
// 1 234 567,00 and 359 "S:1.234.567,89" 1 234 567,89. A point out of its place in a sum, and a
// range written with "-" in a list whose ranges use "..", are refused at the cell with a message
// and, stored anyway, fail the run instead of being read as their first number.
TEST_P(Parametri_kesken, ThousandsPointsAreReadAsMeantAndWhatCannotBeIsRefused)
{
    {
        ParametritVerolomake& ikkuna = avaa();
        grid::DataGrid& g = kirjoita(ikkuna, QStringLiteral("330"), QStringLiteral("S:1.234.567*"));
        EXPECT_EQ(kirjoitaSääntö(g, rivi(ikkuna, QStringLiteral("359")), QStringLiteral("S:1.234.567,89")), QStringLiteral("S:1.234.567,89"));
        ui.shown.clear();
        ikkuna.c(QStringLiteral("Ok")).Click();
        ASSERT_FALSE(ikkuna.isLoaded());
        EXPECT_EQ(näytetyt(), QStringList());
    }
    parametritLue();
    EXPECT_EQ(tuloverolaskelma(), QStringLiteral("330:1234567 359:1234567,89 | "));

    {
        ParametritVerolomake& ikkuna = avaa();
        ui.shown.clear();
        grid::DataGrid& g = kirjoita(ikkuna, QStringLiteral("330"), QStringLiteral("T:1900..1999,3000-3999"));
        EXPECT_EQ(kirjoitaSääntö(g, rivi(ikkuna, QStringLiteral("359")), QStringLiteral("S:1.23.4")), QStringLiteral("S:1.23.4"));
        ikkuna.c(QStringLiteral("Ok")).Click();
        ASSERT_FALSE(ikkuna.isLoaded());
        EXPECT_EQ(näytetyt(),
                  (QStringList{QStringLiteral("Virheellinen tilivalinta: '3000-3999'\r\nTilit ja välit erotetaan pilkulla. Välin merkki on "
                                              "koko luettelossa sama: joko .. (esim. T:1900..1999,3000..3999) tai - (esim. "
                                              "T:1900-1999,3000-3999)."),
                               QStringLiteral("Virheellinen summa: 1.23.4\r\nKirjoita summa ilman tuhaterottimia (1234567,89) tai "
                                              "pisteet tuhansien väliin (1.234.567,89).")}));
    }
    parametritLue();
    const QString ajo = tuloverolaskelma();
    EXPECT_TRUE(ajo.contains(QStringLiteral("6B:Sivu 2: Tuloverolaskelman kenttä 330. Virheellinen summamääritys: t:1900..1999,3000-3999\r\n"))) << ajo.toStdString();
    EXPECT_TRUE(ajo.contains(QStringLiteral("6B:Sivu 2: Tuloverolaskelman kenttä 359. Virheellinen summamääritys: s:1.23.4\r\n"))) << ajo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vuodet, Parametri_kesken, ::testing::Values(2011, 2010),
                         [](const ::testing::TestParamInfo<int>& tieto) { return std::to_string(tieto.param); });

}  // namespace
}  // namespace zelvo::test
