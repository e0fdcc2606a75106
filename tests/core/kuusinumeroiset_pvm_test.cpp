#include "core/kuusinumeroiset_pvm.h"
#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

class KuusinumeroisetPvmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogiAuki = 0;
        VirheLippu = 0;
        VirheTeksti.clear();
        HuomautusKoukku = [this] {
            huomautukset << VirheTeksti;
            VirheLippu = 1;
        };
    }
    void TearDown() override
    {
        HuomautusKoukku = nullptr;
        DialogiAuki = 0;
        PvmJärjestys = 3;
        PvmErotin = QStringLiteral(".");
        PvmEtunollat = 0;
    }
    static void pakkaa(const QString& teksti)
    {
        VirheLippu = 0;
        KysymysVastaus = teksti;
        PvmPakkaa();
    }
    QStringList huomautukset;
    test::ScriptedUiServices ui;
};

TEST_F(KuusinumeroisetPvmTest, PacksValidDatesAndTheEmptyDate)
{
    pakkaa(QStringLiteral("000000"));
    EXPECT_EQ(PvmNumero, -32768);
    EXPECT_EQ(VirheLippu, 0);

    pakkaa(QStringLiteral("150311"));
    EXPECT_EQ(VirheLippu, 0);
    EXPECT_EQ(PvmNumero, 11 * 416 + 3 * 32 + 15 - 32768);
    EXPECT_EQ(PvmPäivä, 15);
    EXPECT_EQ(PvmKuukausi, 3);
    EXPECT_EQ(PvmVuosi, 11);

    pakkaa(QStringLiteral("290200"));  // year 00 counts as a leap year
    EXPECT_EQ(VirheLippu, 0);
    EXPECT_TRUE(huomautukset.isEmpty());
}

TEST_F(KuusinumeroisetPvmTest, InvalidDatesShowTheNotice)
{
    const char* virheelliset[] = {"290201", "310411", "320111", "001311", "0102ab", "300299"};
    for (const char* teksti : virheelliset) {
        huomautukset.clear();
        pakkaa(QString::fromLatin1(teksti));
        EXPECT_EQ(VirheLippu, 1) << teksti;
        EXPECT_EQ(PvmNumero, 0) << teksti;
        EXPECT_EQ(huomautukset.size(), 1) << teksti;
    }
    pakkaa(QStringLiteral("310411"));
    EXPECT_EQ(huomautukset.last(), "Virheellinen päivämäärä:  31. 4. 11 (muoto ppkkvv tai p.k.vvvv)");
}

TEST_F(KuusinumeroisetPvmTest, InsideADialogAnInvalidDateIsFlaggedAndStillPacked)
{
    DialogiAuki = 1;
    pakkaa(QStringLiteral("310411"));
    EXPECT_EQ(VirheLippu, 8);
    EXPECT_EQ(PvmNumero, 11 * 416 + 4 * 32 + 31 - 32768);
    EXPECT_TRUE(huomautukset.isEmpty());
}

TEST_F(KuusinumeroisetPvmTest, BlanksEmptyTextsAndWrongLengths)
{
    pakkaa(QStringLiteral("1203 1"));
    EXPECT_EQ(PvmPäivä, 12);
    EXPECT_EQ(PvmKuukausi, 3);
    EXPECT_EQ(PvmVuosi, 1);
    EXPECT_EQ(VirheLippu, 1);  // flag 8, then the notice
    EXPECT_EQ(PvmNumero, 0);
    ASSERT_EQ(huomautukset.size(), 1);

    pakkaa(QStringLiteral("12031"));
    EXPECT_EQ(VirheLippu, 10);
    EXPECT_EQ(PvmNumero, 1 * 416 + 3 * 32 + 12 - 32768);

    pakkaa(QString());
    EXPECT_EQ(VirheLippu, 10);
    EXPECT_EQ(PvmNumero, -32768);
}

TEST_F(KuusinumeroisetPvmTest, UnpackingGivesThePackedTextBack)
{
    const char* tekstit[] = {"010100", "290200", "311299", "150311", "010160"};
    for (const char* teksti : tekstit) {
        pakkaa(QString::fromLatin1(teksti));
        KysymysOletus = MKI(PvmNumero);
        PvmPurkaa();
        EXPECT_EQ(KysymysOletus, QString::fromLatin1(teksti));
    }
    for (int16_t tyhjä : {int16_t(0), int16_t(-32768)}) {
        KysymysOletus = MKI(tyhjä);
        PvmPurkaa();
        EXPECT_EQ(KysymysOletus, "000000");
    }
    PvmPäivä = 5;
    PvmKuukausi = 6;
    PvmVuosi = 7;
    KysymysOletus = QStringLiteral("PAK");
    PvmPurkaa();
    EXPECT_EQ(KysymysOletus, "050607");
}

