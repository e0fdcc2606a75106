// Form 62: its record with the fixed fields and the depreciation groups, the signs and the checks
// of its fields, the year check, the pair rule of the closing fields, and its two pages.

#include "Lomakevaihetesti.h"

#include "tax/verolomake62.h"
#include "tax/verolomakeparametrit.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Lomake62 : public Lomakevaihetesti {
protected:
    Ajo aja62(int16_t tila = 9) { return aja(QStringLiteral("VSY062"), Lomake62Tulosta, tila); }
};

const QString Alkuosa = QStringLiteral("000:VSY06211\r\n010:1572860-0\r\n020:Testiyritys Oy\r\n985:091\r\n045:x\r\n046:14d\r\n");

TEST_F(Lomake62, TheRecordHoldsTheFilledFieldsInFormOrderWithTheirSigns)
{
    // 2500,00 on the credit side of the sales account.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Myynti"),
                       {{QStringLiteral("3000"), -2500}, {QStringLiteral("1910"), 2500}});
    säännöt(Verolomake62Osio, {
                                  QStringLiteral("871"), QStringLiteral("T:3000"),  // reserves reverse the sign
                                  QStringLiteral("866"), QStringLiteral(""),        // empty: no line
                                  QStringLiteral("804"), QStringLiteral("T:3000"),  // "-": reversed, 2500
                                  QStringLiteral("806"), QStringLiteral("S:-987,5"),
                                  QStringLiteral("847"), QStringLiteral("S:0"),
                                  QStringLiteral("849"), QStringLiteral("S:-987,5"),  // end field: no sign check
                                  QStringLiteral("850"), QStringLiteral("S:100"),
                                  QStringLiteral("851"), QStringLiteral("S:50"),
                                  QStringLiteral("864"), QStringLiteral("T:3000"),
                              });
    const Ajo ajo = aja62();
    ASSERT_TRUE(ajo.tietue.startsWith(Alkuosa)) << ajo.tietue.toStdString();
    const QString loppu = ajo.tietue.mid(Alkuosa.size());
    EXPECT_TRUE(loppu.startsWith(QStringLiteral("198:") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy"))));
    EXPECT_EQ(loppu.mid(loppu.indexOf(QStringLiteral("054:"))),
              QStringLiteral("054:01012011-31122011\r\n871:2500\r\n804:2500\r\n806:-987,5\r\n847:0\r\n849:-987,5\r\n"
                             "850:100\r\n851:-50\r\n864:-2500\r\n999:1\r\n"));
    // 806 has the negative-sum message, 849 (an end field) none; the reversed 851 is negative
    // as well, and 850 with 851 break the pair rule; 847 of 0 and 848 without a rule do not.
    EXPECT_EQ(ajo.virheet, QStringLiteral("62:sivu 1:III Erittely poistoista:Irtain käyttöomaisuus: 806:. Virhesumma "
                                          "(ei saa olla negatiivinen): -987,50\r\n"
                                          "62:sivu 1:II Erittely poistoista:Rakennukset, esim. myymälä, tehdas: 851:. "
                                          "Virhesumma (ei saa olla negatiivinen): -50,00\r\n"
                                          "Verolomake 62: Ryhmissä 850 ja 851 saa vain toisessa olla summa.\r\n"));
}

TEST_F(Lomake62, EachPairOfClosingFieldsMayHoldOnlyOneSum)
{
    säännöt(Verolomake62Osio, {QStringLiteral("847"), QStringLiteral("S:10"), QStringLiteral("848"), QStringLiteral("S:-20"),
                               QStringLiteral("862"), QStringLiteral("S:5"), QStringLiteral("863"), QStringLiteral("S:-1")});
    const Ajo ajo = aja62();
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("847:10\r\n848:20\r\n")));
    EXPECT_EQ(ajo.virheet, QStringLiteral("Verolomake 62: Ryhmissä 847 ja 848 saa vain toisessa olla summa.\r\n"
                                          "Verolomake 62: Ryhmissä 862 ja 863 saa vain toisessa olla summa.\r\n"));
}

