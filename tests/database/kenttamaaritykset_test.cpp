// Field definitions, formats and the VAKIO values of the definitions file.

#include "tietokanta_testikanta.h"

#include "database/kenttamaaritykset.h"
#include "database/kenttaominaisuudet.h"
#include "database/taulut.h"
#include "database/tietokanta.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

TEST(Kenttämääritykset, DefaultOptionsOfAFieldLine)
{
    // Key and definition are paired by their index; position 3, with empty places before it, shows
    // that the search does not stop at the first gap.
    KenttäOletusAvaimet[3] = QStringLiteral("VIENTI_EURO");
    KenttäOletusMääritykset[3] = QStringLiteral("MUOTO=#,##0.00");
    EXPECT_EQ(KentänOletusmääritys(QStringLiteral("Vienti_euro")), QStringLiteral("MUOTO=#,##0.00"));
    // The field inside an aggregate is found, spaces around it ignored, but only when the
    // parenthesis is closed, as the next line shows.
    EXPECT_EQ(KentänOletusmääritys(QStringLiteral(" sum(vienti_euro)")), QStringLiteral("MUOTO=#,##0.00"));
    EXPECT_EQ(KentänOletusmääritys(QStringLiteral("sum(vienti_euro")), QString());
    EXPECT_EQ(KentänOletusmääritys(QString()), QString());
    KenttäOletusAvaimet[3].clear();
    KenttäOletusMääritykset[3].clear();
}

TEST(Kenttämääritykset, SizesTypesAndTablePositions)
{
    TietokantaTestikanta kanta;
    // The table can be named with the field, as here, or given as a list in the first argument, as
    // below.
    EXPECT_EQ(KenttämääritysHae(QString(), QStringLiteral("size"), QStringLiteral("Tosite.Tilin_nimi")), QVariant(100));
    EXPECT_EQ(KenttämääritysHae(QStringLiteral("Tosite,Vienti,Tilit"), QStringLiteral("SIZE"), QStringLiteral("Tilinro")),
              QVariant(10));
    // Types are the platform's numbers: 5 is currency, and 8, further down, a date. The aggregate
    // around the field is looked through.
    EXPECT_EQ(KenttämääritysHae(QString(), QStringLiteral("TYPE"), QStringLiteral("Tilit.sum(Saldo)")), QVariant(5));
    // An unknown field and an unknown property both give an invalid QVariant, while an unknown
    // table's number below is a valid 0.
    EXPECT_FALSE(KenttämääritysHae(QString(), QStringLiteral("TYPE"), QStringLiteral("EiOle")).isValid());
    EXPECT_FALSE(KenttämääritysHae(QString(), QStringLiteral("MUU"), QStringLiteral("Saldo")).isValid());
    EXPECT_EQ(KenttämääritysHae(QString(), QStringLiteral("TAULUNRO"), QStringLiteral("Tosite")), QVariant(3));
    // Only the part before the point is used for the table number.
    EXPECT_EQ(KenttämääritysHae(QString(), QStringLiteral("taulunro"), QStringLiteral("Työlaji.Koodi")), QVariant(10));
    EXPECT_EQ(KenttämääritysHae(QString(), QStringLiteral("TAULUNRO"), QStringLiteral("EiOle")), QVariant(0));
}

