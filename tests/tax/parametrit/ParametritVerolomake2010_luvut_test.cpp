// The 2010 window's rule grids as the forms compute them: rules typed into the cells as a user
// types them (a decimal comma, a point, a thousands blank, a minus sign, an empty cell), saved, the
// window opened again, and form 6B's pages run on the company's books, every figure worked out by
// hand.

#include "Lomakevaihetesti.h"
#include "Ruudukkosyotto.h"

#include "tax/ParametritVerolomake.h"
#include "tax/verolomake6b_s1.h"
#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomake6b_s4.h"
#include "tax/verolomake73.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"

#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostustyo.h"
#include "session/tilihaut.h"

#include <QDate>
#include <QDir>

#include <utility>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Parametri2010_luvut : public Lomakevaihetesti {
protected:
    Parametri2010_luvut() { vuosi = 2010; }

    void aineisto() override
    {
        Lomakevaihetesti::aineisto();
        QDir::setCurrent(yritys.kansio());
        // The forms run into their job without the program's preview window, which the window
        // tests before may have installed.
        esikatselu = std::exchange(TulostusEsikatseluAvaa, nullptr);
        esikatseluValmis = std::exchange(TulostusEsikatseluValmis, nullptr);
    }
    void TearDown() override
    {
        TulostusEsikatseluAvaa = esikatselu;
        TulostusEsikatseluValmis = esikatseluValmis;
        Lomakevaihetesti::TearDown();
    }
    static ParametritVerolomake& avaa()
    {
        ParametritVerolomake& ikkuna = ui::forms().instance<ParametritVerolomake2010>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    // Types each row's rule into its cell, going on to the next cell as a click does; Ok takes
    // the last one in.
    static void kirjoitaSäännöt(grid::DataGrid& g, const QList<std::pair<int, QString>>& säännöt)
    {
        for (const auto& [rivi, sääntö] : säännöt)
            EXPECT_EQ(kirjoitaSääntö(g, rivi, sääntö), sääntö) << rivi;
    }
    void tallenna(ParametritVerolomake& ikkuna)
    {
        ikkuna.c(QStringLiteral("Ok")).Click();
        ASSERT_FALSE(ikkuna.isLoaded());
        parametritLue();
    }
    // Closes the window opened to look, its edits discarded when the closing asks.
    void sulje(ParametritVerolomake& ikkuna)
    {
        if (ikkuna.c(QStringLiteral("Ok")).Enabled())
            ui.answers.push_back(ui::MessageResult::Yes);
        ASSERT_TRUE(ikkuna.Unload());
    }
    // Types the text into the box and leaves it, as the keyboard does.
    static void kirjoitaRuutuun(ParametritVerolomake& ikkuna, int indeksi, const QString& teksti)
    {
        ikkuna.c(QStringLiteral("Syöttökenttä"), indeksi).setText(teksti);
        ikkuna.KenttäPoistuttu(indeksi);
    }
    static QStringList rivit(const Ajo& a) { return a.tietue.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }

private:
    std::function<void()> esikatselu;
    std::function<void(std::shared_ptr<const print::PrintDocument>)> esikatseluValmis;
};

