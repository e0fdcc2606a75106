// Form 6B page 4: the lines it always files, the subtotals and totals with the values of the shares
// pass, net assets, the liability check, equity with the earlier years and the year's result, and
// the closing answers down to the attachment list; for tax year 2010 also field 434 of its own rule
// filed once, the earlier years and the year's result by their signs, the liability check to the
// cent and the year's attachment boxes.

#include "Lomakevaihetesti.h"
#include "Sivutekstit.h"

#include "tax/verolomake6b_s4.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"

#include "printing/tulostustyo.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Runs page 4 of form 6B on a test company and compares the record text, the error text, the
// account references and the printed pages with expected values. A test first enters its vouchers,
// calculation rules and settings and then calls aja4, since the run works from what is set by
// then. Field lines have the form code:value and end in CR LF, so one contains check on several
// joined lines also proves their order and that nothing stands between them. The 2010 fixture
// further down reuses these helpers and changes just the year.
class Lomake6bSivu4Testi : public Lomakevaihetesti {
protected:
    // The year's result r (positive a loss) is the test's own.
    Ajo aja4(double tulos = 0, Osakelaskenta osakkeet = {}, int16_t tila = 9)
    {
        return aja(QStringLiteral("VSY06B"),
                   [&](Verolomakeajo& ajo) {
                       ajo.tulos = tulos;
                       Lomake6bSivu4(ajo, osakkeet);
                   },
                   tila);
    }
    // Field 754 carries the day of the run, so the expected text is taken from the clock, in the
    // record's form without dots.
    static QString tänään() { return QDate::currentDate().toString(QStringLiteral("ddMMyyyy")); }
};

TEST_F(Lomake6bSivu4Testi, WithoutRulesOnlyTheComputedLinesAndTheClosingAnswersAreFiled)
{
    const Ajo ajo = aja4();
    // Net assets of zero go to 573, the line for a surplus, and not to 574. 177 has no line
    // because its setting is missing, and for this year 178 is then left out too. An unset box for
    // 179 still files the answer 2.
    EXPECT_EQ(ajo.tietue, QStringLiteral("000:VSY06B11\r\n405:0\r\n410:0\r\n418:0\r\n424:0\r\n429:0\r\n430:0\r\n434:0\r\n"
                                         "435:0\r\n460:0\r\n573:0\r\n474:0\r\n476:0\r\n478:0\r\n179:2\r\n754:")
                              + tänään() + QStringLiteral("\r\n755:\r\n047:x\r\n043:\r\n757:0\r\n756:0\r\n999:1\r\n"));
    // The missing signer and position are reported although 755 and 043 are filed with empty
    // values.
    EXPECT_EQ(ajo.virheet, QStringLiteral("6B:Sivu 4: 177: Tilintarkastuksen suoritustilaa ei ole määritelty parametreissa.\r\n"
                                          "6B:755: Veroilmoituksen allekirjoittaja puuttuu\r\n"
                                          "6B:043: Veroilmoituksen allekirjoittajan asema yrityksessä puuttuu\r\n"));
}

