// Form 6B pages 1 to 3 and form 72 of tax year 2010 in a run of their own: the company block with
// the tax office and its error lines, the shareholders filed in full and printed on page 1 and
// form 72, the boxes of section III that are the year's own, the dividend check, and the totals of
// pages 2 and 3.

#include "Lomakevaihetesti.h"
#include "Sivutekstit.h"

#include "tax/verolomake6b_s1.h"
#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomake72.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace zelvo::test {
namespace {

// Runs the form phases for 2010 and checks three outputs of each run: the filed record, the error
// text and the printed document. A test changes settings, shareholders or rules, calls sivu1() or
// sivut2ja3(), and receives an Ajo holding that run's results. The static helpers take the Ajo
// apart: rivit() and arvot() read the record, virheet() the error lines, tulostettu() the page
// positions. Settings have to be changed before the run they are meant for, and a test that looks
// at positions needs the print mode, 2.
class Verolomake6B2010 : public Lomakevaihetesti {
protected:
    // Set in the constructor so that the year is in place before aineisto() names the 2010 images
    // or a phase runs.
    Verolomake6B2010() { vuosi = 2010; }

    void aineisto() override
    {
        // The base data comes first because the UPDATE changes rows it must already have created.
        // parametritLue() then follows the UPDATE, as it does after the later change of Parametrit
        // in this file.
        Lomakevaihetesti::aineisto();
        // Pnro holds the postal code and the town in one string; the form files them apart, as 032
        // and 033.
        sql(QStringLiteral("UPDATE Parametrit SET Katuosoite='Katu 1', Pnro='00100 Helsinki'"));
        parametritLue();
        // One image for each of the four pages that the print runs below can produce; the names
        // carry the year.
        sivukuvat({QStringLiteral("Verolomake2010_6b_s1.bmp"), QStringLiteral("Verolomake2010_72.bmp"),
                   QStringLiteral("Verolomake2010_6b_s2.bmp"), QStringLiteral("Verolomake2010_6b_s3.bmp")});
    }

