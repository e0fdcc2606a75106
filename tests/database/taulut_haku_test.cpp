// Seeking by index keys, and the slot and field questions.

#include "tietokanta_testikanta.h"

#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

class HakuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int nro : {10, 20, 30})
            kanta.lisääRivi(QStringLiteral("Tosite"), {{QStringLiteral("Tositenumero"), nro}});
        // Entries: (voucher, account, text); account 1910 twice, found by voucher 3 second.
        const QList<std::tuple<int, const char*, const char*>> viennit = {
            {1, "1910", "A"}, {2, "3000", "B"}, {3, "1910", "C"}, {3, "2000", "A"}};
        for (const auto& [tosite, tili, selitys] : viennit)
            kanta.lisääRivi(QStringLiteral("Vienti"), {{QStringLiteral("Tositteen_yksilöinti"), tosite},
                                                      {QStringLiteral("Tilinro"), QString::fromLatin1(tili)},
                                                      {QStringLiteral("Vientiselitys"), QString::fromLatin1(selitys)}});
    }
    QString vienninSelitys() { return KenttäLue(VientiNro, QStringLiteral("Vientiselitys")).toString(); }
    TietokantaTestikanta kanta;
};

TEST_F(HakuTest, NumberKeyOnTheCurrentIndex)
{
    EXPECT_EQ(TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), 2), 0);
    EXPECT_EQ(Taulupaikat[TositeNro].tietue()->index(), QStringLiteral("Yksilöinti"));
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Tositenumero")), QVariant(QStringLiteral(" 20")));
    EXPECT_EQ(TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), 9), -1);
}

struct Vertailu {
    const char* vertailu;
    int avain;
    int16_t tulos;
    int tositenumero;
};

TEST_F(HakuTest, EveryComparison)
{
    const Vertailu tapaukset[] = {{"=", 2, 0, 20}, {">", 2, 0, 30}, {">=", 2, 0, 20}, {"<", 2, 0, 10},
                                  {"<=", 2, 0, 20}, {">", 3, -1, 0},  {"<", 1, -1, 0}};
    for (const Vertailu& t : tapaukset) {
        EXPECT_EQ(TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QString::fromLatin1(t.vertailu), t.avain), t.tulos)
            << t.vertailu << t.avain;
        if (t.tulos == 0) {
            EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Tositenumero")).toString().trimmed().toInt(), t.tositenumero)
                << t.vertailu << t.avain;
        }
    }
}

TEST_F(HakuTest, PreviousIndexComesBackOnTheFoundRecord)
{
    ASSERT_TRUE(Taulupaikat[VientiNro].tietue()->setIndex(QStringLiteral("Tilinro")));
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Vienti"), QStringLiteral("="), 3), 0);
    EXPECT_EQ(Taulupaikat[VientiNro].tietue()->index(), QStringLiteral("Tilinro"));
    // The record the key found, not the first entry of its account.
    EXPECT_EQ(vienninSelitys(), QStringLiteral("C"));
    Taulupaikat[VientiNro].tietue()->moveNext();
    EXPECT_EQ(KenttäLue(VientiNro, QStringLiteral("Tilinro")), QVariant(QStringLiteral("2000")));
}

TEST_F(HakuTest, IndexNotNamedAfterAFieldStaysRequested)
{
    ASSERT_TRUE(Taulupaikat[VientiNro].tietue()->setIndex(QStringLiteral("Vienti")));
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tilinro"), QStringLiteral("="), QStringLiteral("3000")), 0);
    EXPECT_EQ(Taulupaikat[VientiNro].tietue()->index(), QStringLiteral("Tilinro"));
    EXPECT_EQ(vienninSelitys(), QStringLiteral("B"));
}

TEST_F(HakuTest, TextKeysOfOneToThreePartsAndTheLimits)
{
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tili_ja_selitys"), QStringLiteral("="), QStringLiteral(" 1910 ; C ")), 0);
    EXPECT_EQ(vienninSelitys(), QStringLiteral("C"));
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tili_ja_selitys"), QStringLiteral("="), QStringLiteral("2000;")), 0);
    EXPECT_EQ(vienninSelitys(), QStringLiteral("A"));
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tili_ja_selitys"), QStringLiteral("="), QStringLiteral("1910;X")), -1);
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tili_ja_selitys"), QStringLiteral("="), QStringLiteral("a;b;c;d")), -1);
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("EiOle"), QStringLiteral("="), QStringLiteral("1910")), -1);
    EXPECT_EQ(TauluHae(VientiNro, QStringLiteral("Tilinro"), QStringLiteral(">="), QString()), 0);
    EXPECT_EQ(KenttäLue(VientiNro, QStringLiteral("Tilinro")), QVariant(QStringLiteral("1910")));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST_F(HakuTest, EmptyTableKeepsItsIndex)
{
    EXPECT_EQ(TauluHae(TilitNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), 1), -1);
    EXPECT_EQ(Taulupaikat[TilitNro].tietue()->index(), QStringLiteral("Tilinro"));
}