TEST_F(Lomake6bSivu4Testi, AssetsAndTheSharesValuesMakeTheSubtotalsAndTheirTotal)
{
    // Debits are positive and credits negative, so the two rows cancel out and account 1700 has a
    // balance of 800.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Saaminen"),
                       {{QStringLiteral("1700"), 800}, {QStringLiteral("3000"), -800}});
    // The list alternates field code and rule. S: gives a fixed amount and T: the balance of an
    // account. Asset fields keep the sign of the rule, while liability field 450 reverses it, so
    // S:-120000 is filed as 120000.
    säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("400"), QStringLiteral("S:100000"), QStringLiteral("419"), QStringLiteral("T:1700"),
                                      QStringLiteral("450"), QStringLiteral("S:-120000"), QStringLiteral("401"), QStringLiteral("S:-5")});
    // The three sums returned here end up in fields 405, 424 and 430, in that order.
    const Ajo ajo = aja4(0, [](Verolomakeajo& a) {
        // The pass's accounts are recorded with their kind marked, and stay out of the totals.
        a.merkintäkenttä = QStringLiteral("405");
        // The rule is evaluated for its account reference alone: its 800 must not show up in 405,
        // which stays at the 10 returned below.
        LaskentasääntöLaske(QStringLiteral("T:1700"), a);
        return Osakesummat{Currency::fromInteger(10), Currency::fromInteger(20), Currency::fromInteger(30)};
    });
    // 410 is 100000 - 5 + 10 = 100005, 429 is 800 + 20 = 820 and 434 is 30, which makes 435 =
    // 100005 + 0 + 820 + 30 = 100855. Liabilities of 120000 exceed that by 19145, so the
    // difference is filed without a sign in 574 and 573 is absent.
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("400:100000\r\n401:-5\r\n405:10\r\n410:100005\r\n418:0\r\n419:800\r\n"
                                                   "424:20\r\n429:820\r\n430:30\r\n434:30\r\n435:100855\r\n450:120000\r\n"
                                                   "460:120000\r\n574:19145\r\n474:0\r\n")))
        << ajo.tietue.toStdString();
    // A negative asset is reported, yet it is still filed as -5 and still lowers the subtotal.
    EXPECT_TRUE(ajo.virheet.startsWith(QStringLiteral("6B:Sivu 4: : Varallisuuslaskelman kenttä 401. Virhesumma (ei saa olla "
                                                      "negatiivinen): -5,00\r\n")))
        << ajo.virheet.toStdString();
    // Account 1700 is referred to twice: the share pass's reference names form 8A, while the one
    // from the rule of 419 is a plain balance.
    EXPECT_TRUE(ajo.viitteet.contains(QStringLiteral("1700|405|saldo (lomakkeella 8A)|800")));
    EXPECT_TRUE(ajo.viitteet.contains(QStringLiteral("1700|419|saldo|800")));
}

TEST_F(Lomake6bSivu4Testi, ShortAndLongTermLiabilitiesMustMakeTheirTotal)
{
    // The pair lies on both sides of the limit: 20000 + 29999,99 is one cent short of 50000 and
    // must be reported, 20000 + 30000 matches exactly. Rule amounts use a decimal comma.
    for (const auto& [pitkät, virhe] : {std::pair{"S:-29999,99", true}, std::pair{"S:-30000", false}}) {
        säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("450"), QStringLiteral("S:-50000"), QStringLiteral("461"), QStringLiteral("S:-20000"),
                                          QStringLiteral("462"), QString::fromLatin1(pitkät)});
        const Ajo ajo = aja4();
        EXPECT_EQ(ajo.virheet.contains(QStringLiteral("6B:Sivu 4: : Velat yhteensä (460) on eri kuin Lyhyt aikaiset velat (461) ja "
                                                      "pitkäaikaiset velat (462) yhteensä\r\n")),
                  virhe)
            << pitkät;
        // The total in 460 comes from 450 and is not adjusted to the split, so it reads 50000 in
        // both cases. The text stops at the code 462 because its value differs between the cases.
        EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("\r\n460:50000\r\n461:20000\r\n462:")));
    }
}

