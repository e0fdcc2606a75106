/*
 * Tests the lookups of postal codes and municipality names against fixed-width data files placed
 * in a temporary program folder. The tests put the files there before the first lookup, then
 * compare both the returned value and the globals in which a postal code search leaves its text
 * and municipality code. What the lookups hold outlives a single test, so PostinumerotSulje is
 * called on the way in and on the way out. One group uses small hand-made records, one has no
 * files at all, and one reads the files produced by the build.
 */
#include "sovellustoiminto_kanta.h"

#include "session/postinumerot.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

// Offsets count from 0 and everything not set stays blank. The padding does not shorten: a place
// over 30 bytes, or a lääni or kunta of another length than 2 and 3, would change the record's
// length and shift what follows. Texts are given as single-byte DOS characters for the same
// reason, since Ä in UTF-8 would take two bytes.
QByteArray pnroTietue(const QByteArray& koodi, const QByteArray& toimipaikka, const QByteArray& lääni, const QByteArray& kunta)
{
    QByteArray t(218, ' ');
    t.replace(13, 5, koodi.leftJustified(5, ' '));
    t.replace(18, 30, toimipaikka.leftJustified(30, ' '));
    t.replace(111, 2, lääni);
    t.replace(172, 3, kunta);
    return t;
}

// The number is not padded, so it must be given with three digits, as in "005"; with a name of at
// most 20 bytes each record is then 23 bytes long.
QByteArray kuntaTietue(const QByteArray& numero, const QByteArray& nimi)
{
    return numero + nimi.leftJustified(20, ' ');
}

class Postinumerot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier test in the same process may have left files open or results stored.
        PostinumerotSulje();
        // "  100" is 00100 written with leading blanks; \x8E is Ä in the DOS code page.
        kanta.tiedosto(QStringLiteral("PnroPak.Dat"),
                       pnroTietue("  100", "HELSINKI", "01", "091") + pnroTietue("33100", "TAMPERE", "02", "837") +
                           pnroTietue("79700", "HEIN\x8EVESI", "03", "090") + pnroTietue("99999", "KORVATUNTURI", "05", "758"));
        kanta.tiedosto(QStringLiteral("Kunnat.Dat"), kuntaTietue("005", "Alaj\x84rvi") + kuntaTietue("091", "Helsinki") +
                                                         kuntaTietue("992", "\x8E\x84nekoski"));
    }
    void TearDown() override { PostinumerotSulje(); }

    // Constructed before SetUp, so the temporary folder is already the program folder when the
    // files are written, and destroyed after TearDown, so the files are closed before the folder
    // goes. No database is needed.
    Yrityskanta kanta{false};
};

TEST_F(Postinumerot, FirstLastAndLeadingBlanks)
{
    EXPECT_EQ(PnroHae(QStringLiteral("00100")), 0);
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("00100 HELSINKI"));
    EXPECT_EQ(KuntakoodiPostinumerosta, 91);
    // The second code is the two-character field at offset 111, here "01".
    EXPECT_EQ(KuntakoodiPostinumerosta2, 1);
    // The return value is the code itself, not the place; the place is read from PostinumeroTulos.
    EXPECT_EQ(Postitoimipaikka(QStringLiteral("99999")), QStringLiteral("99999"));
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("99999 KORVATUNTURI"));
    EXPECT_EQ(PnroHae(QStringLiteral("79700")), 0);
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("79700 HEINÄVESI"));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST_F(Postinumerot, MissingCodesKeepTheLastResult)
{
    ASSERT_EQ(PnroHae(QStringLiteral("33100")), 0);
    // Four digits must not match 33100 as a beginning, with or without a blank filling the fifth
    // position.
    EXPECT_EQ(PnroHae(QStringLiteral("3310")), -1);
    EXPECT_EQ(PnroHae(QStringLiteral("3310 ")), -1);
    EXPECT_EQ(PnroHae(QStringLiteral("50000")), -1);
    EXPECT_EQ(Postitoimipaikka(QStringLiteral("00000")), QString());
    // The four failed searches above leave the text of the last successful one in place, so a
    // caller must look at the return value before using it.
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("33100 TAMPERE"));
}

TEST_F(Postinumerot, Municipalities)
{
    // The name comes back with its padding, 8 letters and 12 blanks; the other checks trim it.
    EXPECT_EQ(KuntaNimi(5), QStringLiteral("Alajärvi            "));
    EXPECT_EQ(KuntaNimi(992).trimmed(), QStringLiteral("Äänekoski"));
    EXPECT_EQ(KuntaNimi(91).trimmed(), QStringLiteral("Helsinki"));
    // 500 falls between the stored 91 and 992, and 0 lies below the first record.
    EXPECT_EQ(KuntaNimi(500), QString());
    EXPECT_EQ(KuntaNimi(0), QString());
}

