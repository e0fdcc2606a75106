// Form 6B page 4 of tax year 2010: field 434 of its own rule filed once, net assets, the earlier
// years and the year's result by their signs with the equity total, the liability check to the
// cent, and the closing answers with the year's attachment boxes and the attachment list.

#include "Lomakevaihetesti.h"
#include "Sivutekstit.h"

#include "tax/verolomake6b_s4.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"

#include "printing/tulostustyo.h"

#include <QDate>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Runs page 4 alone and compares the record, the error text and, in the last test, the marks drawn
// on the page. Each test sets its rules or answers first and then calls aja4, which hands the page
// the year's result directly, so no entries are needed to produce a profit or a loss. The expected
// records are mostly consecutive lines, which makes the order of the fields and the absence of a
// line between them part of the check.
class Lomake6b2010Sivu4 : public Lomakevaihetesti {
protected:
    // The year is set before any run; the record's first line then ends in 10.
    Lomake6b2010Sivu4() { vuosi = 2010; }
    // The year's result r (positive a loss) is the test's own.
    Ajo aja4(double tulos = 0, int16_t tila = 9)
    {
        return aja(QStringLiteral("VSY06B"),
                   [&](Verolomakeajo& ajo) {
                       // The result has to be in the run before the page is made, because the page
                       // files it and counts it in the equity total.
                       ajo.tulos = tulos;
                       Lomake6bSivu4(ajo, {});
                   },
                   tila);
    }
    // Field 754 carries the day of the run, so the expected records are built with the current
    // date.
    static QString tänään() { return QDate::currentDate().toString(QStringLiteral("ddMMyyyy")); }
};

TEST_F(Lomake6b2010Sivu4, WithoutRulesTheRecordHolds434Once178AlwaysAndNo177)
{
    const Ajo ajo = aja4();
    EXPECT_EQ(ajo.tietue, QStringLiteral("000:VSY06B10\r\n405:0\r\n410:0\r\n418:0\r\n424:0\r\n429:0\r\n430:0\r\n434:0\r\n"
                                         "435:0\r\n460:0\r\n573:0\r\n474:0\r\n476:0\r\n478:0\r\n178:2\r\n179:2\r\n754:")
                              + tänään() + QStringLiteral("\r\n755:\r\n047:x\r\n043:\r\n757:0\r\n756:0\r\n999:1\r\n"));
    EXPECT_EQ(ajo.virheet, QStringLiteral("6B:Sivu 4: 177: Tilintarkastuksen suoritustilaa ei ole määritelty parametreissa.\r\n"
                                          "6B:755: Veroilmoituksen allekirjoittaja puuttuu\r\n"
                                          "6B:043: Veroilmoituksen allekirjoittajan asema yrityksessä puuttuu\r\n"));
}

// The negative 434 is reported but still counted: 100 - 30 gives 70 in 435. Both the line and the
// message are counted, so handling the field twice would show in either.
TEST_F(Lomake6b2010Sivu4, ARuleFor434FilesItsLineOnceAndCountsInTheAssets)
{
    säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("433"), QStringLiteral("S:100"), QStringLiteral("434"), QStringLiteral("S:-30")});
    const Ajo ajo = aja4();
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("\r\n430:0\r\n433:100\r\n434:-30\r\n435:70\r\n"))) << ajo.tietue.toStdString();
    EXPECT_EQ(ajo.tietue.count(QStringLiteral("\r\n434:")), 1);
    EXPECT_EQ(ajo.virheet.count(QStringLiteral("434. Virhesumma (ei saa olla negatiivinen): -30,00")), 1) << ajo.virheet.toStdString();
}