    // Mode 2 prints, which tulostettu() and the page lists need; 9 is the filing run, enough for
    // checks of the record and the errors. Form 72 runs after page 1 in the same run, so both
    // share one record and one document.
    Ajo sivu1(int16_t tila = 2)
    {
        return aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) {
            Verolomake6BSivu1(ajo);
            Verolomake72(ajo);
        }, tila);
    }
    // The empty second argument leaves out the dividends pass, so 337 and 338 are expected as 0.
    // Form page 2 is the document's page 1 here, and form page 3 its page 2.
    Ajo sivut2ja3()
    {
        return aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) { Lomake6bSivut2ja3(ajo, {}); }, 2);
    }

    // Skipping empty parts drops the piece after the last line break. A field filed without a
    // value, such as "033:", still has its code and stays.
    static QStringList rivit(const Ajo& a) { return a.tietue.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    // The values of one code in filing order. The colon is part of the match, so a longer code
    // with the same beginning is not taken. A list with one empty string means the field was filed
    // empty, an empty list that it was not filed.
    static QStringList arvot(const Ajo& a, const QString& koodi)
    {
        QStringList l;
        for (const QString& r : rivit(a))
            if (r.startsWith(koodi + u':'))
                l << r.mid(koodi.size() + 1);
        return l;
    }
    // A text on the page at its left edge (or, for an amount, its right edge) and top, in mm.
    static bool tulostettu(const Ajo& a, int sivu, const QString& teksti, double x, double y, bool oikealle = false)
    {
        // The text must match as a whole and both distances are strict: for x 22 and y 15 a left
        // edge at 22.5 and a top at 15.4 pass, a top at 15.5 does not. Amounts are compared by the
        // right edge, because their left edge moves with the number of digits.
        for (const Sivuteksti& t : SivujenTekstit(*a.dokumentti))
            if (t.sivu == sivu && t.teksti == teksti && std::abs(t.ylä - y) < 0.5
                && std::abs((oikealle ? t.oikea : t.vasen) - x) < 0.6)
                return true;
        return false;
    }
    // Splitting into lines makes contains() compare a whole error line, where a search in
    // a.virheet would accept a part of one.
    static QStringList virheet(const Ajo& a) { return a.virheet.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
};

TEST_F(Verolomake6B2010, TheCompanyBlockPrintsTheTaxOfficeAndFilesThePostalCodeAndTown)
{
    asetukset([](Verolomakeparametrit& p) {
        p.aseta(VerolomakkeetOsio, QStringLiteral("VerohallinnonYksikönNimi"), QStringLiteral("Verotoimisto"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("VerohallinnonYksikönPnro"), QStringLiteral("00052 VERO"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("TilinpäätösOnVahvistettuYhtiökokouksessa"), QStringLiteral("1"));
    });
    Ajo a = sivu1();
    EXPECT_TRUE(tulostettu(a, 1, QStringLiteral("Verotoimisto"), 22, 15));
    EXPECT_TRUE(tulostettu(a, 1, QStringLiteral("00052 VERO"), 22, 27));
    EXPECT_EQ(arvot(a, QStringLiteral("032")), QStringList{QStringLiteral("00100")});
    EXPECT_EQ(arvot(a, QStringLiteral("033")), QStringList{QStringLiteral("Helsinki")});
    // The financial statements confirmed: the year's own box of section III.
    EXPECT_TRUE(tulostettu(a, 1, QStringLiteral("X"), 18, 223));
    EXPECT_TRUE(rivit(a).contains(QStringLiteral("183:1")));

    // A postal code without its town: an empty 033 and the error line after the page's ":".
    sql(QStringLiteral("UPDATE Parametrit SET Pnro='00100', Yrityksen_nimi='   '"));
    parametritLue();
    a = sivu1(9);
    EXPECT_EQ(arvot(a, QStringLiteral("033")), QStringList{QString()});
    EXPECT_EQ(arvot(a, QStringLiteral("020")), QStringList{QStringLiteral("   ")});
    EXPECT_TRUE(virheet(a).contains(QStringLiteral("6B:Sivu 1:033: Parametreissa ei ole määritelty yrityksen postitoimipaikkaa")))
        << a.virheet.toStdString();
    EXPECT_TRUE(virheet(a).contains(QStringLiteral("6B:Sivu 1:020: Parametreissa ei ole määritelty yrityksen nimeä")));
}

TEST_F(Verolomake6B2010, TwentyShareholdersAreFiledAndFormSeventyTwoPrintsSeventeen)
{
    QList<QStringList> osakkaat;
    // Ten cells a row: name, ID, share, two that stay empty in these tests, then the rules of 864,
    // 706, 708, 707 and 709. The seventh cell, S:r, is therefore filed as 706, for example 706:5
    // for the fifth shareholder.
    for (int r = 1; r <= 20; ++r)
        osakkaat << QStringList{QStringLiteral("Osakas %1").arg(r), QStringLiteral("1572860-0"), QStringLiteral("5"), QString(), QString(),
                                QString(), QStringLiteral("S:%1").arg(r), QString(), QString(), QString()};
    asetukset([&](Verolomakeparametrit& p) {
        p.asetaOsakasluettelo(osakkaat);
        p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("OsakkeenomistajiaYli10"), 1);
    });
    const Ajo a = sivu1();
    const QStringList r = rivit(a);
    EXPECT_EQ(arvot(a, QStringLiteral("001")).value(0), u"20");
    // The ticked box is filed directly before the count. If both lines were absent, the comparison
    // would be 0 with -1 and still fail.
    EXPECT_EQ(r.indexOf(QStringLiteral("700:1")) + 1, r.indexOf(QStringLiteral("001:20")));
    EXPECT_EQ(arvot(a, QStringLiteral("701")).size(), 20);
    QStringList järjestys;
    for (int n = 1; n <= 20; ++n)
        järjestys << QString::number(n);
    // The ordinals must run from 1 to 20 without a gap or a repeat, past both the four rows of
    // page 1 and the seventeen of form 72.
    EXPECT_EQ(arvot(a, QStringLiteral("009")), järjestys);
    // Each shareholder's eight lines and its ordinal, an empty rule cell filed as 0.
    const qsizetype viides = r.indexOf(QStringLiteral("701:Osakas 5"));
    EXPECT_EQ(r.mid(viides, 9), (QStringList{QStringLiteral("701:Osakas 5"), QStringLiteral("703:1572860-0"), QStringLiteral("570:5"),
                                              QStringLiteral("864:0"), QStringLiteral("706:5"), QStringLiteral("708:0"),
                                              QStringLiteral("707:0"), QStringLiteral("709:0"), QStringLiteral("009:5")}));

    // Page 1 shows four, form 72 the first seventeen on a page of its own.
    ASSERT_GE(a.sivut.size(), 2);
    EXPECT_TRUE(a.sivut[0].contains(QStringLiteral("Osakas 4")));
    EXPECT_FALSE(a.sivut[0].contains(QStringLiteral("Osakas 5")));
    // Finds form 72 as the first page after page 1 with the text "Osakas 1". The search starts at
    // index 1 because page 1 prints that name too, and a whole text is compared, so "Osakas 17" is
    // no match. sivu72 is a page number counted from 1 and stays 0 when nothing is found, which
    // the assertion stops before it is used as an index.
    int sivu72 = 0;
    for (int s = 1; s < a.sivut.size() && !sivu72; ++s)
        sivu72 = a.sivut[s].contains(QStringLiteral("Osakas 1")) ? s + 1 : 0;
    ASSERT_GT(sivu72, 1);
    const QStringList& lomake72 = a.sivut[sivu72 - 1];
    EXPECT_TRUE(lomake72.contains(QStringLiteral("Osakas 17")));
    EXPECT_FALSE(lomake72.contains(QStringLiteral("Osakas 18")));
    EXPECT_TRUE(tulostettu(a, sivu72, QStringLiteral("Osakas 2"), 25, 79));
    EXPECT_TRUE(tulostettu(a, 1, QStringLiteral("X"), 18, 179));
}

TEST_F(Verolomake6B2010, TheDividendFieldsAreGivenAllOrNone)
{
    const QString Osinkovirhe =
        QStringLiteral("6B:Sivu 1, III Jaettavaksi päätetty osinko:6B: Osinkokentät: Jos kenttä 522, 537 tai 538 sisältää arvon niin "
                       "niissä jokaisessa täytyy olla arvo.");
    // Each row sets the three fields and says whether the error line is due. Rows one and two give
    // one field of three, from either side.
    const struct {
        const char* osinko;
        const char* päätetty;
        const char* nostettavissa;
        bool virhe;
    } tapaukset[] = {
        {"S:5000", "", "", true},
        {"", "15032010", "", true},
        {"S:5000", "15032010", "31032010", false},
        {"S:0", "15032010", "31032010", false},  // a rule of 0 is still given
        {"", "", "", false},
    };
    // Every round sets all three fields, empty ones included, so nothing is left from the round
    // before.
    for (const auto& t : tapaukset) {
        asetukset([&](Verolomakeparametrit& p) {
            p.aseta(VerolomakkeetOsio, QStringLiteral("Osingonjako_Osinko"), QString::fromUtf8(t.osinko));
            p.aseta(VerolomakkeetOsio, QStringLiteral("Osingonjako_PäätösTehtyPvm"), QString::fromUtf8(t.päätetty));
            p.aseta(VerolomakkeetOsio, QStringLiteral("Osingonjako_OsinkoNostettavissaPvm"), QString::fromUtf8(t.nostettavissa));
        });
        const Ajo a = sivu1();
        EXPECT_EQ(virheet(a).contains(Osinkovirhe), t.virhe) << t.osinko << t.päätetty << "\n" << a.virheet.toStdString();
        // Tests the first character, so an empty string skips the check. The date is filed and
        // printed even in the round where the set is incomplete.
        if (*t.päätetty) {
            EXPECT_EQ(arvot(a, QStringLiteral("537")), QStringList{QString::fromUtf8(t.päätetty)});
            EXPECT_TRUE(tulostettu(a, 1, QString::fromUtf8(t.päätetty), 65, 223));
        }
        if (*t.osinko) {
            EXPECT_EQ(arvot(a, QStringLiteral("522")).size(), 1);
        }
    }
}

TEST_F(Verolomake6B2010, PageTwoTotalsOnlyTheRightColumnAndPageThreeTheDeductibleOnes)
{
    // The list alternates field and rule. A trailing * turns the sign: S:10000* gives income of
    // 10000, where the same rule without it would count as a debit. Cost fields take the plain
    // amount.
    säännöt(TuloverolaskelmaOsio, {QStringLiteral("330"), QStringLiteral("S:10000*"), QStringLiteral("332"), QStringLiteral("S:700*"),
                                   QStringLiteral("333"), QStringLiteral("S:300*"), QStringLiteral("357"), QStringLiteral("S:50*"),
                                   QStringLiteral("359"), QStringLiteral("S:4000"), QStringLiteral("364"), QStringLiteral("S:900"),
                                   QStringLiteral("365"), QStringLiteral("S:1000"), QStringLiteral("368"), QStringLiteral("S:0,25"),
                                   QStringLiteral("370"), QStringLiteral("S:800"), QStringLiteral("371"), QStringLiteral("S:7499,87"),
                                   QStringLiteral("398"), QStringLiteral("S:20")});
    Ajo a = sivut2ja3();
    // 354: 330 and 333 of the right column; 332 and the tax-free 357 stay out.
    EXPECT_EQ(arvot(a, QStringLiteral("354")), QStringList{QStringLiteral("10300")});
    EXPECT_EQ(arvot(a, QStringLiteral("337")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(arvot(a, QStringLiteral("338")), QStringList{QStringLiteral("0")});
    // 0,25 / 2 = 0,125, a tie that goes up to 0,13. The last case below has the same tie below
    // zero.
    EXPECT_EQ(arvot(a, QStringLiteral("369")), QStringList{QStringLiteral("0,13")});
    // 397: 359, 365, 369 and 371; not 364, 368 or 370.
    EXPECT_EQ(arvot(a, QStringLiteral("397")), QStringList{QStringLiteral("12500")});
    // 12500 - 10300 = 2200 is a loss, so 505 is filed and 500 is not. The 20 of 398 has no income
    // against it and becomes the loss 506.
    EXPECT_EQ(arvot(a, QStringLiteral("505")), QStringList{QStringLiteral("2200")});
    EXPECT_TRUE(arvot(a, QStringLiteral("500")).isEmpty());
    EXPECT_EQ(arvot(a, QStringLiteral("501")), QStringList());
    EXPECT_EQ(arvot(a, QStringLiteral("506")), QStringList{QStringLiteral("20")});
    EXPECT_EQ(arvot(a, QStringLiteral("502")), QStringList{QStringLiteral("0")});
    // Each amount ends at its column on the year's pages, page 2 under its image.
    EXPECT_TRUE(tulostettu(a, 1, QStringLiteral("10 300   00"), 174, 173, true));
    EXPECT_TRUE(tulostettu(a, 2, QStringLiteral("0   13"), 183, 34, true));
    EXPECT_TRUE(tulostettu(a, 2, QStringLiteral("2 200   00"), 183, 248, true));

    // The loss less the items left out of it; more left out than lost is filed negative with its line.
    for (const auto& [erä, odotettu] : {std::pair{"S:1000", "1200"}, std::pair{"S:3000", "-800"}}) {
        säännöt(Verolomake6BOsio, {QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"), QString::fromUtf8(erä)});
        a = sivut2ja3();
        EXPECT_EQ(arvot(a, QStringLiteral("505")), QStringList{QString::fromUtf8(odotettu)});
        EXPECT_EQ(a.virheet.contains(QStringLiteral("6B:Sivu 3 Virhesumma (ei saa olla negatiivinen): -800,00")), odotettu[0] == '-')
            << a.virheet.toStdString();
    }

    // Half of -0,25 rounds up to -0,12.
    säännöt(TuloverolaskelmaOsio, {QStringLiteral("368"), QStringLiteral("S:0,25*")});
    a = sivut2ja3();
    EXPECT_EQ(arvot(a, QStringLiteral("369")), QStringList{QStringLiteral("-0,12")});
}

}  // namespace
}  // namespace zelvo::test
