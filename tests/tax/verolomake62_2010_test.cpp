// Form 62 of tax year 2010: the fixed blocks with the raised depreciation of productive
// investments, the walk through the depreciation code list with its end, closing and reversed
// fields at the year's places on two pages, the pair rule, and the year check.

#include "Lomakevaihetesti.h"
#include "Sivutekstit.h"

#include "tax/verolomake62.h"
#include "tax/verolomakeparametrit.h"

#include "printing/tulostustyo.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Lomake62_2010 : public Lomakevaihetesti {
protected:
    Lomake62_2010() { vuosi = 2010; }
    Ajo aja62(int16_t tila = 9) { return aja(QStringLiteral("VSY062"), Lomake62Tulosta, tila); }
};

// The fixed fields, and the depreciation groups: "E" a group's end field, "N" its first closing
// field, "-" a reversed field.
const char* const Kiinteät = "871,872,873,874,877,881,865,866,867,868,869,846,890,891,892,893,894,895,896,897";
const char* const Poistot =
    "800,801,802-,803-,804-,805-,806,807-,N847,848-,E849,808,809,810-,811-,812-,813-,814,815,N850,851-,E852,"
    "816,817,818-,819-,820-,821-,822,823,N853,854-,E855,824,825,826-,827-,828-,829-,830,831,N856,857-,E858,"
    "832,833,834-,835-,836-,837-,838,839,N859,860-,E861,840,841,842-,843-,844,845,N862,863-,E864";

TEST_F(Lomake62_2010, TheCodeListIsWalkedInOrderAtTheYearsPlaces)
{
    sivukuvat({QStringLiteral("Verolomake2010_62_s1.bmp"), QStringLiteral("Verolomake2010_62_s2.bmp")});
    // Every field files its own code, the reversed ones through their reversal; the second
    // closing field of five groups has no rule. 848 (reversed) is negative and breaks the pair
    // rule with 847; 849 (an end field) may be negative.
    const QStringList ilmanSääntöä{QStringLiteral("851"), QStringLiteral("854"), QStringLiteral("857"), QStringLiteral("860"),
                                   QStringLiteral("863")};
    QStringList koodiJaSääntö, odotettu;
    for (const QString& koodi : QString::fromLatin1(Kiinteät).split(u',')) {
        koodiJaSääntö << koodi << QStringLiteral("S:-") + koodi;
        odotettu << koodi + u':' + koodi;
    }
    for (QString kohta : QString::fromLatin1(Poistot).split(u',')) {
        kohta.remove(u'E').remove(u'N');
        const bool käännetty = kohta.endsWith(u'-');
        const QString koodi = kohta.left(3);
        if (ilmanSääntöä.contains(koodi))
            continue;
        QString sääntö = (käännetty ? QStringLiteral("S:-") : QStringLiteral("S:")) + koodi;
        QString arvo = koodi;
        if (koodi == u"848" || koodi == u"849") {
            sääntö = koodi == u"848" ? QStringLiteral("S:250") : QStringLiteral("S:-250");
            arvo = QStringLiteral("-250");
        }
        koodiJaSääntö << koodi << sääntö;
        odotettu << koodi + u':' + arvo;
    }
    säännöt(Verolomake62Osio, koodiJaSääntö);

    const Ajo ajo = aja62(2);
    const qsizetype alku = ajo.tietue.indexOf(QStringLiteral("\r\n871:"));
    ASSERT_GT(alku, 0) << ajo.tietue.toStdString();
    EXPECT_EQ(ajo.tietue.mid(alku + 2), odotettu.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n999:1\r\n"));
    EXPECT_EQ(ajo.virheet, QStringLiteral("62:sivu 1:III Erittely poistoista:Irtain käyttöomaisuus: 848:. Virhesumma (ei saa "
                                          "olla negatiivinen): -250,00\r\n"
                                          "Verolomake 62: Ryhmissä 847 ja 848 saa vain toisessa olla summa.\r\n"));

    const QList<Sivuteksti> tekstit = SivujenTekstit(*TulostusPinta().document());
    const auto sivu = [&](const QString& teksti, int x, int y) {
        for (const Sivuteksti& t : tekstit)
            if (t.teksti == teksti && std::lround(t.oikea) == x && std::lround(t.ylä) == y)
                return t.sivu;
        return 0;
    };
    const struct {
        const char* summa;
        int x;
        int y;
        bool sivu2;
    } paikat[] = {{"871", 104, 70},  {"866", 104, 136}, {"846", 193, 76},  {"890", 193, 95},  {"897", 193, 151},
                  {"800", 104, 180}, {"802", 104, 196}, {"803", 104, 206}, {"-250", 104, 262}, {"852", 193, 260},
                  {"853", 87, 123, true}, {"855", 87, 139, true}, {"826", 87, 174, true}, {"858", 87, 242, true},
                  {"861", 176, 140, true}, {"864", 176, 218, true}};
    const int sivu1 = sivu(QStringLiteral("871   00"), 104, 70);
    ASSERT_GT(sivu1, 0);
    for (const auto& p : paikat)
        EXPECT_EQ(sivu(QString::fromLatin1(p.summa) + QStringLiteral("   00"), p.x, p.y), p.sivu2 ? sivu1 + 1 : sivu1) << p.summa;
    // The fiscal period's dates print whole in their boxes: the start from 143 mm, the end up to
    // the end box's right edge at 185 mm.
    QStringList päivät;
    for (const Sivuteksti& t : tekstit)
        if (t.sivu == sivu1 && std::lround(t.ylä) == 51)
            päivät << QStringLiteral("%1 %2-%3").arg(t.teksti).arg(std::lround(t.vasen)).arg(std::lround(t.oikea));
    EXPECT_EQ(päivät, (QStringList{QStringLiteral("01012011 143-159"), QStringLiteral("31122011 169-185")}));
}

TEST_F(Lomake62_2010, TheYearOfTheFiscalEndMustBeFrom04To15)
{
    for (const auto& [loppu, kelpaa] : {std::pair{"12/31/2003", false}, std::pair{"12/31/2004", true},
                                        std::pair{"12/31/2015", true}, std::pair{"12/31/2016", false}}) {
        sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_loppupvm = #%1#").arg(QString::fromLatin1(loppu)));
        parametritLue();
        const Ajo ajo = aja62();
        EXPECT_EQ(ajo.virheet.contains(QStringLiteral("62:sivu 1:000: Virheellinen vuosi: ") + QString::fromLatin1(loppu).right(4)),
                  !kelpaa)
            << loppu;
        EXPECT_TRUE(ajo.tietue.startsWith(QStringLiteral("000:VSY06210\r\n")));
    }
}

}  // namespace
}  // namespace zelvo::test
