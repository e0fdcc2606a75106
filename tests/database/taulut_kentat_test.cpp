// Field values: the normal forms read, the conversions and the fitted length of writes, the stamps.

#include "tietokanta_testikanta.h"

#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

class KentätTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kanta.lisääRivi(QStringLiteral("Tilit"),
                        {{QStringLiteral("Tilinro"), QStringLiteral("1910")},
                         {QStringLiteral("Tilin_nimi"), QStringLiteral("a;b;c")},
                         {QStringLiteral("Saldo"), QVariant::fromValue(Currency::fromUnits(2507500))},
                         {QStringLiteral("Aktiivinen"), true},
                         {QStringLiteral("Kerroin"), -0.5},
                         {QStringLiteral("Avattu"), QDateTime(QDate(2010, 12, 31), QTime(0, 0), Qt::UTC)}});
        ASSERT_TRUE(TauluEnsimmäinen(TilitNro));
    }
    TietokantaTestikanta kanta;
};

TEST_F(KentätTest, ValuesReadInTheirNormalForms)
{
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Saldo")), QVariant(QStringLiteral(" 250.75")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("kerroin")), QVariant(QStringLiteral("-0.5")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Aktiivinen")), QVariant(QStringLiteral("-1")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Parametrit")), QVariant(QString()));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Avattu")),
              QVariant(QDateTime(QDate(2010, 12, 31), QTime(0, 0), Qt::UTC)));
    EXPECT_EQ(KenttäArvo(QVariant(0.0)), QVariant(QStringLiteral(" 0")));
    EXPECT_EQ(KenttäArvo(QVariant(false)), QVariant(QStringLiteral("0")));
    EXPECT_EQ(KenttäArvo(QVariant(1e16)), QVariant(QStringLiteral(" 1E+16")));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST_F(KentätTest, SemicolonsTurnIntoColonsForOneRead)
{
    PuolipisteetKaksoispisteiksi = -1;
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")), QVariant(QStringLiteral("a:b:c")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")), QVariant(QStringLiteral("a;b;c")));
}

TEST_F(KentätTest, MissingFieldShowsThePlaceUnlessQuiet)
{
    EXPECT_FALSE(KenttäLueVirhein(TilitNro, QStringLiteral("Puuttuu"), 1).isValid());
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
    EXPECT_FALSE(KenttäLue(TilitNro, QStringLiteral("Puuttuu")).isValid());
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral("Virhe 3265 (")));
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral(") kentän arvon palautuksessa\r\nTaulunro: 1 = Tilit\r\nKenttä:Puuttuu")));
    KenttäLue(ParametritNro, QStringLiteral("Puuttuu"));
    ASSERT_EQ(kanta.ui.shown.size(), 2);
    EXPECT_TRUE(kanta.ui.shown[1].text.contains(QStringLiteral("Taulunro: 0\r\nKenttä:Puuttuu")));
}