// Typed or stored codes that read as huge numbers find nothing and match no other code.
TEST_F(Postinumerot, CodesReadAsHugeNumbersFindNothing)
{
    // Both files of SetUp are overwritten before any lookup has been made. The odd codes stand
    // between and after ordinary ones, so the search has to get past them to reach 33100.
    kanta.tiedosto(QStringLiteral("PnroPak.Dat"), pnroTietue("00100", "HELSINKI", "01", "091") +
                                                      pnroTietue("1e10", "ROSKA", "01", "1e9") +
                                                      pnroTietue("33100", "TAMPERE", "02", "837") +
                                                      pnroTietue("9E9", "ROSKA", "02", "837"));
    kanta.tiedosto(QStringLiteral("Kunnat.Dat"), kuntaTietue("005", "Alaj\x84rvi") + kuntaTietue("9E9", "Roska") +
                                                     kuntaTietue("091", "Helsinki"));
    for (const char* koodi : {"1e10", "9E9", "1e100", "9E+99", "10000", "99999", "00000"})
        EXPECT_EQ(PnroHae(QString::fromLatin1(koodi)), -1) << koodi;
    EXPECT_EQ(PnroHae(QStringLiteral("33100")), 0);
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("33100 TAMPERE"));
    EXPECT_EQ(KuntakoodiPostinumerosta, 837);
    for (const char* numero : {"1e10", "9E9", "-9E9", "1e300"})
        EXPECT_EQ(KuntaNimi(QString::fromLatin1(numero)), QString()) << numero;
    EXPECT_EQ(KuntaNimi(91).trimmed(), QStringLiteral("Helsinki"));
}

TEST(PostinumerotIlman, MissingFilesAreToldOncePerFile)
{
    PostinumerotSulje();
    Yrityskanta kanta(false);
    // Number 0 gives an empty name without a box, so the missing file is not reported for it.
    EXPECT_EQ(KuntaNimi(0), QString());
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
    EXPECT_EQ(PnroHae(QStringLiteral("00100")), -1);
    EXPECT_EQ(PnroHae(QStringLiteral("00100")), -1);
    EXPECT_EQ(KuntaNimi(91), QString());
    EXPECT_EQ(KuntaNimi(91), QString());
    // Two lookups in each file give two boxes in all, in the order in which the files were first
    // needed.
    ASSERT_EQ(kanta.ui.shown.size(), 2);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Tiedostoa 'PnroPak.Dat' ei löydy"));
    EXPECT_EQ(kanta.ui.shown[1].text, QStringLiteral("Tiedostoa 'Kunnat.Dat' ei löydy"));
    PostinumerotSulje();
}

TEST(PostinumerotToimitettu, DeliveredFilesAreSortedAndFound)
{
    // The build writes them beside the test programs' folders.
    const QString kansio = QCoreApplication::applicationDirPath() + QStringLiteral("/../../data/postal");
    if (!QFile::exists(kansio + QStringLiteral("/PnroPak.Dat")))
        GTEST_SKIP() << "the delivered files are not built";
    PostinumerotSulje();
    Yrityskanta kanta(false);
    // Copied because the lookups read from the program folder, which the fixture has pointed at
    // its temporary one.
    QFile::copy(kansio + QStringLiteral("/PnroPak.Dat"), kanta.polku(QStringLiteral("PnroPak.Dat")));
    QFile::copy(kansio + QStringLiteral("/Kunnat.Dat"), kanta.polku(QStringLiteral("Kunnat.Dat")));
    EXPECT_EQ(PnroHae(QStringLiteral("00100")), 0);
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("00100 HELSINKI"));
    // Joins the two files: the municipality code left by the search for 00100 is the key for the
    // name.
    EXPECT_EQ(KuntaNimi(KuntakoodiPostinumerosta).trimmed(), QStringLiteral("Helsinki"));
    EXPECT_EQ(PnroHae(QStringLiteral("79700")), 0);
    EXPECT_EQ(PostinumeroTulos, QStringLiteral("79700 HEINÄVESI"));
    EXPECT_EQ(KuntaNimi(90).trimmed(), QStringLiteral("Heinävesi"));
    EXPECT_EQ(PnroHae(QStringLiteral("99999")), 0);
    PostinumerotSulje();
}

}  // namespace
}  // namespace zelvo
