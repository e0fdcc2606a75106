// The quick lookup window: opening beside the calling field, typing with its delay, both search
// ways, quotes in the typed text, and the current row written back.

#include "database/tietokanta.h"
#include "forms/hakuikkuna.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormEventHooks.h"
#include "ruudukot_tilit.h"

#include <QApplication>
#include <QTest>

namespace zelvo::test {
namespace {

class Hakuikkuna : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        lisää({{"1000", "Kassa", 1}, {"1910", "Pankkitili", 2}, {"1920", "Toinen pankki", 3}, {"3000", "Myynti \"A\"", 4}});
        Tietokanta = std::move(db);
        näytäJaKohdista(form());
    }
    void TearDown() override
    {
        ui::forms().reset();
        Tietokanta.reset();
        RuudukkoKehys::TearDown();
    }
    DynasetSelaus& ikkuna() { return ui::forms().instance<DynasetSelaus>(); }
    bool avaa(const QString& lisää = QString())
    {
        return ikkuna().TkPikaselaus(QStringLiteral("{Pikaselaus=[Taulu=\"Tilit\"][Kentät=\"Tilinro,Tilin_nimi\"]") + lisää
                                         + QLatin1Char('}'),
                                     form(), c(QStringLiteral("Teksti")));
    }
    void kirjoita(const QString& teksti, double aika)
    {
        ui.clock = aika;
        ikkuna().control(QStringLiteral("Text1"))->setText(teksti);
    }
    void tikki(double aika)
    {
        ui.clock = aika;
        ikkuna().ajastinTikki();
    }
    QString palautettu() { return c(QStringLiteral("Teksti")).Text(); }
    QString ikkunanHuomautus() { return ikkuna().control(QStringLiteral("Huomautusteksti"))->Caption(); }
};

TEST_F(Hakuikkuna, OpensOnTheFirstRowAndFollowsTheCurrentRow)
{
    ASSERT_TRUE(avaa());
    EXPECT_TRUE(ikkuna().Visible());
    EXPECT_EQ(ikkuna().Caption(), QStringLiteral("Selaushaku nimellä (taulu=Tilit)"));
    EXPECT_EQ(ikkuna().sql(), QStringLiteral("Select Tilinro,Tilin_nimi from Tilit order by Tilinro,Tilin_nimi"));
    ikkuna().ruudukko()->setBookmarkRow(2);
    EXPECT_EQ(palautettu(), QStringLiteral("1920"));
}

TEST_F(Hakuikkuna, TypingSearchesOnceAfterTheDelay)
{
    ASSERT_TRUE(avaa());
    kirjoita(QStringLiteral("p"), 10.0);
    kirjoita(QStringLiteral("pa"), 10.1);
    kirjoita(QStringLiteral("pan"), 10.2);
    tikki(10.3);
    EXPECT_EQ(ikkuna().ruudukko()->ApproxCount(), 4);  // not yet
    tikki(10.5);
    EXPECT_EQ(ikkunanHuomautus(), QStringLiteral("Selauksessa 2 riviä"));
    EXPECT_EQ(palautettu(), QStringLiteral("1910"));
    EXPECT_TRUE(ikkuna().sql().contains(QStringLiteral("Tilin_nimi like \"*pan*\"")));

    // From the left edge an inner part finds nothing.
    ikkuna().control(QStringLiteral("EtsintätapaOption"), 0)->setValue(1);
    ikkuna().control(QStringLiteral("EtsintätapaOption"), 1)->setValue(0);
    kirjoita(QStringLiteral("ankki"), 20.0);
    tikki(20.4);
    EXPECT_EQ(ikkunanHuomautus(), QStringLiteral("Selauksessa 0 riviä"));
    EXPECT_EQ(palautettu(), QStringLiteral("1910"));  // left as it was
}

TEST_F(Hakuikkuna, TypedQuotesAreSearchedNotSpliced)
{
    ASSERT_TRUE(avaa());
    kirjoita(QStringLiteral("\"a"), 1.0);
    tikki(2.0);
    EXPECT_EQ(ikkunanHuomautus(), QStringLiteral("Selauksessa 1 riviä"));
    EXPECT_EQ(palautettu(), QStringLiteral("3000"));
    kirjoita(QStringLiteral("x\" or \"\"=\""), 3.0);
    tikki(4.0);
    EXPECT_EQ(ikkunanHuomautus(), QStringLiteral("Selauksessa 0 riviä"));
}