TEST_F(Lomake6bSivu4Testi, EquityTakesTheEarlierYearsAndTheYearsResultByTheirSigns)
{
    säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("470"), QStringLiteral("S:-10000"), QStringLiteral("474"), QStringLiteral("S:5000"),
                                      QStringLiteral("681"), QStringLiteral("S:-1")});
    // A positive tulos is a loss and goes to 477, a negative one is a profit and goes to 476, both
    // without a sign. The totals in 478 are 10000 - 5000 - 3000 + 1 = 2001 and 10000 - 5000 + 3000
    // + 1 = 8001.
    const struct {
        double tulos;
        const char* rivit;
    } tapaukset[] = {{3000, "470:10000\r\n475:5000\r\n477:3000\r\n681:1\r\n478:2001\r\n"},
                     {-3000, "470:10000\r\n475:5000\r\n476:3000\r\n681:1\r\n478:8001\r\n"}};
    for (const auto& t : tapaukset) {
        const Ajo ajo = aja4(t.tulos);
        EXPECT_TRUE(ajo.tietue.contains(QString::fromLatin1(t.rivit))) << ajo.tietue.toStdString();
    }
}

TEST_F(Lomake6bSivu4Testi, TheClosingAnswersFileTheirLines)
{
    const QString vuosi = VerolomakevuodenOsio(2011);
    const struct {
        const char* tilintarkastus;
        int kertomus;
        int vaihdos;
        const char* rivit;
    } tapaukset[] = {
        {"2", 1, 0, "177:2\r\n179:2\r\n101:1\r\n754:"},
        {" 1", 1, 1, "177:1\r\n178:1\r\n179:1\r\n531:\r\n101:1\r\n754:"},
        {"1", 0, 0, "177:1\r\n178:2\r\n179:2\r\n101:1\r\n754:"},
    };
    for (const auto& t : tapaukset) {
        // Each case sets all three answers itself, so none depends on the case before it. The
        // audit answers and the attachment box belong to the section of the tax year, the
        // ownership change and the signer to the section common to the forms.
        asetukset([&](Verolomakeparametrit& p) {
            p.aseta(vuosi, QStringLiteral("TilintarkastusSuoritettu"), QString::fromLatin1(t.tilintarkastus));
            p.asetaRuutu(vuosi, QStringLiteral("TilintarkastuskertomusEiSisälläKielteisiäLausuntoja"), t.kertomus);
            p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa"), t.vaihdos);
            p.asetaRuutu(vuosi, QStringLiteral("Liitteet101"), 1);
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
        });
        const Ajo ajo = aja4();
        EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("\r\n478:0\r\n") + QString::fromLatin1(t.rivit) + tänään()
                                        + QStringLiteral("\r\n755:Maija Meikäläinen\r\n047:x\r\n043:toimitusjohtaja\r\n")))
            << ajo.tietue.toStdString();
        // With the audit status, the signer and the position all given, none of the three errors
        // of the run without settings may remain.
        EXPECT_EQ(ajo.virheet, QString());
    }
}