// The year: sales 12 345,67 (3000), purchases 15 000,10 (4000), a refund of 40,00 credited on the
// purchases' tax-free part (4010), entertainment 350,25 (6800) and fines 99,99 (4150).
TEST_F(Parametri2010_luvut, TheIncomeTaxGridsRulesGiveTheLossAndItem504ToTheCent)
{
    const QDate pvm(2011, 3, 15);
    yritys.lisääTosite(QStringLiteral("M"), 1, pvm, QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 12345.67}, {QStringLiteral("3000"), -12345.67}});
    yritys.lisääTosite(QStringLiteral("M"), 2, pvm, QStringLiteral("Ostot"),
                       {{QStringLiteral("4000"), 15000.10}, {QStringLiteral("1910"), -15000.10}});
    yritys.lisääTosite(QStringLiteral("M"), 3, pvm, QStringLiteral("Hyvitys"),
                       {{QStringLiteral("1910"), 40.00}, {QStringLiteral("4010"), -40.00}});
    yritys.lisääTosite(QStringLiteral("M"), 4, pvm, QStringLiteral("Edustus"),
                       {{QStringLiteral("6800"), 350.25}, {QStringLiteral("1910"), -350.25}});
    yritys.lisääTosite(QStringLiteral("M"), 5, pvm, QStringLiteral("Sakko"),
                       {{QStringLiteral("4150"), 99.99}, {QStringLiteral("1910"), -99.99}});

    // Rows of the grid: 330 is row 1, 336 row 8, 341 row 14, 357 row 30, 359 row 35, 360 row 36,
    // 361 row 38, 368 row 47, 380 row 60, 387 row 68.
    const QList<std::pair<int, QString>> säännöt{
        {1, QStringLiteral("T:3000")},        {8, QStringLiteral("S:1 000,50*")}, {14, QStringLiteral("s:0.75*")},
        {30, QStringLiteral("S:20*")},        {35, QStringLiteral("T:4000")},     {36, QStringLiteral("T:4010")},
        {47, QStringLiteral("T:6800")},       {60, QStringLiteral("T:4150")},     {68, QStringLiteral("S:-12,50*")},
    };
    {
        ParametritVerolomake& ikkuna = avaa();
        grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("TuloverolaskelmaGrid"), 2);
        kirjoitaSäännöt(g, säännöt);
        kirjoitaRuutuun(ikkuna, 22, QStringLiteral("T:4150"));
        tallenna(ikkuna);
    }
    // Opened again, every rule stands as typed and the empty 361 stays empty.
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [rivi, sääntö] : säännöt)
            EXPECT_EQ(ikkuna.TuloverolaskelmaTaulukko[rivi][SääntöSarake], sääntö) << rivi;
        EXPECT_EQ(ikkuna.TuloverolaskelmaTaulukko[38][SääntöSarake], QString());
        EXPECT_EQ(ikkuna.c(QStringLiteral("Syöttökenttä"), 22).Text(), QStringLiteral("T:4150"));
        sulje(ikkuna);
    }

    const Ajo a = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Lomake6bSivut2ja3(ajo, {}); }, 9);
    // Income, its sign turned: 330 12 345,67; 336 1 000,50; 341 0,75; 354 their sum 13 346,92; the
    // tax-free 357 20 stays out of it. Expenses: 359 15 000,10; 360 -40; 369 half of 350,25 is
    // 175,125, rounded up 175,13; 387 12,50; 397 = 15 000,10 - 40 + 175,13 + 12,50 = 15 147,73;
    // the gross 368 and the fines 380 stay out. Loss 15 147,73 - 13 346,92 = 1 800,81, less item
    // 504's 99,99: 505 1 700,82.
    EXPECT_EQ(rivit(a).mid(1, 18),
              (QStringList{QStringLiteral("330:12345,67"), QStringLiteral("336:1000,5"), QStringLiteral("337:0"),
                           QStringLiteral("338:0"), QStringLiteral("341:0,75"), QStringLiteral("354:13346,92"),
                           QStringLiteral("357:20"), QStringLiteral("359:15000,1"), QStringLiteral("360:-40"),
                           QStringLiteral("368:350,25"), QStringLiteral("369:175,13"), QStringLiteral("380:99,99"),
                           QStringLiteral("387:12,5"), QStringLiteral("397:15147,73"), QStringLiteral("504:99,99"),
                           QStringLiteral("505:1700,82"), QStringLiteral("501:0"), QStringLiteral("502:0")}))
        << a.tietue.toStdString();
}

