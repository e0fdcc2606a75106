// Background form definitions drawn on a page: where texts and lines land with the offsets, the
// settings and their refusals, comments, repeated segments and the lines that draw nothing.

#include "ScriptedUiServices.h"

#include "tax/taustalomake.h"

#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelvo {
namespace {

constexpr double Twips = 56.7;

class Taustalomake : public ::testing::Test {
protected:
    // Draws the definition on a page of its own and keeps the page.
    void piirrä(const QString& määritys, int16_t dx = 0, int16_t dy = 0)
    {
        QString otsikko, alatunniste;
        ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        TaustalomakeTulosta(määritys, dx, dy);
        lihava = TulostusPinta().font.bold;
        koko = TulostusPinta().font.size;
        VsPrinterLoppu();
        sivu = TulostusPinta().document()->pages().at(0);
    }
    // Millimetres of the page from a position of the page model.
    static double mmX(double twips) { return (twips - TulostusVaakasiirto) / Twips; }
    static double mmY(double twips) { return (twips - TulostusPystysiirto) / Twips; }
    QList<print::TextItem> tekstit() const
    {
        QList<print::TextItem> t;
        for (const print::PageItem& item : sivu.items)
            if (const auto* teksti = std::get_if<print::TextItem>(&item))
                t << *teksti;
        return t;
    }
    QList<print::LineItem> viivat() const
    {
        QList<print::LineItem> v;
        for (const print::PageItem& item : sivu.items)
            if (const auto* viiva = std::get_if<print::LineItem>(&item))
                v << *viiva;
        return v;
    }
    QStringList viestit() const
    {
        QStringList t;
        for (const auto& viesti : ui.shown)
            t << viesti.text;
        return t;
    }
    test::ScriptedUiServices ui;
    print::Page sivu;
    bool lihava = false;
    double koko = 0;
};

TEST_F(Taustalomake, ATextLandsHalfAMillimetreInFromItsPlaceAndTheOffsets)
{
    piirrä(QStringLiteral("teksti=10,20,Summa, euroa\r\nteksti=30,40,Don't print this"), -5, 3);
    const QList<print::TextItem> t = tekstit();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].text, QStringLiteral("Summa, euroa"));
    EXPECT_NEAR(mmX(t[0].topLeft.x()), 5.5, 0.01);
    EXPECT_NEAR(mmY(t[0].topLeft.y()), 23.5, 0.01);
    EXPECT_EQ(t[1].text, QStringLiteral("Don"));
}

TEST_F(Taustalomake, SettingsTakeEffectAndRefusedOnesNameThemselves)
{
    piirrä(QStringLiteral("FONTTIKOKO=12\r\nfonttikoko = 12\r\nfonttikoko=1\r\nviivanleveys=0\r\nfonttiväri=16\r\n"
                          "viivaväri=-1\r\nsana\r\nsana=\r\nsana=1\r\n=5\r\nfonttibold=1\r\nfonttibold=-1"));
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Taustalomakemäärityksessä on virheellinen rivi: fonttikoko = 12"),
                                      QStringLiteral("Määrityksessä virheellinen FonttiKoko: 1"),
                                      QStringLiteral("Määrityksessä virheellinen ViivanLeveys (0..10): 0"),
                                      QStringLiteral("Määrityksessä virheellinen FonttiVäri (0..15): 16"),
                                      QStringLiteral("Määrityksessä virheellinen ViivaVäri (0..15): -1"),
                                      QStringLiteral("Taustalomakemäärityksessä on virheellinen rivi: sana=1")}));
    EXPECT_EQ(koko, 12);
    EXPECT_TRUE(lihava);
}

TEST_F(Taustalomake, ASettingOtherThanMinusOneTurnsBoldOff)
{
    piirrä(QStringLiteral("fonttibold=-1\r\nfonttibold=1"));
    EXPECT_FALSE(lihava);
}

TEST_F(Taustalomake, DrawingLinesRepeatTheirTySegmentOnceLessThanItsCount)
{
    piirrä(QStringLiteral("viivaväri=12\r\nviivanleveys=0.5\r\n10,20,100,20/ty;3;5;10,30,100,30,Rivi\r\n0,50,210,50"), 2, -1);
    const QList<print::LineItem> v = viivat();
    ASSERT_EQ(v.size(), 3);
    const double y[] = {19, 29, 34};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(mmX(v[i].from.x()), 12, 0.01);
        EXPECT_NEAR(mmX(v[i].to.x()), 102, 0.01);
        EXPECT_NEAR(mmY(v[i].from.y()), y[i], 0.01) << i;
        EXPECT_EQ(v[i].pen.colour, 0x0000FFu);
        EXPECT_NEAR(v[i].pen.width, 0.5 * Twips, 0.01);
    }
    const QList<print::TextItem> t = tekstit();
    ASSERT_EQ(t.size(), 2);
    EXPECT_NEAR(mmY(t[1].topLeft.y()), 34.5, 0.01);
}

TEST_F(Taustalomake, AnEmptyDefinitionDrawsNothing)
{
    piirrä(QString());
    EXPECT_TRUE(sivu.items.empty());
    EXPECT_TRUE(ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
