// Records of a binary file at their offsets, and the whole file in 128-byte blocks.

#include "core/tietuetiedostot.h"

#include "core/tiedostot.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(Tietuetiedostot, LukuJaKirjoitusTietueenKohdalla)
{
    test::Testikansio kansio;
    kansio.kirjoita("WPARAMET.P00", QByteArray(20, 'x'));
    const int16_t numero = FileAvaa("WPARAMET.P00", TilaBinääri, 8);
    ASSERT_GT(numero, 0);

    // Record 3 of length 8 starts at byte 17; bytes past the end read as 0.
    QString puskuri(8, QLatin1Char(' '));
    ASSERT_EQ(TietueKirjoita(numero, 2, QString::fromLatin1("\x01\x80\xff" "abcde")), 0);
    ASSERT_EQ(TietueLue(numero, 3, puskuri), 0);
    EXPECT_EQ(puskuri, QString::fromLatin1("xxxx\0\0\0\0", 8));
    ASSERT_EQ(TietueLue(numero, 2, puskuri), 0);
    EXPECT_EQ(puskuri, QString::fromLatin1("\x01\x80\xff" "abcde"));
    EXPECT_EQ(ViimeisinTietue[numero], puskuri);
    ASSERT_EQ(TietueKirjoita(numero, 4, QStringLiteral("loppu123")), 0);
    FileSulje(numero);
    EXPECT_EQ(kansio.lue("WPARAMET.P00"),
              QByteArray("xxxxxxxx\x01\x80\xff" "abcdexxxx\0\0\0\0loppu123", 32));
}

TEST(Tietuetiedostot, SektoriAlleYhdenEiLue)
{
    test::Testikansio kansio;
    kansio.kirjoita("A.P00", "abcd");
    const int16_t numero = FileAvaa("A.P00", TilaBinääri, 4);
    QString puskuri = QStringLiteral("ennen");
    EXPECT_NE(TietueLue(numero, 0, puskuri), 0);
    EXPECT_EQ(puskuri, "ennen");
    EXPECT_EQ(kansio.ui.lastText(), "Virheellinen sektori 0");
    FileSulje(numero);
}

TEST(Tietuetiedostot, TiedostoLohkoina)
{
    test::Testikansio kansio;
    EXPECT_EQ(FileLueLohkoina("Puuttuu.Ohj"), "");
    QByteArray sisältö(130, 'a');
    sisältö[129] = '\xe4';
    kansio.kirjoita("Ohje.Ohj", sisältö);
    const QString lohkot = FileLueLohkoina("OHJE.OHJ");
    ASSERT_EQ(lohkot.size(), 256);
    EXPECT_EQ(lohkot.at(129).unicode(), 0xe4);
    EXPECT_EQ(lohkot.at(130).unicode(), 0);
}