TEST_F(Lomake62, TheYearOfTheFiscalEndMustBeFrom2004To2015)
{
    const struct {
        const char* loppu;  // nullptr: no end date
        bool kelpaa;
    } tapaukset[] = {{"12/31/2004", true}, {"12/31/2015", true}, {"12/31/2003", false}, {"12/31/2016", false}, {nullptr, false}};
    for (const auto& t : tapaukset) {
        sql(t.loppu ? QStringLiteral("UPDATE Parametrit SET Tilikauden_loppupvm = #%1#").arg(QString::fromLatin1(t.loppu))
                    : QStringLiteral("UPDATE Parametrit SET Tilikauden_loppupvm = NULL"));
        parametritLue();
        const Ajo ajo = aja62();
        const QString vuosi = t.loppu ? QString::fromLatin1(t.loppu).right(4) : QString();
        EXPECT_EQ(ajo.virheet.contains(QStringLiteral("62:sivu 1:000: Virheellinen vuosi: ") + vuosi + QStringLiteral("\r\n")),
                  !t.kelpaa)
            << (t.loppu ? t.loppu : "(tyhjä)") << ' ' << ajo.virheet.toStdString();
        // The record is written all the same.
        EXPECT_TRUE(ajo.tietue.startsWith(QStringLiteral("000:VSY06211\r\n")));
    }
}

TEST_F(Lomake62, AMissingMunicipalityNumberIsAnErrorAndNoLine)
{
    asetukset([](Verolomakeparametrit& p) { p.aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QString()); });
    const Ajo ajo = aja62();
    EXPECT_FALSE(ajo.tietue.contains(QStringLiteral("985:")));
    EXPECT_EQ(ajo.virheet, QStringLiteral("62:sivu 1:985: Parametreissa ei ole määritelty kuntanumeroa\r\n"));
}

TEST_F(Lomake62, ThePrintRunDrawsTwoPagesOnTheirImagesAndFilesTheSameRecord)
{
    sivukuvat({QStringLiteral("Verolomake2011_62_s1.bmp"), QStringLiteral("Verolomake2010_62_s2.bmp")});
    säännöt(Verolomake62Osio, {QStringLiteral("871"), QStringLiteral("S:-1234,5"), QStringLiteral("847"), QStringLiteral("S:0"),
                               QStringLiteral("816"), QStringLiteral("S:300"), QStringLiteral("840"), QStringLiteral("S:45")});
    const Ajo tulostus = aja62(2);
    const Ajo tyvi = aja62(9);
    // The form starts on a page of its own.
    const auto sivu1 = std::find_if(tulostus.sivut.begin(), tulostus.sivut.end(),
                                    [](const QStringList& t) { return t.contains(QStringLiteral("Testiyritys Oy")); });
    ASSERT_NE(sivu1, tulostus.sivut.end());
    ASSERT_EQ(tulostus.sivut.end() - sivu1, 2);
    // Every text of both pages whole, the footer of the job included: the two dates each in its own
    // box, 847 of 0 filed and not printed.
    EXPECT_EQ(*sivu1, (QStringList{QStringLiteral("Testiyritys Oy"), QStringLiteral("1572860-0"), QStringLiteral("01012011"),
                                   QStringLiteral("31122011"), QStringLiteral("1 234   50"), QStringLiteral("Verolomakkeet"),
                                   QStringLiteral("  Sivu 2 ")}));
    EXPECT_EQ(*(sivu1 + 1), (QStringList{QStringLiteral("1572860-0"), QStringLiteral("300   00"), QStringLiteral("45   00"),
                                         QStringLiteral("Verolomakkeet"), QStringLiteral("  Sivu 3 ")}));
    // A filing run prints no form page.
    EXPECT_FALSE(std::any_of(tyvi.sivut.begin(), tyvi.sivut.end(),
                             [](const QStringList& t) { return t.contains(QStringLiteral("Testiyritys Oy")); }));
    // The time of making is the only line that may differ between the runs.
    const auto ilmanAikaa = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("198:\\d+\r\n"))); };
    EXPECT_EQ(ilmanAikaa(tulostus.tietue), ilmanAikaa(tyvi.tietue));
    EXPECT_TRUE(tyvi.tietue.contains(QStringLiteral("871:1234,5\r\n847:0\r\n816:300\r\n840:45\r\n")));
}

}  // namespace
}  // namespace zelvo::test