TEST_F(HakuTest, SeekingAValue)
{
    EXPECT_EQ(TauluHaeArvo(TositeNro, 3, QStringLiteral("Tositenumero")), QStringLiteral(" 30"));
    EXPECT_EQ(TauluHaeArvo(TositeNro, 7, QStringLiteral("Tositenumero")), QString());
}

TEST_F(HakuTest, SlotQuestions)
{
    EXPECT_EQ(TaulunTieto(TilitNro, QStringLiteral("KENTÄNPAIKKA:tilinro")), QVariant(1));
    EXPECT_EQ(TaulunTieto(TilitNro, QStringLiteral("kentänpaikka:EiOle")), QVariant(-1));
    EXPECT_EQ(TaulunTieto(TilitNro, QStringLiteral("KENTTÄNIMI:1")), QVariant(QStringLiteral("Yksilöinti")));
    EXPECT_EQ(TaulunTieto(TilitNro, QStringLiteral("TAULUNIMI")), QVariant(QStringLiteral("Tilit")));
    EXPECT_EQ(TaulunTieto(TilitNro, QStringLiteral("KENTTÄLKM")).toInt(), 10);
    EXPECT_EQ(TaulunTieto(0, QStringLiteral("TAULUNRO:tilit")), QVariant(1));
    EXPECT_EQ(TaulunTieto(0, QStringLiteral("TAULUNRO:")), QVariant(14));
    EXPECT_EQ(TaulunTieto(3, QStringLiteral("NIMITYS")), QVariant(QStringLiteral("Viennit")));
    EXPECT_EQ(TaulunTieto(0, QStringLiteral("NIMITYS")), QVariant(QStringLiteral("Parametrit")));
    EXPECT_EQ(TaulunTieto(1, QStringLiteral("ONKOAVATTU")), QVariant(-1));
    EXPECT_EQ(TaulunTieto(40, QStringLiteral("ONKOAVATTU")), QVariant(0));
    EXPECT_FALSE(TaulunTieto(40, QStringLiteral("TAULUNIMI")).isValid());
    EXPECT_FALSE(TaulunTieto(1, QStringLiteral("MUUTA")).isValid());
}

TEST_F(HakuTest, FieldQuestionsAndBrackets)
{
    EXPECT_EQ(KentänTauluEtsi(QStringLiteral("Tilit/Vienti"), QStringLiteral("Vientiselitys")), QStringLiteral("vienti"));
    EXPECT_EQ(KentänTauluEtsi(QStringLiteral("EiOle/Tilit"), QStringLiteral("Vientiselitys")), QString());
    EXPECT_EQ(KentänTieto(QStringLiteral("Tilit.Tilin_nimi"), QStringLiteral("type")), 10);
    EXPECT_EQ(KentänTieto(QStringLiteral("Tilit.EiOle"), QStringLiteral("TYPE")), -1);
    EXPECT_EQ(KentänTieto(QStringLiteral("Tilit.Saldo"), QStringLiteral("SIZE")), 0);
    EXPECT_EQ(NimiHakasulkuihin(QStringLiteral("Alv%")), QStringLiteral("[Alv%]"));
    EXPECT_EQ(NimiHakasulkuihin(QStringLiteral("[Alv%]")), QStringLiteral("[Alv%]"));
    EXPECT_EQ(NimiHakasulkuihin(QStringLiteral("Alv")), QStringLiteral("Alv"));
}

TEST_F(HakuTest, QueryRowPositionsTheSlots)
{
    auto kysely = Tietokanta->openRecordset(
        QStringLiteral("select Tosite.Yksilöinti, Tositenumero, Vientiselitys from Tosite, Vienti "
                       "where Tosite.Yksilöinti = Vienti.Tositteen_yksilöinti and Vientiselitys = 'C'"));
    ASSERT_TRUE(kysely);
    ASSERT_TRUE(kysely->hasCurrentRecord());
    EXPECT_EQ(IndeksiTiedot(*kysely), 0);
    EXPECT_EQ(KenttäLue(TositeNro, QStringLiteral("Tositenumero")), QVariant(QStringLiteral(" 30")));
}

}  // namespace
}  // namespace zelvo
