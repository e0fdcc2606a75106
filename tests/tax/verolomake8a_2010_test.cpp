// Form 8A of tax year 2010: the three tables read up to 8, 8 and 2 rows at the year's columns, the
// sum lines of every table (a table without rows files them with 0), the totals, the values for
// form 6B with ties going to the comparison values, and the year check.

#include "Verolomaketesti.h"

#include "tax/verolomake8a.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Verolomake8A2010 : public Verolomaketesti {
protected:
    Verolomake8A2010() { vuosi = 2010; }
    void aineisto() override
    {
        Verolomaketesti::aineisto();
        aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    }
    static QStringList rivi(const QString& nimi, const QString& kustannus, const QString& yhteensä, const QString& kpl)
    {
        return {nimi, kustannus, QString(), yhteensä, kpl};
    }
    // n rows "name r" with cost r × 100, total value r × 10 and count r.
    static QList<QStringList> yhtiöt(int n)
    {
        QList<QStringList> l;
        for (int r = 1; r <= n; ++r)
            l << rivi(QStringLiteral("Yhtiö %1").arg(r), QStringLiteral("S:%1").arg(r * 100), QStringLiteral("S:%1").arg(r * 10),
                      QStringLiteral("S:%1").arg(r));
        return l;
    }
};

TEST_F(Verolomake8A2010, TheTablesReadEightEightAndTwoRowsAndEveryTableFilesItsSums)
{
    parametrit.asetaOsaketaulukko(KäyttöomaisuusAvain, yhtiöt(8));
    // The third table holds two rows at most; a third one stored is not read.
    QString muut;
    for (int r = 1; r <= 3; ++r)
        muut += QStringLiteral("Muu %1\tS:1\t\tS:2\tS:3\t\r\n").arg(r);
    parametrit.aseta(Verolomake8AOsio, MuutSijoituksetAvain, muut);
    aja(Verolomake8A);

    EXPECT_EQ(arvot(QStringLiteral("001")), (QStringList{QStringLiteral("8"), QStringLiteral("2")}));
    EXPECT_EQ(arvot(QStringLiteral("009")).size(), 10);
    EXPECT_EQ(arvot(QStringLiteral("340")), (QStringList{QStringLiteral("Muu 1"), QStringLiteral("Muu 2")}));
    // The sum lines of each table in the order of cost, comparison value and count; the empty
    // table of financial assets files its own with 0.
    const QStringList summakoodit{QStringLiteral("556"), QStringLiteral("562"), QStringLiteral("600"), QStringLiteral("559"),
                                  QStringLiteral("565"), QStringLiteral("601"), QStringLiteral("558"), QStringLiteral("564"),
                                  QStringLiteral("602"), QStringLiteral("489"), QStringLiteral("490"), QStringLiteral("603")};
    QStringList summat;
    for (const QString& r : rivit)
        if (summakoodit.contains(r.left(3)))
            summat << r;
    EXPECT_EQ(summat, (QStringList{QStringLiteral("556:3600"), QStringLiteral("562:360"), QStringLiteral("600:36"),
                                   QStringLiteral("559:0"), QStringLiteral("565:0"), QStringLiteral("601:0"), QStringLiteral("558:2"),
                                   QStringLiteral("564:4"), QStringLiteral("602:6"), QStringLiteral("489:3602"),
                                   QStringLiteral("490:364"), QStringLiteral("603:42")}))
        << rivit.join(u'|').toStdString();
    EXPECT_EQ(rivit.indexOf(QStringLiteral("559:0")), rivit.indexOf(QStringLiteral("600:36")) + 1);
    EXPECT_TRUE(virheet.isEmpty()) << virheet.join(u'\n').toStdString();

    // The page of the year with the cells at its columns.
    const int s = kuvanSivu(-5, 1, 210, 290);
    ASSERT_GT(s, 0);
    EXPECT_TRUE(onTeksti(s, QStringLiteral("Yhtiö 1"), 18, 76));
    EXPECT_TRUE(onTeksti(s, lomakesumma(200), 127, 84, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(20), 188, 84, true));
    EXPECT_TRUE(onTeksti(s, QStringLiteral("2"), 90, 84, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(3600), 127, 133, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(3602), 127, 242, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(364), 188, 242, true));
}

TEST_F(Verolomake8A2010, Form6BGetsTheCostsOnlyWhenTheyExceedTheComparisonValues)
{
    const struct {
        const char* kustannus;
        double käyttö;
    } tapaukset[] = {{"S:10000", 12000}, {"S:12000", 12000}, {"S:12001", 12001}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kustannus);
        parametrit.asetaOsaketaulukko(KäyttöomaisuusAvain, {rivi(QStringLiteral("A"), QString::fromLatin1(t.kustannus),
                                                                 QStringLiteral("S:12000"), QString())});
        ennen = [](Verolomakeajo& ajo) { ajo.lomakekohta = QStringLiteral("6B:Sivu 4: "); };
        Lomake8aArvot arvot;
        aja([&](Verolomakeajo& ajo) { arvot = Lomake8aLaske(ajo); });
        EXPECT_DOUBLE_EQ(arvot.taulukot[0], t.käyttö);
        EXPECT_DOUBLE_EQ(arvot.taulukot[1], 0);
        EXPECT_DOUBLE_EQ(arvot.taulukot[2], 0);
        // Computing for form 6B files and prints nothing, not even the empty tables' sums.
        EXPECT_TRUE(rivit.isEmpty()) << rivit.join(u'|').toStdString();
        EXPECT_TRUE(tekstit.isEmpty());
        EXPECT_EQ(lomakekohtaLopuksi, QStringLiteral("6B:Sivu 4: "));
    }
}

TEST_F(Verolomake8A2010, TheYearOfTheFiscalEndMustBe06To15)
{
    for (const char* loppuvuosi : {"2005", "2006", "2015", "2016"}) {
        SCOPED_TRACE(loppuvuosi);
        ennen = [loppuvuosi](Verolomakeajo& ajo) { ajo.tilikaudenLoppuvuosi = QString::fromUtf8(loppuvuosi); };
        aja(Verolomake8A);
        const bool virhe = qstrcmp(loppuvuosi, "2005") == 0 || qstrcmp(loppuvuosi, "2016") == 0;
        EXPECT_EQ(virheet, virhe ? QStringList{QStringLiteral("8A:000: Virheellinen vuosi: ") + QString::fromUtf8(loppuvuosi)}
                                 : QStringList());
    }
}

}  // namespace
}  // namespace zelvo::test