TEST_F(KuusinumeroisetPvmTest, UnpackingATooShortText)
{
    KysymysOletus = QStringLiteral("x");
    PvmPurkaa();
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, "Virheellinen pvm");
    EXPECT_EQ(ui.shown[0].icon, ui::MessageIcon::Stop);
    EXPECT_EQ(huomautukset, QStringList{"Virh.pvm"});
    EXPECT_EQ(VirheLippu, 1);
}

TEST_F(KuusinumeroisetPvmTest, CheckKeepsTheCallersFlag)
{
    VirheLippu = 3;
    EXPECT_EQ(PvmTekstiVirheellinen(QStringLiteral("310411")), -1);
    EXPECT_EQ(VirheLippu, 3);
    EXPECT_EQ(PvmTekstiVirheellinen(QStringLiteral("300411")), 0);
    EXPECT_EQ(PvmTekstiVirheellinen(QStringLiteral("000000")), 0);
    EXPECT_EQ(PvmTekstiVirheellinen(QStringLiteral("3004")), -1);
    EXPECT_EQ(VirheLippu, 3);
}

TEST_F(KuusinumeroisetPvmTest, AddingDays)
{
    const struct { int16_t p, k, v; int n; int16_t tp, tk, tv; } tapaukset[] = {
        {31, 12, 99, 1, 1, 1, 0}, {1, 3, 0, -1, 29, 2, 0}, {1, 3, 11, -1, 28, 2, 11},
        {28, 2, 12, 1, 29, 2, 12}, {30, 4, 11, 1, 1, 5, 11}, {1, 1, 0, -1, 31, 12, 99},
        {15, 1, 11, 365, 15, 1, 12}, {15, 1, 12, -366, 14, 1, 11}, {15, 3, 12, -366, 15, 3, 11}, {31, 1, 11, 28, 28, 2, 11},
    };
    for (const auto& t : tapaukset) {
        int16_t p = t.p, k = t.k, v = t.v;
        PvmLisääPäiviä(p, k, v, t.n);
        EXPECT_EQ(QList<int>({p, k, v}), QList<int>({t.tp, t.tk, t.tv})) << t.p << "." << t.k << "." << t.v << " + " << t.n;
    }
}

TEST_F(KuusinumeroisetPvmTest, SettingsForm)
{
    const struct { int16_t järjestys; const char* erotin; int16_t etunollat; const char* teksti; const char* tulos; } tapaukset[] = {
        {0, ".", 0, "050311", " 5.3.11     "}, {3, ".", 0, "050311", " 5.3.2011   "}, {3, ".", 1, "050311", " 05.03.2011 "},
        {4, "/", 1, "050311", " 03/05/2011 "}, {5, "-", 1, "050399", " 1999-03-05 "}, {2, "Q", 1, "050311", " 110305     "},
        {3, ".", 0, "000000", " 0.0.0000   "},
    };
    for (const auto& t : tapaukset) {
        PvmJärjestys = t.järjestys;
        PvmErotin = QString::fromLatin1(t.erotin);
        PvmEtunollat = t.etunollat;
        KysymysVastaus = QString::fromLatin1(t.teksti);
        PvmAsetusmuotoon();
        EXPECT_EQ(KysymysTeksti, QString::fromLatin1(t.tulos)) << t.järjestys << t.teksti;
    }
}

TEST_F(KuusinumeroisetPvmTest, SixDigitDateTexts)
{
    EXPECT_EQ(PvmTekstiksi(QStringLiteral("010211")), "1.2.2011");
    EXPECT_EQ(PvmTekstiksi(QStringLiteral("311299")), "31.12.1999");
    EXPECT_EQ(PvmTekstiksi(QStringLiteral("010130")), "1.1.1930");
    EXPECT_EQ(PvmTekstiksi(QStringLiteral("010129")), "1.1.2029");
    EXPECT_EQ(PvmTekstiksi(QString()), "");
    EXPECT_EQ(PvmTekstiksi(QStringLiteral("310211")), "");

    EXPECT_EQ(PvmTekstiksiNollin(QStringLiteral("010211")), "01/02/2011");
    EXPECT_EQ(PvmTekstiksiNollin(QStringLiteral("010230")), "01/02/1930");
    EXPECT_EQ(PvmTekstiksiNollin(QString()), "//20");

    EXPECT_EQ(PvmPaloiksi(QDate(2011, 2, 1)), "010211");
    EXPECT_EQ(PvmPaloiksi(QStringLiteral("1.2.2011")), "010211");
    EXPECT_EQ(PvmPaloiksi(QStringLiteral("abc")), "");
    EXPECT_EQ(PvmPaloiksi(QVariant()), "");
    EXPECT_EQ(PvmSyöttömuotoon(QDateTime(QDate(2011, 2, 1), QTime(12, 0))), "010211");
    EXPECT_EQ(PvmSyöttömuotoon(QStringLiteral("abc")), "abc");
}

}  // namespace
}  // namespace zelvo
