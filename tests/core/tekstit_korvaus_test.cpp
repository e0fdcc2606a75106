/*
 * Checks replacing, removing and filling in texts. Replacement passes over what it has just put
 * in, while removal goes on until no occurrence is left. Letter case counts in some of the
 * functions and not in others, so the cases mix capitals and small letters.
 */
#include "core/tekstit_korvaus.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(KorvaaKaikki, ReplacesWithoutRegardToCaseAndGoesOnBehindTheReplacement)
{
    EXPECT_EQ(KorvaaKaikki(QStringLiteral("Mk ja mk"), QStringLiteral("mk"), QStringLiteral("euro")),
              QStringLiteral("euro ja euro"));
    // Each a becomes aa, six letters in all. Searching the replacement again would find a new a
    // every time and would not end.
    EXPECT_EQ(KorvaaKaikki(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(KorvaaKaikki(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(PilkutRivinvaihdoiksi(QStringLiteral("a,b")), QStringLiteral("a\r\nb"));
    // The way back adds a blank behind the comma, so the two conversions do not undo each other
    // exactly.
    EXPECT_EQ(RivinvaihdotPilkuiksi(QStringLiteral("a\r\nb")), QStringLiteral("a, b"));
}

TEST(PoistaKaikki, RemovesOccurrencesThatARemovalBringsTogether)
{
    // Taking the inner ab out of aabb joins the outer letters into a new ab, which has to go as
    // well.
    QString teksti = QStringLiteral("aabb");
    PoistaKaikki(teksti, QStringLiteral("AB"));
    EXPECT_TRUE(teksti.isEmpty());
    EXPECT_TRUE(MrkPoistaJono(QStringLiteral("aabb"), QStringLiteral("ab")).isEmpty());
    teksti = QStringLiteral("abc");
    PoistaKaikki(teksti, QString());
    EXPECT_EQ(teksti, QStringLiteral("abc"));
}

TEST(MrkPoista, CharactersPrefixesSuffixesAndTheLastCharacter)
{
    EXPECT_EQ(MrkPoistaMerkit(QStringLiteral("1 234,5-"), QStringLiteral(" -")), QStringLiteral("1234,5"));
    EXPECT_EQ(MrkPoistaAlusta(QStringLiteral("//x"), QStringLiteral("/")), QStringLiteral("x"));
    EXPECT_EQ(MrkPoistaAlusta(QStringLiteral("AaX"), QStringLiteral("a")), QStringLiteral("X"));
    EXPECT_EQ(MrkPoistaAlusta(QStringLiteral("x"), QString()), QStringLiteral("x"));
    EXPECT_EQ(MrkPoistaLopusta(QStringLiteral("x00"), QStringLiteral("0")), QStringLiteral("x"));
    EXPECT_EQ(MrkPoistaLopusta(QStringLiteral("x00"), QStringLiteral("O")), QStringLiteral("x00"));
    // Only the small a goes: a suffix is compared exactly, whereas the prefix removal above takes
    // both A and a.
    EXPECT_EQ(MrkPoistaLopusta(QStringLiteral("xAa"), QStringLiteral("a")), QStringLiteral("xA"));
    EXPECT_EQ(MrkPoistaViimeinen(QStringLiteral("ab")), QStringLiteral("a"));
    EXPECT_EQ(MrkPoistaViimeinen(QString()), QString());
}

TEST(MrkVaihdaVälissäOlevat, FillsBetweenMarkers)
{
    // A start marker directly behind an end marker is passed over, so cd stays; with a character
    // between them, as on the next line, both groups are filled.
    EXPECT_EQ(MrkVaihdaVälissäOlevat(QStringLiteral("(ab)(cd)"), u'(', u')', u'x'), QStringLiteral("(xx)(cd)"));
    EXPECT_EQ(MrkVaihdaVälissäOlevat(QStringLiteral("(ab) (cd)"), u'(', u')', u'x'), QStringLiteral("(xx) (xx)"));
    // The same character can open and close. The fill keeps the length, and the last quote has no
    // partner, so the c behind it stays.
    EXPECT_EQ(MrkVaihdaVälissäOlevat(QStringLiteral("\"a;b\";\"c"), u'"', u'"', u' '), QStringLiteral("\"   \";\"c"));
    EXPECT_EQ(MrkVaihdaVälissäOlevat(QStringLiteral("(ab"), u'(', u')', u'x'), QStringLiteral("(ab"));
}

}  // namespace
}  // namespace zelvo
