// The settings file: its records laid out byte by byte, opened by the program's rules, saved back.

#include "core/asetustiedosto.h"

#include "core/kaynnistys.h"
#include "core/lukuasetukset.h"
#include "core/tekstit_pakatut.h"
#include "core/tiedostot.h"
#include "core/tietuetiedostot.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// Catches the program's end instead of leaving the test.
struct LopetusTalteen {
    // The hook keeps a pointer to this object, so the destructor must clear it before the object
    // is gone.
    LopetusTalteen() { OhjelmanLopetusKoukku = [this](int koodi) { lopetuskoodi = koodi; }; }
    ~LopetusTalteen() { OhjelmanLopetusKoukku = nullptr; }
    // Stays -1 until the hook is called, so any other value shows that the program was asked to
    // end.
    int lopetuskoodi = -1;
};

// Builds the used part of record 16: four two-byte margins, the font name at offset 8 in exactly
// 20 characters, padded or cut, and at offset 28 the size in hundredths of a point. That makes 30
// characters of the record's 128.
QString tietue16(int16_t vasen, int16_t oikea, int16_t ylä, int16_t ala, const QString& fontti, int16_t koko)
{
    QString fonttiosa = fontti;
    fonttiosa.resize(20, QLatin1Char(' '));
    return MKI(vasen) + MKI(oikea) + MKI(ylä) + MKI(ala) + fonttiosa + MKI(koko);
}

}  // namespace

TEST(Asetustiedosto, OptiotJaOletukset)
{
    // Blanks, as in a record never filled in, give the defaults. In the second case only the last
    // byte is out of range and it alone becomes 0, while the 2 in the fifth byte of the third case
    // sends the whole record back to the defaults.
    const struct {
        const char* tavut;
        std::array<int16_t, 7> optiot;
    } tapaukset[] = {
        {"       ", {1, 1, 1, 1, 1, 0, 0}},
        {"\x00\x00\x01\x00\x01\x01\x05", {0, 0, 1, 0, 1, 1, 0}},
        {"\x00\x00\x01\x00\x02\x01\x01", {1, 1, 1, 1, 1, 0, 0}},
    };
    for (const auto& t : tapaukset) {
        // The length is given because the bytes contain NULs, at which a plain C string would end.
        OptiotTietueesta(QString::fromLatin1(t.tavut, 7));
        EXPECT_EQ(AsetusOptiot, t.optiot) << t.tavut;
        EXPECT_EQ(MerkkiKoodi1, t.optiot[1]);
        EXPECT_EQ(MerkkiKoodi2, t.optiot[2]);
        EXPECT_EQ(MerkkiKoodi3, t.optiot[5]);
    }
    // The record is built from the current options, here the defaults left by the last case: seven
    // bytes, then blanks up to 128.
    const QString tietue = OptioTietue();
    EXPECT_EQ(tietue.size(), 128);
    EXPECT_EQ(tietue.left(8), QString::fromLatin1("\x01\x01\x01\x01\x01\x00\x00 ", 8));
}

TEST(Asetustiedosto, TulostusasetuksetTavuittain)
{
    TulostusasetuksetTietueesta(tietue16(20, 10, 15, 12, "Arial", 1150));
    EXPECT_EQ(MarginaaliVasen, 20);
    EXPECT_EQ(MarginaaliOikea, 10);
    EXPECT_EQ(MarginaaliYlä, 15);
    EXPECT_EQ(MarginaaliAla, 12);
    EXPECT_EQ(TulostusFontti, "Arial");
    EXPECT_DOUBLE_EQ(TulostusFonttikoko, 11.5);

    // A name that starts with NUL reads as empty, and a size of 0 is replaced by 10.
    TulostusasetuksetTietueesta(tietue16(0, 0, 0, 0, QString(QChar(0)) + "roska", 0));
    EXPECT_EQ(TulostusFontti, "");
    EXPECT_DOUBLE_EQ(TulostusFonttikoko, 10);
    // A name ends at a NUL after blanks or letters too, so the record written reads back the same.
    for (const QString& nimi : {QStringLiteral(" ") + QChar(0) + "roska", QStringLiteral("Arial") + QChar(0) + "x"}) {
        // The first reading may drop what follows the NUL; after that, writing and reading must
        // change nothing more.
        TulostusasetuksetTietueesta(tietue16(0, 0, 0, 0, nimi, 1000));
        const QString kirjoitettu = TulostusasetusTietue();
        TulostusasetuksetTietueesta(kirjoitettu);
        EXPECT_EQ(TulostusasetusTietue(), kirjoitettu);
    }
    EXPECT_EQ(TulostusFontti, "Arial");

    MarginaaliVasen = -1;
    TulostusFontti = "Hyvin pitkä fontin nimi yli kaksikymmentä";
    // 9.996 * 100 = 999.6 must be rounded to 1000; cutting the decimals would store 999.
    TulostusFonttikoko = 9.996;
    const QString tietue = TulostusasetusTietue();
    ASSERT_EQ(tietue.size(), 128);
    // -1 as a two-byte integer has all its bits set.
    EXPECT_EQ(tietue.mid(0, 2), QString::fromLatin1("\xff\xff"));
    EXPECT_EQ(tietue.mid(8, 20), QString::fromLatin1("Hyvin pitk\xe4 fontin n"));
    EXPECT_EQ(CVI(tietue.mid(28, 2)), 1000);
    EXPECT_EQ(tietue.mid(30), QString(98, QLatin1Char(' ')));
}

