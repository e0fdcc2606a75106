// The framework start-up on a temporary program folder with its settings file.

#include "core/kaynnistys.h"

#include "core/asetustiedosto.h"
#include "core/lukuasetukset.h"
#include "core/tekstit_pakatut.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// The length is given because the last byte is a zero, which would otherwise end the string and be
// lost.
const QString SuomalainenTietue6 = QString::fromLatin1(" , \x01\x03.\x00", 7);

// Record 16 as the program lays it out: four margins of two bytes, a font name padded to 20
// characters and the font size in hundredths, 30 bytes in all. A koko of 1000 means size 10.
QString tietue16(int16_t koko)
{
    return MKI(20) + MKI(10) + MKI(15) + MKI(15) + QStringLiteral("Arial               ") + MKI(koko);
}

// Start-up writes its results into globals and can end the program. The hook catches the exit code
// instead, and -1 means that no exit was asked for. The clock moves half a second at each pass of
// events, so a pause in the start-up comes to its end without real waiting.
class Käynnistys : public ::testing::Test {
protected:
    Käynnistys()
    {
        OhjelmanLopetusKoukku = [this](int koodi) { lopetuskoodi = koodi; };
        kansio.ui.defaultPrinter = "Toimiston tulostin";
        kansio.ui.clockStepPerEvents = 0.5;
    }
    ~Käynnistys() override
    {
        // The exit hook points to this fixture and must go with it. The separators and date
        // settings return to the Finnish values that other tests expect.
        OhjelmanLopetusKoukku = nullptr;
        UusiPäivitysohjelmaTarkistettu = nullptr;
        DesimaaliErotin = ",";
        TuhatErotin = " ";
        MiinusMerkintä = 1;
        PvmJärjestys = 3;
        PvmErotin = ".";
        PvmEtunollat = 0;
    }
    void asetukset(const QString& tietue6, const QString& tietue15, const QString& tietue16)
    {
        kansio.kirjoitaTietueet("PPARAMET.P00", {{6, tietue6}, {15, tietue15}, {16, tietue16}});
    }

    test::Testikansio kansio;
    int lopetuskoodi = -1;
};

}  // namespace

TEST_F(Käynnistys, AsetuksetMuuttujiin)
{
    // Read byte by byte: the second is the decimal separator, the third the thousands separator,
    // then come the minus style 2, the date order 0, the date separator "/" and the leading zeros
    // 1. Each differs from the Finnish record except the decimal comma.
    asetukset(QString::fromLatin1(" ,.\x02\x00/\x01", 7), QString(), tietue16(0));
    RunkoMuuttujatLue();
    EXPECT_EQ(lopetuskoodi, -1);
    EXPECT_EQ(DesimaaliErotin, ",");
    EXPECT_EQ(TuhatErotin, ".");
    EXPECT_EQ(MiinusMerkintä, 2);
    EXPECT_EQ(PvmJärjestys, 0);
    EXPECT_EQ(PvmErotin, "/");
    EXPECT_EQ(PvmEtunollat, 1);
    // Record 15 is empty, so the options get their default values.
    EXPECT_EQ(AsetusOptiot, (std::array<int16_t, 7>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(MarginaaliVasen, 20);
    EXPECT_EQ(TulostusFontti, "Arial");
    // The stored size 0 is replaced by 10.
    EXPECT_DOUBLE_EQ(TulostusFonttikoko, 10);
    // The allowed characters end in the decimal separator just read, so they depend on record 6
    // being handled first.
    EXPECT_EQ(NumerotMiinus, "0123456789-,");
    EXPECT_EQ(KenttäOletusArvo, MKI(-32768));
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    EXPECT_EQ(kansio.ui.eventPasses, 0);  // no new updater, no pause
}

TEST_F(Käynnistys, OletuskirjoitinMuistiin)
{
    KirjoitinNimi.clear();
    OletuskirjoitinLue();
    EXPECT_EQ(KirjoitinNimi, "Toimiston tulostin");
    KirjoitinNimi.clear();
}

TEST_F(Käynnistys, DesimaalipisteLopettaa)
{
    // Here the second byte is a point. Only a comma is accepted in this test's setting, and the
    // start-up stops with a message.
    asetukset(QString::fromLatin1(" . \x01\x03.\x00", 7), QString(), tietue16(1000));
    RunkoMuuttujatLue();
    EXPECT_NE(lopetuskoodi, -1);
    EXPECT_EQ(kansio.ui.lastText(), "Virheellinen desimaalieroitin");
    EXPECT_EQ(kansio.ui.shown.last().icon, ui::MessageIcon::Stop);
}

TEST_F(Käynnistys, LiianSuuriFonttikokoTyhjentääTietueenLopun)
{
    asetukset(SuomalainenTietue6, QString(), tietue16(25000) + "loppu");
    RunkoMuuttujatLue();
    EXPECT_DOUBLE_EQ(TulostusFonttikoko, 250);
    const QByteArray tietue = kansio.tietue("PPARAMET.P00", 16);
    // The size 25000 is still read as 250, but the record is written back: its first 32 bytes,
    // here the 30 of the layout and "lo", are kept and the other 96 become zeros. Record 17 stays
    // absent, so the write ends at byte 128.
    EXPECT_EQ(tietue.left(32), (tietue16(25000) + "lo").toLatin1());
    EXPECT_EQ(tietue.mid(32), QByteArray(96, '\0'));
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 17), QByteArray());
}