TEST_F(Hakuikkuna, EachRowIsHandedToTheCallingWindowWithItsTabAndEnterOrDoubleClickCloses)
{
    ASSERT_TRUE(avaa());
    ui::Control& haku = *ikkuna().control(QStringLiteral("Text1"));
    ui::uiServices().activateWindowOf(*haku.widget());
    ui.activations.clear();
    ikkuna().ruudukko()->setBookmarkRow(1);
    EXPECT_EQ(palautettu(), QStringLiteral("1910"));
    ASSERT_EQ(ui.activations.size(), 2);
    EXPECT_EQ(ui.activations[0], c(QStringLiteral("Teksti")).widget()) << "the calling window is activated";
    EXPECT_EQ(form().window()->focusWidget(), c(QStringLiteral("Moni")).widget()) << "the Tab left the calling field";
    EXPECT_TRUE(ikkuna().isLoaded()) << "its own visit does not close the window";
    EXPECT_EQ(QApplication::activeWindow(), ikkuna().window());
    EXPECT_EQ(QApplication::focusWidget(), haku.widget());

    QTest::keyClick(haku.widget(), Qt::Key_Return);
    EXPECT_FALSE(ikkuna().isLoaded());

    ASSERT_TRUE(avaa());
    ikkuna().ruudukko()->setBookmarkRow(2);
    ikkuna().ruudukko()->setFocus();
    QTest::mouseDClick(ikkuna().ruudukko()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ikkuna().ruudukko()->visualRect(ikkuna().ruudukko()->model()->index(2, 0)).center());
    EXPECT_FALSE(ikkuna().isLoaded());
    EXPECT_EQ(palautettu(), QStringLiteral("1920"));
}

TEST_F(Hakuikkuna, LettersTypedInTheGridGoToTheSearchBox)
{
    ASSERT_TRUE(avaa());
    ui::uiServices().activateWindowOf(*ikkuna().ruudukko());
    QTest::keyClick(ikkuna().ruudukko(), Qt::Key_K, Qt::NoModifier);
    ui::Control& haku = *ikkuna().control(QStringLiteral("Text1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return haku.Text() == QStringLiteral("k"); }, 1000)) << haku.Text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), haku.widget());
}

TEST_F(Hakuikkuna, ARightClickKeepsTheWindowAndAClickOnTheCallerClosesIt)
{
    ASSERT_TRUE(avaa());
    ui::uiServices().activateWindowOf(*ikkuna().ruudukko());
    // The right-click menu takes the focus away while the mouse-down hook runs.
    const ui::FormEventHooks koukut = ui::formEventHooks();
    int painalluksia = 0;
    ui::formEventHooks().mouseDown = [&](ui::Form&, ui::Control&, int16_t, int16_t, double, double) -> int16_t {
        ++painalluksia;
        ui::uiServices().activateWindowOf(*c(QStringLiteral("Teksti")).widget());
        return 0;
    };
    QTest::mousePress(ikkuna().ruudukko()->viewport(), Qt::RightButton);
    ui::formEventHooks() = koukut;
    EXPECT_EQ(painalluksia, 1);
    EXPECT_TRUE(ikkuna().isLoaded());

    ui::uiServices().activateWindowOf(*ikkuna().ruudukko());
    ui::uiServices().activateWindowOf(*c(QStringLiteral("Teksti")).widget());
    EXPECT_FALSE(ikkuna().isLoaded());
}

TEST_F(Hakuikkuna, RefusedOrEmptyQueriesOpenNothing)
{
    EXPECT_FALSE(ikkuna().TkPikaselaus(QStringLiteral("{Pikaselaus=[Taulu=\"EiOle\"][Kentät=\"A\"]}"), form(), c(QStringLiteral("Teksti"))));
    EXPECT_EQ(huomautus(), QStringLiteral("Ei voi selata"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(avaa(QStringLiteral("[WhereEhto=\"Tilinro='9'\"]")));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Ei selattavia tietoja"));
}

TEST_F(Hakuikkuna, StartsOnTheRowOfTheStartingCondition)
{
    ASSERT_TRUE(ikkuna().TkPikaselaus(QStringLiteral("{Pikaselaus=[Taulu=\"Tilit\"][Kentät=\"Tilinro,Tilin_nimi\"]}"
                                                     "{Etsintä=[AlkukohdanWhereEhto=\"Tilinro='1920'\"]}"),
                                      form(), c(QStringLiteral("Teksti"))));
    EXPECT_EQ(ikkuna().ruudukko()->row(), 2);
}

}  // namespace
}  // namespace zelvo::test