TEST(Asetustiedosto, TallennusMuuttaaVainPyydetynTietueen)
{
    test::Testikansio kansio;
    // The text after the 30 used characters of record 16 shows below that saving fills the rest of
    // the record with blanks.
    kansio.kirjoitaTietueet("PPARAMET.P00", {{6, " , \x01\x03.\x00"}, {15, "\x01\x00\x01\x01\x01\x00\x00"},
                                             {16, tietue16(1, 2, 3, 4, "Vanha", 1000) + "häntä"}});
    const QByteArray ennen = kansio.lue("PPARAMET.P00");
    // Saving takes its values from these globals; the argument only chooses the record.
    MarginaaliVasen = 25;
    MarginaaliOikea = 10;
    MarginaaliYlä = 15;
    MarginaaliAla = 15;
    TulostusFontti = "Times New Roman";
    TulostusFonttikoko = 12;
    ParametritiedostoTalleta(16);

    const QByteArray jälkeen = kansio.lue("PPARAMET.P00");
    ASSERT_EQ(jälkeen.size(), ennen.size());
    // Record 16 starts at byte 15 * 128 = 1920, and everything before it must stay as it was.
    EXPECT_EQ(jälkeen.left(15 * 128), ennen.left(15 * 128));
    // The size 12 is stored as 1200, which is 0x04B0 with the low byte first.
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 16).mid(8, 22), QByteArray("Times New Roman     \xb0\x04"));
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 16).mid(30), QByteArray(98, ' '));
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 16).left(2), QByteArray("\x19\x00", 2));
}

// Each file's first record names its place, so the text read tells which one was opened. The
// program's own file is the fallback, the company folder goes before it, and /P: on the command
// line goes before both.
TEST(Asetustiedosto, TiedostonValinta)
{
    test::Testikansio kansio;
    kansio.kirjoitaTietueet("PPARAMET.P00", {{1, "ohjelma"}});
    kansio.kirjoitaTietueet("Kp001/PPARAMET.P00", {{1, "yritys"}});
    kansio.kirjoitaTietueet("Muu/OMA.P00", {{1, "oma"}});
    QString puskuri(128, QLatin1Char(' '));
    int16_t numero = 0;

    ParametritiedostoAvaa(numero);
    ASSERT_GT(numero, 0);
    TietueLue(numero, 1, puskuri);
    EXPECT_TRUE(puskuri.startsWith("ohjelma"));
    FileSulje(numero);

    Yrityshakemisto = "\\Kp001";
    ParametritiedostoAvaa(numero);
    TietueLue(numero, 1, puskuri);
    EXPECT_TRUE(puskuri.startsWith("yritys"));
    FileSulje(numero);
    EXPECT_TRUE(kansio.ui.shown.isEmpty());

    // Yrityshakemisto is still set, so this shows that /P: wins. The path ends at the blank before
    // LOKI, and its case differs from the file's on purpose.
    Komentorivi = "/P:" + kansio.polku("muu/oma.p00") + " LOKI";
    ParametritiedostoAvaa(numero);
    TietueLue(numero, 1, puskuri);
    EXPECT_TRUE(puskuri.startsWith("oma"));
    FileSulje(numero);
    EXPECT_EQ(kansio.ui.lastText(), "Parametritiedosto: '" + kansio.polku("muu/oma.p00") + "'");
    // These globals outlive the test, so they are emptied for the tests that follow.
    Komentorivi.clear();
    Yrityshakemisto.clear();
}

TEST(Asetustiedosto, PuuttuvaTiedostoLopettaa)
{
    test::Testikansio kansio;
    LopetusTalteen lopetus;
    // Starts from a number other than 0 to show that a failed opening resets it.
    int16_t numero = 5;
    ParametritiedostoAvaa(numero);
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(kansio.ui.lastText(), "Tiedostoa 'PPARAMET.P00' ei löydy");
    EXPECT_EQ(kansio.ui.shown.last().icon, ui::MessageIcon::None);
    EXPECT_NE(lopetus.lopetuskoodi, -1);
}

TEST(Asetustiedosto, DesimaalierotinPilkkuVaaditaan)
{
    test::Testikansio kansio;
    // False means that the separator is the comma and the program may go on; true comes with the
    // message.
    EXPECT_FALSE(DesimaalierotinTarkasta());
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    DesimaaliErotin = ".";
    EXPECT_TRUE(DesimaalierotinTarkasta());
    // Put back before the checks, since a failed ASSERT would leave the test with the point still
    // set.
    DesimaaliErotin = ",";
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_TRUE(kansio.ui.lastText().startsWith("Huom! Windowsissa on desimaalieroittimeksi määritelty piste."));
    EXPECT_EQ(kansio.ui.shown.last().icon, ui::MessageIcon::Stop);
}
