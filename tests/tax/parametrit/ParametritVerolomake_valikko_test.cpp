// The parameter window as a user reaches it: the main menu's item opens it with its tabs and the
// stored values, and choosing the item again brings the open window forward as it is.

#include "Parametri_valikkotesti.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QTest>

namespace zelvo::test {
namespace {

class Parametri_valikko : public ParametriValikkotesti {
protected:
    void aineisto() override
    {
        ParametriIkkunatesti::aineisto();
        valikko.Load();
    }
    ui::MenuItem* kohta() const { return ParametriValikkotesti::kohta(QStringLiteral("2011 Verolomakkeiden parametrit")); }
};

TEST_F(Parametri_valikko, TheMenuOpensTheWindowOnItsTabsWithTheStoredValues)
{
    memo({tallennettu2011(), lomake62Sääntö(), {QStringLiteral("Verolomakkeet"), QStringLiteral("VerohallinnonYksikönNimi"), QStringLiteral("Verotoimisto")},
          {QStringLiteral("Varallisuuslaskelma"), QStringLiteral("470"), QStringLiteral("VL:603")}});
    ui::MenuItem* item = kohta();
    ASSERT_TRUE(item);
    item->trigger();
    auto* ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(ParametritVerolomake2011Nimi));
    ASSERT_TRUE(ikkuna);
    ASSERT_TRUE(ikkuna->Visible());
    EXPECT_EQ(ikkuna->Caption(), QStringLiteral("Verolomakkeiden parametrit 2011"));
    auto* välilehdet = ikkuna->c(QStringLiteral("SSTab1")).widgetAs<ui::TabControl>();
    ASSERT_TRUE(välilehdet);
    QStringList nimet;
    for (int i = 0; i < välilehdet->count(); ++i)
        nimet << välilehdet->tabText(i);
    EXPECT_EQ(nimet, (QStringList{"Yleiset", "6B (sivu 1)", "6B (sivu 2 ja 3)", "6B (sivu 4)", "62", "73", "8A"}));
    EXPECT_EQ(ikkuna->c(QStringLiteral("Syöttökenttä"), 0).Text(), QStringLiteral("Verotoimisto"));
    välilehdet->setTab(3);
    EXPECT_TRUE(ikkuna->ruudukko(QStringLiteral("VarallisuuslaskelmaGrid")).isVisible());
    EXPECT_EQ(ikkuna->ruudukko(QStringLiteral("VarallisuuslaskelmaGrid")).cellText(51, 2), QStringLiteral("VL:603"));

    // Chosen again: the same window, with what the user typed.
    ikkuna->c(QStringLiteral("Syöttökenttä"), 0).setText(QStringLiteral("Muutettu"));
    item->trigger();
    EXPECT_EQ(ikkuna->c(QStringLiteral("Syöttökenttä"), 0).Text(), QStringLiteral("Muutettu"));
    EXPECT_TRUE(ikkuna->c(QStringLiteral("Ok")).Enabled());
}

// The user's way through: the window opened from its item, a field typed key by key, Ok clicked
// with the mouse; the window stores and closes, and its item opens it again on what was typed.
TEST_F(Parametri_valikko, WhatIsTypedAndSavedWithOkIsWhatTheMenuOpensTheWindowOnAgain)
{
    memo({tallennettu2011(), lomake62Sääntö()});
    ui::MenuItem* item = kohta();
    ASSERT_TRUE(item);
    item->trigger();
    auto* ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(ParametritVerolomake2011Nimi));
    ASSERT_TRUE(ikkuna && ikkuna->Visible());
    QWidget* kenttä = ikkuna->c(Syöttö, 0).widget();
    kenttä->window()->activateWindow();
    QTest::mouseClick(kenttä, Qt::LeftButton);
    kenttä->setFocus();
    QTest::keyClicks(kenttä, QStringLiteral("Turun verotoimisto"));
    QTest::keyClick(kenttä, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(ikkuna->c(QStringLiteral("Ok")).Enabled());
    QTest::mouseClick(ikkuna->c(QStringLiteral("Ok")).widget(), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(ikkuna->isLoaded());
    EXPECT_EQ(Verolomakeparametrit(tallennettuMuistio(), 2011).teksti(V, QStringLiteral("VerohallinnonYksikönNimi")), QStringLiteral("Turun verotoimisto"));
    item->trigger();
    ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(ParametritVerolomake2011Nimi));
    ASSERT_TRUE(ikkuna && ikkuna->isLoaded() && ikkuna->Visible());
    EXPECT_EQ(ikkuna->c(Syöttö, 0).Text(), QStringLiteral("Turun verotoimisto"));
}

}  // namespace
}  // namespace zelvo::test