// The year: a sale on credit 2 000,00 with VAT 480,00 (1700, 3000, 2939), a purchase on credit
// 1 000,55 with VAT 240,13 (4000, 1763, 2870) and a cash sale 1 000,00 (1910, 3000): a profit of
// 3 000,00 - 1 000,55 = 1 999,45, the income statement starting after the balance sheet's 2999.
TEST_F(Parametri2010_luvut, TheWealthGridsRulesGiveTheTotalsNetAssetsAndEquityToTheCent)
{
    asetukset([](Verolomakeparametrit& p) {
        p.aseta(QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit"), QStringLiteral("1999/2999/3500/6999/8990/8990"));
    });
    ViimeinenTilitLue();
    const QDate pvm(2011, 6, 30);
    yritys.lisääTosite(QStringLiteral("M"), 1, pvm, QStringLiteral("Myynti"),
                       {{QStringLiteral("1700"), 2480.00}, {QStringLiteral("3000"), -2000.00},
                        {QStringLiteral("2939"), -480.00}});
    yritys.lisääTosite(QStringLiteral("M"), 2, pvm, QStringLiteral("Osto"),
                       {{QStringLiteral("4000"), 1000.55}, {QStringLiteral("1763"), 240.13}, {QStringLiteral("2870"), -1240.68}});
    yritys.lisääTosite(QStringLiteral("M"), 3, pvm, QStringLiteral("Käteismyynti"),
                       {{QStringLiteral("1910"), 1000.00}, {QStringLiteral("3000"), -1000.00}});

    // Rows of the grid: 403 is row 5, 419 row 21, 423 row 25, 427 row 29, 453 row 40, 458 row 45,
    // 461 row 48, 462 row 49 (left empty), 470 row 51, 474 row 55.
    const QList<std::pair<int, QString>> säännöt{
        {5, QStringLiteral("S:3 403.20")}, {21, QStringLiteral("T:1700")},      {25, QStringLiteral("T:1763")},
        {29, QStringLiteral("t:1910")},    {40, QStringLiteral("T:2870")},      {45, QStringLiteral("T:2939")},
        {48, QStringLiteral("T:2870,2939")}, {51, QStringLiteral("S:-2 500")}, {55, QStringLiteral("S:1500")},
    };
    {
        ParametritVerolomake& ikkuna = avaa();
        grid::DataGrid& g = ruudukkoEsiin(ikkuna, QStringLiteral("VarallisuuslaskelmaGrid"), 3);
        kirjoitaSäännöt(g, säännöt);
        tallenna(ikkuna);
    }
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [rivi, sääntö] : säännöt)
            EXPECT_EQ(ikkuna.VarallisuuslaskelmaTaulukko[rivi][SääntöSarake], sääntö) << rivi;
        EXPECT_EQ(ikkuna.VarallisuuslaskelmaTaulukko[49][SääntöSarake], QString());
        sulje(ikkuna);
    }

    const Ajo a = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Lomake6bSivu4(ajo, {}); }, 9);
    // Assets: 403 3 403,20 is 410; 419 2 480 + 423 240,13 + 427 1 000 = 429 3 720,13; 435 7 123,33.
    // Liabilities, their credit turned: 453 1 240,68 + 458 480 = 460 1 720,68, which 461 matches.
    // Net assets 7 123,33 - 1 720,68 = 5 402,65. Equity: share capital 2 500, the earlier years'
    // loss 1 500 filed as 475, the year's profit 1 999,45 as 476; 478 = 2 500 - 1 500 + 1 999,45.
    EXPECT_EQ(rivit(a).mid(1, 21),
              (QStringList{QStringLiteral("403:3403,2"), QStringLiteral("405:0"), QStringLiteral("410:3403,2"),
                           QStringLiteral("418:0"), QStringLiteral("419:2480"), QStringLiteral("423:240,13"),
                           QStringLiteral("424:0"), QStringLiteral("427:1000"), QStringLiteral("429:3720,13"),
                           QStringLiteral("430:0"), QStringLiteral("434:0"), QStringLiteral("435:7123,33"),
                           QStringLiteral("453:1240,68"), QStringLiteral("458:480"), QStringLiteral("460:1720,68"),
                           QStringLiteral("461:1720,68"), QStringLiteral("573:5402,65"), QStringLiteral("470:2500"),
                           QStringLiteral("475:1500"), QStringLiteral("476:1999,45"), QStringLiteral("478:2999,45")}))
        << a.tietue.toStdString();
    EXPECT_FALSE(a.virheet.contains(QStringLiteral("Velat yhteensä (460)"))) << a.virheet.toStdString();
}

