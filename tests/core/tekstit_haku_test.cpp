/*
 * Checks the searches for characters and substrings in a text. Positions count from one, and the
 * yes-or-no functions answer -1 for a find and 0 for a miss. Other results come back through
 * arguments, whose state after a miss differs between the functions.
 */
#include "core/tekstit_haku.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(MrkJonoLukumäärä, CountsOverlappingOccurrences)
{
    // The search goes on one character behind the start of a find, not behind its end, so aa is
    // found at 1 and at 2.
    EXPECT_EQ(MrkJonoLukumäärä(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(MrkJonoLukumäärä(QStringLiteral("Tili, tili"), QStringLiteral("TILI")), 2);
    EXPECT_EQ(MrkJonoLukumäärä(QStringLiteral("abc"), QString()), 0);
}

TEST(MrkAlkaa, IgnoresCase)
{
    EXPECT_EQ(MrkAlkaa(QStringLiteral("Äiti"), QStringLiteral("äI")), -1);
    // Every text begins with the empty one, although the count above takes it as occurring
    // nowhere.
    EXPECT_EQ(MrkAlkaa(QStringLiteral("abc"), QString()), -1);
    EXPECT_EQ(MrkAlkaa(QStringLiteral("abc"), QStringLiteral("b")), 0);
}

TEST(MrkViimeinenPaikka, SearchesBackFromTheStart)
{
    // A start of 0 means the end of the text, and the variable comes back as its length 5. From 3
    // the point at 4 is out of reach and the one at 2 is found; from 1 there is none, so 0.
    int alku = 0;
    EXPECT_EQ(MrkViimeinenPaikka(QStringLiteral("a.b.c"), QStringLiteral("."), alku), 4);
    EXPECT_EQ(alku, 5);
    alku = 3;
    EXPECT_EQ(MrkViimeinenPaikka(QStringLiteral("a.b.c"), QStringLiteral("."), alku), 2);
    alku = 1;
    EXPECT_EQ(MrkViimeinenPaikka(QStringLiteral("a.b.c"), QStringLiteral("."), alku), 0);
}

TEST(MrkJokinMerkeistä, FirstCharacterOfTheSetThatOccurs)
{
    int paikka = 0;
    QString merkki;
    EXPECT_EQ(MrkJokinMerkeistä(QStringLiteral("a-b+c"), QStringLiteral("+-"), &paikka, &merkki), -1);
    EXPECT_EQ(merkki, QStringLiteral("+"));  // tried in the set's order, not the text's
    EXPECT_EQ(paikka, 4);
    // A miss leaves the position of the previous find, so only the return value tells the two
    // apart.
    EXPECT_EQ(MrkJokinMerkeistä(QStringLiteral("abc"), QStringLiteral("+-"), &paikka, &merkki), 0);
    EXPECT_EQ(paikka, 4);
}

TEST(MrkEnsimmäinenMerkeistä, EarliestInTheText)
{
    QString merkki;
    int paikka = 0;
    MrkEnsimmäinenMerkeistä(QStringLiteral("a-b+c"), QStringLiteral("+-"), merkki, paikka);
    EXPECT_EQ(merkki, QStringLiteral("-"));
    EXPECT_EQ(paikka, 2);
    // Here a miss does write its outputs: an empty character and -1.
    MrkEnsimmäinenMerkeistä(QStringLiteral("abc"), QStringLiteral("+-"), merkki, paikka);
    EXPECT_TRUE(merkki.isEmpty());
    EXPECT_EQ(paikka, -1);
}

TEST(VapaaErotinmerkki, FirstCandidateNotInTheText)
{
    EXPECT_EQ(VapaaErotinmerkki(QStringLiteral("a;b,c"), QStringLiteral(";,|")), QStringLiteral("|"));
    EXPECT_EQ(VapaaErotinmerkki(QStringLiteral(";,"), QStringLiteral(";,")), QString());
    // Allowed characters as the text: the first character of the candidates that is not allowed.
    EXPECT_EQ(VapaaErotinmerkki(QStringLiteral("0123456789"), QStringLiteral("12a3")), QStringLiteral("a"));
}

}  // namespace
}  // namespace zelvo