TEST_F(KentätTest, NoCurrentRecordReadsEmptyWithoutBox)
{
    Taulupaikat[TilitNro].tietue()->moveLast();
    Taulupaikat[TilitNro].tietue()->moveNext();
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilinro")), QVariant(QString()));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

struct Kirjoitus {
    const char* kenttä;
    QVariant arvo;
    QVariant luettu;
};

TEST_F(KentätTest, WritesConvertAsTheFieldNeeds)
{
    const Kirjoitus tapaukset[] = {
        {"Avattu", QStringLiteral("311210"), QDateTime(QDate(2010, 12, 31), QTime(0, 0), Qt::UTC)},
        {"Avattu", QString(), QString()},
        {"Kerroin", QStringLiteral("12,50"), QStringLiteral(" 12.5")},
        {"Kerroin", QStringLiteral("1.5"), QStringLiteral(" 1.5")},
        {"Kerroin", QStringLiteral("4 321"), QStringLiteral(" 4321")},
        {"Saldo", QStringLiteral("-0,01"), QStringLiteral("-0.01")},
        {"Saldo", QStringLiteral("12,50"), QStringLiteral(" 12.5")},
        {"Saldo", 1.005, QStringLiteral(" 1.005")},
        {"Aktiivinen", QStringLiteral("0"), QStringLiteral("0")},
    };
    for (const Kirjoitus& t : tapaukset) {
        ASSERT_TRUE(TauluEditoi(TilitNro));
        EXPECT_TRUE(KenttäTalleta(TilitNro, QString::fromLatin1(t.kenttä), t.arvo)) << t.kenttä;
        ASSERT_TRUE(TauluTalleta(TilitNro));
        EXPECT_EQ(KenttäLue(TilitNro, QString::fromLatin1(t.kenttä)), t.luettu)
            << t.kenttä << " " << t.arvo.toString().toStdString();
    }
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST_F(KentätTest, ATextThatIsNoNumberIsRefusedWithTheErrorBox)
{
    const Kirjoitus tapaukset[] = {
        {"Avattu", QStringLiteral("abc"), QDateTime(QDate(2010, 12, 31), QTime(0, 0), Qt::UTC)},
        {"Saldo", QStringLiteral("abc"), QStringLiteral(" 250.75")},
        {"Saldo", QStringLiteral("12,50 e"), QStringLiteral(" 250.75")},
        {"Kerroin", QStringLiteral("1,5,0"), QStringLiteral(" 2")},
    };
    ASSERT_TRUE(TauluEditoi(TilitNro));
    ASSERT_TRUE(KenttäTalleta(TilitNro, QStringLiteral("Avattu"), QStringLiteral("311210")));
    ASSERT_TRUE(KenttäTalleta(TilitNro, QStringLiteral("Saldo"), 250.75));
    ASSERT_TRUE(KenttäTalleta(TilitNro, QStringLiteral("Kerroin"), 2));
    for (const Kirjoitus& t : tapaukset) {
        kanta.ui.shown.clear();
        EXPECT_FALSE(KenttäTalleta(TilitNro, QString::fromLatin1(t.kenttä), t.arvo)) << t.kenttä;
        ASSERT_EQ(kanta.ui.shown.size(), 1) << t.kenttä;
        EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral("Virhe 3421 (")));
        EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral(") arvon tallentamisesta tietokantamuuttujalle\r\n"
                                                                   "Taulunro:  1\r\nKenttä: ")
                                                    + QString::fromLatin1(t.kenttä) + QStringLiteral("\r\nSijoitettava arvo: ")
                                                    + t.arvo.toString()));
    }
    ASSERT_TRUE(TauluTalleta(TilitNro));
    for (const Kirjoitus& t : tapaukset)
        EXPECT_EQ(KenttäLue(TilitNro, QString::fromLatin1(t.kenttä)), t.luettu) << t.kenttä;
}

TEST_F(KentätTest, TooLongTextIsCutAfterOneBox)
{
    ASSERT_TRUE(TauluEditoi(TilitNro));
    const QString pitkä(120, u'x');
    EXPECT_TRUE(KenttäTalleta(TilitNro, QStringLiteral("Tilin_nimi"), pitkä));
    ASSERT_TRUE(TauluTalleta(TilitNro));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")), QVariant(QString(100, u'x')));
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_EQ(kanta.ui.shown[0].icon, ui::MessageIcon::Exclamation);
    EXPECT_TRUE(kanta.ui.shown[0].text.startsWith(
        QStringLiteral("Sijoitettava arvo ei mahdu kenttään, katkaistaan arvo.\n\nTaulunro:  1\r\nKenttä: Tilin_nimi")));
}

TEST_F(KentätTest, FailedWriteShowsTheErrorBox)
{
    EXPECT_FALSE(KenttäTalleta(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("1920")));  // not editing
    EXPECT_FALSE(KenttäTalleta(TilitNro, QStringLiteral("Puuttuu"), 1));
    ASSERT_EQ(kanta.ui.shown.size(), 2);
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral(") arvon tallentamisesta tietokantamuuttujalle\r\nTaulunro:  1")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilinro")), QVariant(QStringLiteral("1910")));
}

TEST_F(KentätTest, AddingAndWritingIntoEmpty)
{
    ASSERT_TRUE(TauluEditoi(TilitNro));
    EXPECT_TRUE(KenttäänLisää(TilitNro, QStringLiteral("Saldo"), 0));
    EXPECT_TRUE(KenttäänLisää(TilitNro, QStringLiteral("Saldo"), 10.25));
    EXPECT_TRUE(KenttäAsetaJosTyhjä(TilitNro, QStringLiteral("Parametrit"), QStringLiteral("uusi")));
    EXPECT_TRUE(KenttäAsetaJosTyhjä(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("9999")));
    ASSERT_TRUE(TauluTalleta(TilitNro));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Saldo")), QVariant(QStringLiteral(" 261")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Parametrit")), QVariant(QStringLiteral("uusi")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Tilinro")), QVariant(QStringLiteral("1910")));
}

}  // namespace
}  // namespace zelvo
