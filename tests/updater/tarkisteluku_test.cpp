/*
 * Tests the checksum of a byte string, the silent check of a file against the .tar beside it, and
 * the comparison of version names. The check takes the number computed from the file's bytes and
 * compares it with the third comma-separated field of the .tar. ScriptedUiServices collects the
 * messages shown, which lets the tests tell silent results from reported ones.
 */
#include "ScriptedUiServices.h"
#include "core/tiedostot.h"
#include "updater/tarkisteluku.h"
#include "updater/versiot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// WriteOnly truncates, so a second call on the same path replaces the content. The data is on disk
// when the function returns, because the destructor of QFile closes it.
void kirjoita(const QString& polku, const QByteArray& data)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(Tarkisteluku, ShortTextsHaveNoNumberAndLongerOnesAtLeastEightDigits)
{
    test::ScriptedUiServices ui;
    // Nine bytes are one short of the limit: the result is empty and one message is shown. The
    // ten-byte texts below are the shortest accepted.
    EXPECT_EQ(TarkistelukuLaske(QByteArray("123456789")), QString());
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Laskentaa ei voi suorittaa alle 10 tavun merkkijonolle"));

    // Ten zero bytes count as ten characters, so length and not content decides, and the long run
    // of 0xFF tries large sums. The number must keep to digits, at least eight of them, in each
    // case.
    for (const QByteArray& teksti : {QByteArray("1234567890"), QByteArray(10, '\0'), QByteArray(100000, '\xff'),
                                     QByteArray("rivi\r\nrivi\r\n\trivi")}) {
        const QString luku = TarkistelukuLaske(teksti);
        EXPECT_GE(luku.size(), 8) << teksti.left(20).toHex().constData();
        EXPECT_TRUE(std::all_of(luku.begin(), luku.end(), [](QChar c) { return c.isDigit(); }));
        EXPECT_EQ(TarkistelukuLaske(teksti), luku);
    }
    EXPECT_EQ(ui.shown.size(), 1);
}

TEST(Tarkisteluku, ChangesOfOneByteASwapOrALineEndChangeTheNumber)
{
    test::ScriptedUiServices ui;
    QByteArray perus;
    // Neighbouring bytes differ by 37 modulo 256, so swapping two of them really changes the data.
    // The swap at 1999 wraps round to byte 0, and those two differ as well (235 and 0).
    for (int i = 0; i < 2000; ++i)
        perus.append(static_cast<char>((i * 37) % 256));
    const QString luku = TarkistelukuLaske(perus);
    int muuttuneet = 0, kokeillut = 0;
    for (int kohta : {0, 1, 500, 1998, 1999}) {
        QByteArray muutettu = perus;
        muutettu[kohta] = static_cast<char>(muutettu[kohta] ^ 0x01);
        QByteArray vaihdettu = perus;
        std::swap(vaihdettu[kohta], vaihdettu[(kohta + 1) % perus.size()]);
        for (const QByteArray& toinen : {muutettu, vaihdettu}) {
            ++kokeillut;
            muuttuneet += TarkistelukuLaske(toinen) != luku;
        }
    }
    // Five places with two changes each make ten attempts, and all ten must give another number.
    EXPECT_EQ(muuttuneet, kokeillut);
    EXPECT_NE(TarkistelukuLaske(perus + "\r\n"), luku);
    // The text form reads one character a byte, as files are read.
    EXPECT_EQ(TarkistelukuLaske(QString::fromLatin1(perus)), luku);
}

TEST(Tarkistetiedosto, NameAndSilentResults)
{
    EXPECT_EQ(TarkistetiedostonNimi("Ohjelmapäivitys.zip"), "Ohjelmapäivitys.tar");
    EXPECT_EQ(TarkistetiedostonNimi("Päivitys.exe"), "Päivitys.tar");
    EXPECT_EQ(TarkistetiedostonNimi("Päivitys"), "Päivitys.tar");
    // A dot in a folder name is not taken for the start of an extension.
    EXPECT_EQ(TarkistetiedostonNimi("a.b/ohjelma"), "a.b/ohjelma.tar");

    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
    const QString tiedosto = kansio.filePath("Päivitys");
    const QString tar = kansio.filePath("Päivitys.tar");
    // Result 1 covers both a file that is not found and one that is empty.
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 1);
    EXPECT_EQ(ui.shown.last().text, "Tiedostoa " + tiedosto + " ei löydy");
    kirjoita(tiedosto, QByteArray());
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 1);

    kirjoita(tiedosto, QByteArray("uusi päivitysohjelma, monta tavua"));
    // Counted after the cases that show messages, so the comparison at the end proves that results
    // 2, 0 and 3 are silent.
    const int viestit = ui.shown.size();
    // Result 2: the file has content but there is no .tar beside it yet.
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 2);
    const QString luku = TarkistelukuLaske(FileLueBinäärinä(tiedosto));
    // Only the number counts in the silent check: another title or version passes.
    kirjoita(tar, "Toinen ohjelma,9a," + luku.toLatin1() + "\r\n");
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 0);
    // The number is still right here, but a further line in the .tar makes the result 3, the same
    // as a wrong number.
    kirjoita(tar, "Toinen ohjelma,9a," + luku.toLatin1() + "\r\nlisärivi\r\n");
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 3);
    kirjoita(tar, "Zelvo-kirjanpito-ohjelma,14d,12345678\r\n");
    EXPECT_EQ(TiedostonTarkisteTarkasta(1, tiedosto), 3);
    EXPECT_EQ(ui.shown.size(), viestit);
}

TEST(Versiot, NewerThanTheRunningVersion)
{
    struct Tapaus {
        const char* versio;
        const char* käytössä;
        bool uudempi;
    };
    // The number part is compared as a number: 9a is older than 14d, though it would sort after it
    // as text. What follows the first letter does not count, so 14d2 and 14da are not newer than
    // 14d. A bare 15 is newer than 14d, and an empty version is not newer.
    for (const Tapaus& t : {Tapaus{"14e", "14d", true}, {"15a", "14d", true}, {"14d", "14d", false},
                            {"14d2", "14d", false}, {"14da", "14d", false}, {"9a", "14d", false},
                            {"14c", "14d", false}, {"", "14d", false}, {"9b", "9a", true},
                            {"15", "14d", true}})
        EXPECT_EQ(VersioOnUudempi(t.versio, t.käytössä), t.uudempi) << t.versio << " / " << t.käytössä;
}

}  // namespace