TEST_F(Käynnistys, UusiPäivitysohjelmaVainTarkistettuna)
{
    asetukset(SuomalainenTietue6, QString(), tietue16(1000));
    kansio.kirjoita("UusiPäivitys", "uusi");
    kansio.kirjoita("Päivitys", "vanha");

    // With no checking hook set, the new updater is refused: both files stay as they were, a
    // message tells of it and no time is spent waiting.
    RunkoMuuttujatLue();
    EXPECT_EQ(kansio.lue("Päivitys"), "vanha");
    EXPECT_TRUE(kansio.onko("UusiPäivitys"));
    EXPECT_TRUE(kansio.ui.lastText().contains("ei otettu käyttöön"));
    EXPECT_EQ(kansio.ui.eventPasses, 0);

    QString tarkistettu;
    // The hook is given the full path of the new file and its answer decides. On true the new file
    // takes the old one's name.
    UusiPäivitysohjelmaTarkistettu = [&](const QString& polku) {
        tarkistettu = polku;
        return true;
    };
    RunkoMuuttujatLue();
    EXPECT_EQ(tarkistettu, kansio.polku("UusiPäivitys"));
    EXPECT_EQ(kansio.lue("Päivitys"), "uusi");
    EXPECT_FALSE(kansio.onko("UusiPäivitys"));
    EXPECT_GE(kansio.ui.clock, 8.0);  // waited for the old updater to let go
}

TEST_F(Käynnistys, ToimitettuAsetustiedostoSuomalaisinOletuksin)
{
    ASSERT_EQ(AsetustiedostoOletuksinKirjoita("PPARAMET.P00"), 0);
    // Sixteen records of 128 bytes, 2048 in all. Record 6 holds its seven setting bytes and then
    // spaces, and a record without settings is all spaces.
    EXPECT_EQ(kansio.lue("PPARAMET.P00").size(), 16 * 128);
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 6).left(8), QByteArray(" , \x01\x03.\x00 ", 8));
    EXPECT_EQ(kansio.tietue("PPARAMET.P00", 1), QByteArray(128, ' '));

    // Values that the file does not contain, so that the checks below show what was read and not
    // what was left from before.
    DesimaaliErotin = "?";
    TulostusFontti.clear();
    RunkoMuuttujatLue();
    EXPECT_EQ(lopetuskoodi, -1);
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    EXPECT_EQ(DesimaaliErotin, ",");
    EXPECT_EQ(TuhatErotin, " ");
    EXPECT_EQ(PvmJärjestys, 3);
    EXPECT_EQ(PvmErotin, ".");
    EXPECT_EQ(PvmEtunollat, 0);
    EXPECT_EQ(AsetusOptiot, (std::array<int16_t, 7>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(MarginaaliVasen, 20);
    EXPECT_EQ(MarginaaliAla, 15);
    EXPECT_EQ(TulostusFontti, "Arial");
    EXPECT_DOUBLE_EQ(TulostusFonttikoko, 10);
}
