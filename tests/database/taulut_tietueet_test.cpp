// Record operations: the stamps and the change notice of a save.

#include "tietokanta_testikanta.h"

#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

class TietueetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SovellusToimintoKoukku = [this](QString& pyyntö) {
            ilmoitukset << pyyntö;
            return int16_t(0);
        };
    }
    void TearDown() override { SovellusToimintoKoukku = nullptr; }
    TietokantaTestikanta kanta;
    QStringList ilmoitukset;
};

TEST_F(TietueetTest, AddStampsCreationOnlyAndSaveSendsTheNotice)
{
    ASSERT_TRUE(TauluLisää(TositeNro));
    ASSERT_TRUE(KenttäTalleta(TositeNro, QStringLiteral("Tositenumero"), 7));
    ASSERT_TRUE(TauluTalleta(TositeNro));
    ASSERT_TRUE(TauluEnsimmäinen(TositeNro));
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Tositenumero")), QVariant(QStringLiteral(" 7")));
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Luontipvm")).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Muutospvm")), QVariant(QString()));

    ASSERT_EQ(ilmoitukset.size(), 1);
    QString toiminto, taulunro;
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), toiminto, ilmoitukset[0],
                       QStringLiteral("{Arvo}"));
    ParametriKäsittele(QStringLiteral("TableUpdate"), QStringLiteral("Taulunro"), taulunro, ilmoitukset[0],
                       QStringLiteral("{Arvo}"));
    EXPECT_EQ(toiminto, QStringLiteral("TableUpdate"));
    EXPECT_EQ(taulunro, QStringLiteral(" 2"));
    EXPECT_EQ(TauluMuutosilmoitus(3),
              QStringLiteral("{Toiminto=[Perustoiminto=\"TableUpdate\"]}{TableUpdate=[Taulunro=\" 3\"]}"));

    ASSERT_TRUE(TauluEditoi(TositeNro));
    ASSERT_TRUE(TauluTalleta(TositeNro));
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Muutospvm")).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(ilmoitukset.size(), 2);
}

TEST_F(TietueetTest, FailedSaveShowsOneBoxAndSendsNothing)
{
    kanta.lisääRivi(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")}});
    ASSERT_TRUE(TauluLisää(TilitNro));
    ASSERT_TRUE(KenttäTalleta(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("1910")));
    EXPECT_FALSE(TauluTalleta(TilitNro));
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral("Virhe taulun 'Tilit' päivityksessä")));
    EXPECT_TRUE(ilmoitukset.isEmpty());
}

TEST_F(TietueetTest, EditWithoutRecordShowsThePlace)
{
    EXPECT_FALSE(TauluEditoi(TilitNro));
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral("Virhe taulun 'Tilit' editoinnissa")));
}

TEST_F(TietueetTest, DeleteAndFailuresGoToTheCaller)
{
    kanta.lisääRivi(QStringLiteral("Tosite"), {{QStringLiteral("Tositenumero"), 1}});
    ASSERT_TRUE(TauluEnsimmäinen(TositeNro));
    EXPECT_TRUE(TauluPoista(TositeNro));
    EXPECT_EQ(Taulupaikat[TositeNro].tietue()->recordCount(), 0);
    EXPECT_FALSE(TauluPoista(TositeNro));
    EXPECT_FALSE(TauluLisää(200));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