TEST_F(Lomake6bSivu4Testi, TheAttachmentListIsFiledInPiecesOnlyWithAttachmentsSaid)
{
    // The 150 characters are more than twice the piece length of 70, so the split has to give two
    // full pieces and a remainder of 10.
    const QString pitkä = QString(70, u'a') + QString(70, u'b') + QString(10, u'c');
    const QString lista = pitkä + QStringLiteral("\r\n\r\n") + QString(40, u'd') + QStringLiteral("\r\n\r\n");
    // Each line of the list is cut on its own: the 40 d's start a new piece and do not fill up the
    // 10 c's. Blank lines give no piece.
    EXPECT_EQ(PaperiliiteluetteloPaloina(lista),
              (QStringList{QString(70, u'a'), QString(70, u'b'), QString(10, u'c'), QString(40, u'd')}));
    // A line of nothing but spaces counts as blank.
    EXPECT_TRUE(PaperiliiteluetteloPaloina(QStringLiteral("  \r\n")).isEmpty());
    // A bare line feed or carriage return ends a line too: no piece can start a line of its own.
    EXPECT_EQ(PaperiliiteluetteloPaloina(QStringLiteral("liite\n999:1\rloppu")),
              (QStringList{QStringLiteral("liite"), QStringLiteral("999:1"), QStringLiteral("loppu")}));

    // The list is set in both rounds, so only the box decides whether it is filed.
    for (const int paperi : {0, 1}) {
        asetukset([&](Verolomakeparametrit& p) {
            p.asetaRuutu(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPaperiliitteitä"), paperi);
            p.aseta(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä"), lista);
        });
        const Ajo ajo = aja4();
        // 002 gives the number of 758 lines that follow, here 4.
        EXPECT_EQ(ajo.tietue.contains(QStringLiteral("757:1\r\n756:0\r\n002:4\r\n758:") + QString(70, u'a') + QStringLiteral("\r\n758:")
                                      + QString(70, u'b') + QStringLiteral("\r\n758:cccccccccc\r\n758:") + QString(40, u'd')
                                      + QStringLiteral("\r\n999:1\r\n")),
                  paperi == 1)
            << ajo.tietue.toStdString();
        // Checked separately, because the long text above would also be missing if just a part of
        // the list had been filed.
        EXPECT_EQ(ajo.tietue.contains(QStringLiteral("002:")), paperi == 1);
    }
}

TEST_F(Lomake6bSivu4Testi, APrintRunMarksTheAnswersOnThePageImage)
{
    // The image name contains the tax year and the page, and the 2010 test names its own.
    sivukuvat({QStringLiteral("Verolomake2011_6b_s4.bmp")});
    säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("400"), QStringLiteral("S:1234,5")});
    const Ajo tulostus = aja4(0, {}, 2);
    // The lines below read the first page, so the test must stop here if there is none.
    ASSERT_FALSE(tulostus.sivut.isEmpty());
    // The page shows euros and cents as separate groups: 1234,5 becomes 1 234 and 50.
    EXPECT_TRUE(tulostus.sivut[0].contains(QStringLiteral("1 234   50")));
    EXPECT_TRUE(tulostus.sivut[0].contains(QStringLiteral("X")));
    EXPECT_TRUE(tulostus.sivut[0].contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

// Tax year 2010's page: field 434 of its own rule, 178 always filed, the year's attachment boxes.
class Lomake6b2010Sivu4 : public Lomake6bSivu4Testi {
protected:
    // GoogleTest constructs the fixture before it calls SetUp and the test body, so the year is
    // already in place for both.
    Lomake6b2010Sivu4() { vuosi = 2010; }
};

TEST_F(Lomake6b2010Sivu4, WithoutRulesTheRecordHolds434Once178AlwaysAndNo177)
{
    const Ajo ajo = aja4();
    // Unlike the later form, this one answers 178 with 2 even when the audit status is missing and
    // 177 has no line.
    EXPECT_EQ(ajo.tietue, QStringLiteral("000:VSY06B10\r\n405:0\r\n410:0\r\n418:0\r\n424:0\r\n429:0\r\n430:0\r\n434:0\r\n"
                                         "435:0\r\n460:0\r\n573:0\r\n474:0\r\n476:0\r\n478:0\r\n178:2\r\n179:2\r\n754:")
                              + tänään() + QStringLiteral("\r\n755:\r\n047:x\r\n043:\r\n757:0\r\n756:0\r\n999:1\r\n"));
    EXPECT_EQ(ajo.virheet, QStringLiteral("6B:Sivu 4: 177: Tilintarkastuksen suoritustilaa ei ole määritelty parametreissa.\r\n"
                                          "6B:755: Veroilmoituksen allekirjoittaja puuttuu\r\n"
                                          "6B:043: Veroilmoituksen allekirjoittajan asema yrityksessä puuttuu\r\n"));
}

TEST_F(Lomake6b2010Sivu4, ARuleFor434FilesItsLineOnceAndCountsInTheAssets)
{
    säännöt(VarallisuuslaskelmaOsio, {QStringLiteral("433"), QStringLiteral("S:100"), QStringLiteral("434"), QStringLiteral("S:-30")});
    const Ajo ajo = aja4();
    // 434 is an asset field of its own here and not a subtotal, so it keeps -30 while 435 is 100 -
    // 30 = 70.
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("\r\n430:0\r\n433:100\r\n434:-30\r\n435:70\r\n"))) << ajo.tietue.toStdString();
    // The line and its error are counted, because a contains check would also pass if 434 were
    // filed once by its rule and again among the computed lines.
    EXPECT_EQ(ajo.tietue.count(QStringLiteral("\r\n434:")), 1);
    EXPECT_EQ(ajo.virheet.count(QStringLiteral("434. Virhesumma (ei saa olla negatiivinen): -30,00")), 1) << ajo.virheet.toStdString();
}

