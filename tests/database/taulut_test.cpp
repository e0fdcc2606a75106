// The table registry and the slots.

#include "tietokanta_testikanta.h"

#include "database/taulut.h"
#include "database/tietokanta.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TestikannanAsetukset;
using test::TietokantaTestikanta;

TEST(Taulurekisteri, NumbersListsAndLookups)
{
    TietokantaTestikanta kanta;
    EXPECT_EQ(TaulujenNimet, QStringLiteral("Parametrit/Tilit/Tosite/Vienti/Tositelaji/Kustannuspaikka/Laskentakohde/"
                                            "Projekti/Työkohde/Työlaji/Saldoreskontra/Vertailukausi/Vertailusummat/"
                                            "Aikaseuranta"));
    EXPECT_TRUE(TaulujenNimitykset.startsWith(QStringLiteral("Parametrit/Tilit/Tosite/Viennit/Tositelajit/")));
    EXPECT_EQ(ViimeinenTaulupaikka, 13);
    EXPECT_EQ(VientiNro, 3);
    EXPECT_EQ(TyökohdeNro, 8);
    EXPECT_EQ(TaulunroNimellä(QStringLiteral("tilit")), 1);
    EXPECT_EQ(TaulunroNimellä(QStringLiteral("TILIT")), 1);
    EXPECT_EQ(TaulunroNimellä(QStringLiteral("TYÖLAJI")), 9);
    EXPECT_EQ(TaulunroNimellä(QStringLiteral("Parametrit")), -1);
    EXPECT_EQ(TaulunNimi(4), QStringLiteral("Tositelaji"));
    EXPECT_EQ(TaulunNimi(150), QString());
}

TEST(Taulurekisteri, EmptySlotStopsTheFirstLookupOnly)
{
    TietokantaTestikanta kanta;
    Taulupaikat[15].aseta(Tietokanta->openRecordset(QStringLiteral("Tosite"), jet::RecordsetType::Table));
    Taulupaikat[2].sulje();
    EXPECT_EQ(TaulunNimi(2), QString());
    EXPECT_EQ(TaulunroNimellä(QStringLiteral("Tosite")), -1);
    EXPECT_EQ(TaulunroNimelläKaikista(QStringLiteral("Tosite")), 15);
}

TEST(Taulurekisteri, FurtherTablesAreCollectedOnce)
{
    TestikannanAsetukset asetukset;
    asetukset.lisätaulut = {QStringLiteral("Tilit_20091231")};
    TietokantaTestikanta kanta(asetukset);
    EXPECT_TRUE(TaulujenNimet.endsWith(QStringLiteral("/Aikaseuranta/Tilit_20091231")));
    EXPECT_TRUE(TaulujenNimitykset.endsWith(QStringLiteral("/Aikaseuranta/Tilit_20091231")));
    EXPECT_EQ(ViimeinenTaulupaikka, 14);
    EXPECT_EQ(TaulunNimi(14), QStringLiteral("Tilit_20091231"));
    ASSERT_TRUE(TaulutKerää());
    EXPECT_EQ(ViimeinenTaulupaikka, 14);
    EXPECT_EQ(TaulujenNimet.count(QStringLiteral("Tilit_20091231")), 1);
}

TEST(Taulurekisteri, ACompanyOfManyClosedYearsFindsEveryTableInASlot)
{
    // 35 closed years, 1976 to 2010, of three tables each: 105 further tables, slots 14 to 118.
    TestikannanAsetukset asetukset;
    for (int vuosi = 1976; vuosi <= 2010; ++vuosi)
        for (const char* taulu : {"Tilit_", "Tosite_", "Vienti_"})
            asetukset.lisätaulut << QString::fromLatin1(taulu) + QString::number(vuosi) + QStringLiteral("1231");
    TietokantaTestikanta kanta(asetukset);
    EXPECT_EQ(ViimeinenTaulupaikka, 118);
    EXPECT_EQ(TaulunroNimelläKaikista(QStringLiteral("Vienti_20101231")), TaulunroNimellä(QStringLiteral("Vienti_20101231")));
    EXPECT_GE(TaulunroNimellä(QStringLiteral("Vienti_20101231")), 14);
    EXPECT_GE(TaulunroNimellä(QStringLiteral("Tilit_19761231")), 14);
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST(Taulurekisteri, TablesBeyondTheLastSlotStayWithoutOneAndTheOpeningGoesOn)
{
    // 13 standard slots and 987 further ones: of 990 further tables the last three get none.
    TestikannanAsetukset asetukset;
    for (int i = 0; i < 990; ++i)
        asetukset.lisätaulut << QStringLiteral("Lisä%1").arg(i, 3, 10, QLatin1Char('0'));
    TietokantaTestikanta kanta(asetukset);
    EXPECT_EQ(ViimeinenTaulupaikka, 1000);
    EXPECT_EQ(TaulunNimi(1000), QStringLiteral("Lisä986"));
    EXPECT_EQ(TaulunroNimelläKaikista(QStringLiteral("Lisä989")), -1);
    EXPECT_TRUE(Tietokanta->table(QStringLiteral("Lisä989")));
    ASSERT_TRUE(TaulutKerää());
    EXPECT_EQ(ViimeinenTaulupaikka, 1000);
}

TEST(Taulurekisteri, MissingTimeTrackingLeavesSlot13Empty)
{
    TestikannanAsetukset asetukset;
    asetukset.aikaseuranta = false;
    TietokantaTestikanta kanta(asetukset);
    EXPECT_TRUE(Taulupaikat[13].tyhjä());
    EXPECT_EQ(TaulunNimi(13), QString());
}

TEST(Taulurekisteri, PrimaryKeysBecomeCurrentIndexes)
{
    TietokantaTestikanta kanta;
    EXPECT_EQ(Taulupaikat[TilitNro].tietue()->index(), QStringLiteral("Tilinro"));
    EXPECT_EQ(Taulupaikat[TositeNro].tietue()->index(), QStringLiteral("Yksilöinti"));
    EXPECT_EQ(Taulupaikat[VientiNro].tietue()->index(), QString());
    // "PrimaryKey" as the second index gives way to the first.
    EXPECT_EQ(Taulupaikat[TositelajiNro].tietue()->index(), QStringLiteral("Koodi"));
}

TEST(Taulurekisteri, OpenCheckOfAList)
{
    TietokantaTestikanta kanta;
    EXPECT_EQ(TaulutAvoinnaTarkista(QStringLiteral("Tilit,vienti")), QString());
    EXPECT_EQ(TaulutAvoinnaTarkista(QStringLiteral("Tilit, Puuttuva")), QStringLiteral("puuttuva"));
    EXPECT_EQ(TaulutAvoinnaTarkista(QString()), QString());
}

}  // namespace
}  // namespace zelvo