TEST(Kenttämääritykset, FormatAndTypeOfASlotField)
{
    TietokantaTestikanta kanta;
    // Start values that no expected result has, so the checks prove that both were written.
    int16_t tyyppi = 9;
    QString muoto = QStringLiteral("x");
    ASSERT_TRUE(KentänMuotoJaTyyppi(TilitNro, QStringLiteral("saldo"), tyyppi, muoto));
    EXPECT_EQ(tyyppi, 5);
    // Saldo has no format of its own yet, so this is the default for currency.
    EXPECT_EQ(muoto, QStringLiteral("########,##0.00"));
    // A field's own format comes first, a currency field's too.
    KenttäOminaisuusAseta(QStringLiteral("Tilit"), QStringLiteral("Avattu"), QStringLiteral("Muoto"), 10, QStringLiteral("d.m.yyyy"));
    KenttäOminaisuusAseta(QStringLiteral("Tilit"), QStringLiteral("Saldo"), QStringLiteral("Muoto"), 10, QStringLiteral("#,##0.00"));
    ASSERT_TRUE(KentänMuotoJaTyyppi(TilitNro, QStringLiteral("AVATTU"), tyyppi, muoto));
    EXPECT_EQ(tyyppi, 8);
    EXPECT_EQ(muoto, QStringLiteral("d.m.yyyy"));
    ASSERT_TRUE(KentänMuotoJaTyyppi(TilitNro, QStringLiteral("Saldo"), tyyppi, muoto));
    EXPECT_EQ(tyyppi, 5);
    EXPECT_EQ(muoto, QStringLiteral("#,##0.00"));
    // Succeeds with type 0 and an empty format, overwriting the values left by the call before; a
    // field missing from an open slot gives false instead.
    ASSERT_TRUE(KentänMuotoJaTyyppi(200, QStringLiteral("filler"), tyyppi, muoto));
    EXPECT_EQ(tyyppi, 0);
    EXPECT_EQ(muoto, QString());
    EXPECT_FALSE(KentänMuotoJaTyyppi(TilitNro, QStringLiteral("EiOle"), tyyppi, muoto));
    EXPECT_EQ(KenttäOnkoTaulussa(TilitNro, QStringLiteral("TILINRO")), -1);
    EXPECT_EQ(KenttäOnkoTaulussa(TilitNro, QStringLiteral("EiOle")), 0);
    // A slot number with no table behind it is answered with 0, like a missing field.
    EXPECT_EQ(KenttäOnkoTaulussa(300, QStringLiteral("Tilinro")), 0);
}

TEST(Kenttämääritykset, TypeTexts)
{
    jet::FieldDef f;
    f.type = jet::DataType::Text;
    f.size = 30;
    // The size is padded to three places, hence the space before 30.
    EXPECT_EQ(KenttätyyppiTekstinä(f), QStringLiteral("Teksti ( 30 mrk)"));
    f.type = jet::DataType::Currency;
    EXPECT_EQ(KenttätyyppiTekstinä(f), QStringLiteral("Numero (euro)"));
    f.type = jet::DataType::Binary;
    EXPECT_EQ(KenttätyyppiTekstinä(f), QStringLiteral("Virheellinen"));
}

TEST(Kenttämääritykset, VakioBeforeKaava)
{
    // The same name in both lists with different values: 24 from the constant, 2 from the formula,
    // so the result tells which one was used.
    VakioNimet[0] = QStringLiteral("ALV");
    VakioArvot[0] = QStringLiteral("24");
    KaavaNimet[0] = QStringLiteral("ALV");
    KaavaMääritykset[0] = QStringLiteral("1+1");
    EXPECT_EQ(VakioTaiKaavaArvo(QStringLiteral("alv")), QStringLiteral("24"));
    // A KAAVA is a number in the program's own form, its decimals after a comma.
    const struct {
        // Unlike KaavaLaske without a mask, the value has a zero before the separator: -1/4 is
        // "-0,25", not "-.25". Thousands are not grouped.
        const char* kaava;
        const char* arvo;
    } kaavat[] = {{"10/4", "2,5"}, {"-1/4", "-0,25"}, {"1234.5+0.25", "1234,75"}, {"2*3", "6"}, {"0", "0"}};
    for (const auto& k : kaavat) {
        // Position 1, so the pair for ALV in position 0 stays in place.
        KaavaNimet[1] = QStringLiteral("KERROIN");
        KaavaMääritykset[1] = QString::fromUtf8(k.kaava);
        EXPECT_EQ(VakioTaiKaavaArvo(QStringLiteral("Kerroin")), QString::fromUtf8(k.arvo)) << k.kaava;
    }
    KaavaNimet[1].clear();
    KaavaMääritykset[1].clear();
    EXPECT_EQ(VakioTaiKaavaArvo(QStringLiteral("muu")), QString());
    EXPECT_EQ(VakioTaiKaavaArvo(QString()), QString());
    // The arrays are global, and a leftover ALV would answer for that name in later tests.
    VakioNimet[0].clear();
    VakioArvot[0].clear();
    KaavaNimet[0].clear();
    KaavaMääritykset[0].clear();
}

}  // namespace
}  // namespace zelvo