// First case: 100000 - 120000 leaves -20000, filed without its sign in 574; the loss of 3000 goes
// to 477 and makes 478 -3000. Second case: 50000 - 20000 gives 30000 in 573, and the profit of
// 3000 goes to 476. There the rule of 474 gives a loss of 5000, which is filed in 475, so 478 is
// -5000 + 3000 + 1 = -1999.
TEST_F(Lomake6b2010Sivu4, NetAssetsResultsAndTheLiabilityCheckGoByTheirSigns)
{
    const struct {
        double tulos;
        QStringList säännöt;
        const char* rivit;
        bool velkavirhe;
    } tapaukset[] = {
        {3000,
         {QStringLiteral("400"), QStringLiteral("S:100000"), QStringLiteral("450"), QStringLiteral("S:-120000"), QStringLiteral("461"),
          QStringLiteral("S:-20000"), QStringLiteral("462"), QStringLiteral("S:-99999,99")},
         "\r\n460:120000\r\n461:20000\r\n462:99999,99\r\n574:20000\r\n474:0\r\n477:3000\r\n478:-3000\r\n", true},
        {-3000,
         {QStringLiteral("400"), QStringLiteral("S:50000"), QStringLiteral("450"), QStringLiteral("S:-20000"), QStringLiteral("461"),
          QStringLiteral("S:-20000"), QStringLiteral("462"), QString(), QStringLiteral("474"), QStringLiteral("S:5000"),
          QStringLiteral("681"), QStringLiteral("S:-1")},
         "\r\n460:20000\r\n461:20000\r\n573:30000\r\n475:5000\r\n476:3000\r\n681:1\r\n478:-1999\r\n", false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tulos);
        // Both cases run in the same fixture, so the second one gives 462 an empty rule of its
        // own; no 462 line is then expected, and 461 alone matches 460.
        säännöt(VarallisuuslaskelmaOsio, t.säännöt);
        const Ajo ajo = aja4(t.tulos);
        EXPECT_TRUE(ajo.tietue.contains(QString::fromLatin1(t.rivit))) << ajo.tietue.toStdString();
        // Comparing with the flag checks both ways: the message must appear in the first case and
        // stay away in the second.
        EXPECT_EQ(ajo.virheet.contains(QStringLiteral("6B:Sivu 4: : Velat yhteensä (460) on eri kuin Lyhyt aikaiset velat (461) ja "
                                                      "pitkäaikaiset velat (462) yhteensä\r\n")),
                  t.velkavirhe);
    }
}

TEST_F(Lomake6b2010Sivu4, TheClosingAnswersMarkTheYearsBoxesAndFileTheAttachmentList)
{
    sivukuvat({QStringLiteral("Verolomake2010_6b_s4.bmp")});
    const QString osio = VerolomakevuodenOsio(2010);
    // 150 characters with a line break at the end: the list is filed in pieces of 70, 70 and 10 on
    // three 758 lines, and the break adds no fourth.
    const QString luettelo = QString(70, u'a') + QString(70, u'b') + QString(10, u'c') + QStringLiteral("\r\n");
    asetukset([&](Verolomakeparametrit& p) {
        p.aseta(osio, QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("2"));
        p.asetaRuutu(osio, QStringLiteral("TilintarkastuskertomusEiSisälläKielteisiäLausuntoja"), 1);
        for (const char* avain : {"VapaamuotoisiaLiitteitä", "Liitteet102", "Liitteet104", "Liitteet105"})
            p.asetaRuutu(osio, QString::fromUtf8(avain), 1);
        // The later year's box is not on this form.
        p.asetaRuutu(osio, QStringLiteral("Liitteet106"), 1);
        // The signer's name and position are kept in the section common to the forms, not in the
        // year's section that holds the audit and attachment answers.
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
        p.asetaRuutu(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPDFliitteitä"), 1);
        p.aseta(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä"), luettelo);
    });
    // Mode 2 also draws the page, which the marks below are read from; the default mode of aja4 is
    // the filing run.
    const Ajo ajo = aja4(0, 2);
    // In the expected text 754 follows 105 directly, so a line for the later year's box 106 would
    // break the match.
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("\r\n478:0\r\n177:2\r\n178:1\r\n179:2\r\n180:1\r\n102:1\r\n104:1\r\n105:1\r\n754:")
                                    + tänään()
                                    + QStringLiteral("\r\n755:Maija Meikäläinen\r\n047:x\r\n043:toimitusjohtaja\r\n757:0\r\n756:1\r\n"
                                                     "002:3\r\n758:")
                                    + QString(70, u'a') + QStringLiteral("\r\n758:") + QString(70, u'b')
                                    + QStringLiteral("\r\n758:cccccccccc\r\n999:1\r\n")))
        << ajo.tietue.toStdString();
    EXPECT_EQ(ajo.virheet, QString());

    // The marks on the year's page: 177 "2", 178 set, 179 not set, and the boxes 180, 102, 104, 105.
    QList<std::pair<long, long>> merkit;
    for (const Sivuteksti& t : SivujenTekstit(*TulostusPinta().document()))
        if (t.teksti == u"X")
            merkit << std::pair{std::lround(t.vasen), std::lround(t.ylä)};
    // Sorted by the left edge and then the top, so the order of drawing does not matter. The whole
    // list is compared, which means an extra mark fails the test just as a missing one does.
    std::sort(merkit.begin(), merkit.end());
    EXPECT_EQ(merkit, (QList<std::pair<long, long>>{{5, 264}, {37, 255}, {37, 264}, {64, 264}, {100, 263}, {110, 224}, {114, 235}}));
}

}  // namespace
}  // namespace zelvo::test