// Dividends received 1 234,56, booked as a credit on 3010.
TEST_F(Parametri2010_luvut, TheFormSeventyThreeRulesGiveItsColumnTotalsAndFormSixBsDividendLines)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 4, 20), QStringLiteral("Osinko"),
                       {{QStringLiteral("1910"), 1234.56}, {QStringLiteral("3010"), -1234.56}});
    // Box and rule: 1 a) total 330 and tax-free part 944; 2 b) total 332, tax-free 309 and taxable
    // 310; 3 A) total 337 and taxable 326. A credit comes out positive. The ownership shares of
    // 1 b) (311) and 2 a) (303) are filed as typed and stay out of the totals.
    const QList<std::pair<int, QString>> ruudut{
        {210, QStringLiteral("T:3010")},    {220, QStringLiteral("T:3010")},     {214, QStringLiteral("S:-800,10")},
        {224, QStringLiteral("S:-200.03")}, {234, QStringLiteral("s:-600,07")},  {218, QStringLiteral("S:-99,99")},
        {238, QStringLiteral("S: -99,99")}, {201, QStringLiteral("S:12,5")}, {203, QStringLiteral("S:8")},
    };
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [ruutu, sääntö] : ruudut)
            kirjoitaRuutuun(ikkuna, ruutu, sääntö);
        ikkuna.c(QStringLiteral("ValintaCheck"), 44).setValue(1);
        tallenna(ikkuna);
    }
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [ruutu, sääntö] : ruudut)
            EXPECT_EQ(ikkuna.c(QStringLiteral("Syöttökenttä"), ruutu).Text(), sääntö) << ruutu;
        EXPECT_EQ(ikkuna.c(QStringLiteral("Syöttökenttä"), 233).Text(), QString()) << "2 a) taxable, left empty";
        EXPECT_EQ(ikkuna.c(QStringLiteral("ValintaCheck"), 44).Value(), 1);
        sulje(ikkuna);
    }

    // Column A (totals): 1 234,56 + 800,10 + 99,99 = 2 134,65; B (tax-free): 1 234,56 + 200,03
    // = 1 434,59; C (taxable): 600,07 + 99,99 = 700,06.
    const Ajo lomake73 = aja(QStringLiteral("VSY073"), [](Verolomakeajo& ajo) { Verolomake73(ajo); }, 9);
    const QStringList r = rivit(lomake73);
    // The unticked boxes file nothing; the ticked "listed" box of 2 b) files 1.
    const qsizetype alku = r.indexOf(QStringLiteral("300:0"));
    ASSERT_GE(alku, 0) << lomake73.tietue.toStdString();
    EXPECT_EQ(r.mid(alku, 14),
              (QStringList{QStringLiteral("300:0"), QStringLiteral("330:1234,56"), QStringLiteral("944:1234,56"),
                           QStringLiteral("311:12,5"), QStringLiteral("303:8"), QStringLiteral("308:1"),
                           QStringLiteral("332:800,1"), QStringLiteral("309:200,03"),
                           QStringLiteral("310:600,07"), QStringLiteral("337:99,99"), QStringLiteral("326:99,99"),
                           QStringLiteral("338:2134,65"), QStringLiteral("329:1434,59"), QStringLiteral("327:700,06")}))
        << lomake73.tietue.toStdString();

    // Form 6B takes the totals into 337 and the taxable part into 338, which counts in 354.
    const Ajo sivut = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Lomake6bSivut2ja3(ajo, Lomake73Osinkosummat); }, 9);
    EXPECT_EQ(rivit(sivut).mid(1, 3),
              (QStringList{QStringLiteral("337:2134,65"), QStringLiteral("338:700,06"), QStringLiteral("354:700,06")}))
        << sivut.tietue.toStdString();
}

// Block III: a dividend decided after the year, a paid raise of the share capital by 2 500,00 and a
// lowering by 1 234,50 written with thousands points, to 1 500 shares of 1,666667 euros rounded
// to the cent, new shares subscribed at 2,50.
TEST_F(Parametri2010_luvut, TheDividendAndShareCapitalBoxesFileTheirAmountsAndThePerShareFigures)
{
    const QList<std::pair<int, QString>> ruudut{
        {47, QStringLiteral("S:5 000,00")}, {50, QStringLiteral("15032011")}, {51, QStringLiteral("31032011")},
        {54, QStringLiteral("S:2 500")},    {55, QStringLiteral("S:1.234,50")}, {57, QStringLiteral("1 500 kpl")},
        {58, QStringLiteral("S:1,666667")}, {59, QStringLiteral("s:2.50")},
    };
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [ruutu, teksti] : ruudut)
            kirjoitaRuutuun(ikkuna, ruutu, teksti);
        ikkuna.c(QStringLiteral("ValintaCheck"), 8).setValue(1);
        tallenna(ikkuna);
    }
    {
        ParametritVerolomake& ikkuna = avaa();
        for (const auto& [ruutu, teksti] : ruudut)
            EXPECT_EQ(ikkuna.c(QStringLiteral("Syöttökenttä"), ruutu).Text(), teksti) << ruutu;
        EXPECT_EQ(ikkuna.c(QStringLiteral("ValintaCheck"), 8).Value(), 1);
        EXPECT_EQ(ikkuna.c(QStringLiteral("ValintaCheck"), 9).Value(), 0);
        sulje(ikkuna);
    }

    const Ajo a = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Verolomake6BSivu1(ajo); }, 9);
    const QStringList r = rivit(a);
    const qsizetype alku = r.indexOf(QStringLiteral("522:5000"));
    ASSERT_GE(alku, 0) << a.tietue.toStdString();
    EXPECT_EQ(r.mid(alku, 9),
              (QStringList{QStringLiteral("522:5000"), QStringLiteral("591:2500"), QStringLiteral("592:1234,5"),
                           QStringLiteral("580:1500"),
                           QStringLiteral("582:1,67"), QStringLiteral("537:15032011"), QStringLiteral("538:31032011"),
                           QStringLiteral("583:2,5"), QStringLiteral("565:2")}))
        << a.tietue.toStdString();
}

}  // namespace
}  // namespace zelvo::test