TEST_F(Lomake6b2010Sivu4, NetAssetsResultsAndTheLiabilityCheckGoByTheirSigns)
{
    // In the first case 20000 + 99999,99 is a cent below 120000 and the net assets are 100000 -
    // 120000, filed as 574:20000. In the second, 462 has no amount and no line, and 461 alone
    // equals 460. There 478 is -5000 + 3000 + 1 = -1999: unlike 573 and 574, equity keeps its
    // minus sign.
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
        // Names the case by its result in a failure message, since both cases share the same
        // checks.
        SCOPED_TRACE(t.tulos);
        säännöt(VarallisuuslaskelmaOsio, t.säännöt);
        const Ajo ajo = aja4(t.tulos);
        EXPECT_TRUE(ajo.tietue.contains(QString::fromLatin1(t.rivit))) << ajo.tietue.toStdString();
        EXPECT_EQ(ajo.virheet.contains(QStringLiteral("6B:Sivu 4: : Velat yhteensä (460) on eri kuin Lyhyt aikaiset velat (461) ja "
                                                      "pitkäaikaiset velat (462) yhteensä\r\n")),
                  t.velkavirhe);
    }
}

TEST_F(Lomake6b2010Sivu4, TheClosingAnswersMarkTheYearsBoxesAndFileTheAttachmentList)
{
    sivukuvat({QStringLiteral("Verolomake2010_6b_s4.bmp")});
    const QString osio = VerolomakevuodenOsio(2010);
    const QString luettelo = QString(70, u'a') + QString(70, u'b') + QString(10, u'c') + QStringLiteral("\r\n");
    asetukset([&](Verolomakeparametrit& p) {
        p.aseta(osio, QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("2"));
        p.asetaRuutu(osio, QStringLiteral("TilintarkastuskertomusEiSisälläKielteisiäLausuntoja"), 1);
        // The keys contain letters outside ASCII, so they are converted as UTF-8.
        for (const char* avain : {"VapaamuotoisiaLiitteitä", "Liitteet102", "Liitteet104", "Liitteet105"})
            p.asetaRuutu(osio, QString::fromUtf8(avain), 1);
        // The later year's box is not on this form.
        p.asetaRuutu(osio, QStringLiteral("Liitteet106"), 1);
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
        // The PDF box alone is enough to get the list filed: 757 stays 0, 756 becomes 1 and the
        // three pieces follow.
        p.asetaRuutu(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPDFliitteitä"), 1);
        p.aseta(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä"), luettelo);
    });
    const Ajo ajo = aja4(0, {}, 2);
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
    // Only texts that consist of X alone are taken, and their positions are rounded so that small
    // fractions do not matter.
    for (const Sivuteksti& t : SivujenTekstit(*TulostusPinta().document()))
        if (t.teksti == u"X")
            merkit << std::pair{std::lround(t.vasen), std::lround(t.ylä)};
    // Sorting by left edge and then by top makes the comparison independent of the order in which
    // the marks were drawn.
    std::sort(merkit.begin(), merkit.end());
    EXPECT_EQ(merkit, (QList<std::pair<long, long>>{{5, 264}, {37, 255}, {37, 264}, {64, 264}, {100, 263}, {110, 224}, {114, 235}}));
}

}  // namespace
}  // namespace zelvo::test
