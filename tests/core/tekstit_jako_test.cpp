/*
 * Checks the functions that split a text at separators, markers or words. Several take the source
 * by reference and cut the part off it, so that repeated calls walk through the text; the tests
 * therefore check the rest as well as the part. The functions differ in whether letter case
 * counts, whether quotes and brackets protect a separator, and what a miss returns. Positions
 * count from one.
 */
#include "core/tekstit_jako.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(PalautaAlkuosa, SplitsAtTheFirstSeparator)
{
    struct Tapaus {
        QString lähde, erotin, parit, alkuosa, loput;
    };
    // The characters in parit protect what stands between them. In x(1,2),y the comma at 4 is
    // inside the brackets, so the cut is made at 7. Without a separator the whole text is the head
    // and nothing is left.
    const Tapaus tapaukset[] = {
        {"a,b,c", ",", "", "a", "b,c"},
        {"abc", ",", "", "abc", ""},
        {"x(1,2),y", ",", "()", "x(1,2)", "y"},
        {"\"a b\" c", " ", "\"", "\"a b\"", "c"},  // the blank fill does not become a separator
        {"'a,b',c", ",", "()'", "'a,b'", "c"},       // a lone last character closes itself
        {"aXb", "x", "", "aXb", ""},                   // exact comparison
    };
    for (const Tapaus& t : tapaukset) {
        QString alkuosa;
        // The call cuts its source, so it works on a copy and the table stays whole for the
        // messages.
        QString lähde = t.lähde;
        PalautaAlkuosa(alkuosa, lähde, t.erotin, t.parit);
        EXPECT_EQ(alkuosa, t.alkuosa) << t.lähde.toStdString();
        EXPECT_EQ(lähde, t.loput) << t.lähde.toStdString();
    }
}

TEST(PalautaAlkuosa, SameVariableAsHeadAndSourceKeepsTheHead)
{
    QString teksti = QStringLiteral("a,b");
    PalautaAlkuosa(teksti, teksti, QStringLiteral(","));
    EXPECT_EQ(teksti, QStringLiteral("b"));  // the source is written last
}

TEST(PalautaAlkuosaPalautus, IgnoresCaseAndReportsTheSeparator)
{
    QString lähde = QStringLiteral("Tili=100");
    QString löytyi;
    EXPECT_EQ(PalautaAlkuosaPalautus(lähde, QStringLiteral("="), &löytyi), QStringLiteral("Tili"));
    EXPECT_EQ(löytyi, QStringLiteral("="));
    EXPECT_EQ(lähde, QStringLiteral("100"));

    lähde = QStringLiteral("Tili=100");
    // The separator stands at the very start, found although its case differs, so the head is
    // empty and only the word itself is cut off.
    EXPECT_EQ(PalautaAlkuosaPalautus(lähde, QStringLiteral("TILI"), &löytyi), QString());
    EXPECT_EQ(lähde, QStringLiteral("=100"));

    // Without the separator the whole text is returned and the source is emptied, so a loop that
    // runs until the source is empty comes to its end.
    lähde = QStringLiteral("abc");
    EXPECT_EQ(PalautaAlkuosaPalautus(lähde, QStringLiteral(";"), &löytyi), QStringLiteral("abc"));
    EXPECT_TRUE(löytyi.isEmpty());
    EXPECT_TRUE(lähde.isEmpty());
}

TEST(SeuraavaRivi, TakesLinesOffAText)
{
    QString lähde = QStringLiteral("eka\r\ntoka\r\n");
    QString rivi;
    SeuraavaRivi(rivi, lähde);
    EXPECT_EQ(rivi, QStringLiteral("eka"));
    SeuraavaRivi(rivi, lähde);
    EXPECT_EQ(rivi, QStringLiteral("toka"));
    // The break behind the last line is cut with it, so no empty third line is left over.
    EXPECT_TRUE(lähde.isEmpty());
}

TEST(PalautaAlkuosaMerkeillä, CutsTheSourceOnlyWhenTheFoundCharacterIsAsked)
{
    QString lähde = QStringLiteral("a+b-c");
    // The order of the set does not matter: + is listed last but comes first in the text. As no
    // variable is given for the found character, the source stays uncut.
    EXPECT_EQ(PalautaAlkuosaMerkeillä(lähde, QStringLiteral("-+")), QStringLiteral("a"));
    EXPECT_EQ(lähde, QStringLiteral("a+b-c"));

    QString löytyi;
    EXPECT_EQ(PalautaAlkuosaMerkeillä(lähde, QStringLiteral("-+"), &löytyi), QStringLiteral("a"));
    EXPECT_EQ(löytyi, QStringLiteral("+"));
    EXPECT_EQ(lähde, QStringLiteral("b-c"));

    // None of the characters occurs, so the whole remaining text is returned and the found
    // character is cleared.
    EXPECT_EQ(PalautaAlkuosaMerkeillä(lähde, QStringLiteral("*"), &löytyi), QStringLiteral("b-c"));
    EXPECT_TRUE(löytyi.isEmpty());
}

TEST(PalautaAlkuosaSanoilla, EarliestWordWins)
{
    QString sana, loput;
    int paikka = 0;
    // The list is split at the bar and its words are sought in any case. JA is found at 7, the
    // blank before it stays in the head, and sana gets the spelling of the list, not of the text.
    EXPECT_EQ(PalautaAlkuosaSanoilla(QStringLiteral("Tilit JA Viennit"), QStringLiteral("ja|tai"), sana, loput, paikka),
              QStringLiteral("Tilit "));
    EXPECT_EQ(sana, QStringLiteral("ja"));
    EXPECT_EQ(loput, QStringLiteral(" Viennit"));
    EXPECT_EQ(paikka, 7);

    // Same position: the earlier word of the list is kept; CR separates words too.
    EXPECT_EQ(PalautaAlkuosaSanoilla(QStringLiteral("x tai y"), QStringLiteral("ta\rtai"), sana, loput, paikka),
              QStringLiteral("x "));
    EXPECT_EQ(sana, QStringLiteral("ta"));

    // A miss gives an empty head, not the whole text as the other splitters do, and leaves sana
    // untouched. The position -1 is what tells it from a word found at the start, which also has
    // an empty head.
    sana = QStringLiteral("ennallaan");
    EXPECT_EQ(PalautaAlkuosaSanoilla(QStringLiteral("abc"), QStringLiteral("ja|tai"), sana, loput, paikka), QString());
    EXPECT_EQ(paikka, -1);
    EXPECT_EQ(sana, QStringLiteral("ennallaan"));

    EXPECT_EQ(PalautaAlkuosaSanoilla(QStringLiteral("abc"), QStringLiteral("x||y"), sana, loput, paikka), QString());
    EXPECT_EQ(paikka, 1);  // the empty word matches at the start
    EXPECT_EQ(loput, QStringLiteral("abc"));
}

TEST(PalautaAlkuosaSulkeidenUlkopuolelta, SeparatorsInsideGroupsDoNotCount)
{
    struct Tapaus {
        QString lähde, merkit, sana, alkuosa, loput;
    };
    // merkit holds single separator characters and sana a whole separator word. In f(a,[b,c]),d
    // the commas at 4 and 7 lie inside groups and the cut is made at 11. A bracket inside quotes
    // is text, so in the fourth case it does not close the group. With neither kind of separator
    // the whole text is the head.
    const Tapaus tapaukset[] = {
        {"\"a,b\",c", ",", "", "\"a,b\"", "c"},
        {"f(a,[b,c]),d", ",", "", "f(a,[b,c])", "d"},
        {"'it\"s',x", ",", "", "'it\"s'", "x"},  // a quote of the other kind inside quotes is text
        {"(\"x)\",y),z", ",", "", "(\"x)\",y)", "z"},
        {"A and (b AND c) AND d", "", " and ", "A", "(b AND c) AND d"},
        {"a,b", "", "", "a,b", ""},
    };
    for (const Tapaus& t : tapaukset) {
        QString lähde = t.lähde;
        EXPECT_EQ(PalautaAlkuosaSulkeidenUlkopuolelta(lähde, t.merkit, t.sana), t.alkuosa) << t.lähde.toStdString();
        EXPECT_EQ(lähde, t.loput) << t.lähde.toStdString();
    }
}

TEST(MrkJonoLoppuosa, TailsBehindASeparator)
{
    EXPECT_EQ(MrkJonoLoppuosa(QStringLiteral("Tilit.Tilinro"), QStringLiteral(".")), QStringLiteral("Tilinro"));
    // The separator is found in any case here. MrkJonoMerkinJälkeen below compares exactly, so x
    // does not match X and the text comes back whole.
    EXPECT_EQ(MrkJonoLoppuosa(QStringLiteral("a WHERE b"), QStringLiteral("where ")), QStringLiteral("b"));
    EXPECT_EQ(MrkJonoLoppuosa(QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("abc"));
    // The first separator decides, so later ones stay in the tail.
    EXPECT_EQ(MrkJonoMerkinJälkeen(QStringLiteral("a=b=c"), QStringLiteral("=")), QStringLiteral("b=c"));
    EXPECT_EQ(MrkJonoMerkinJälkeen(QStringLiteral("aXb"), QStringLiteral("x")), QStringLiteral("aXb"));
}

TEST(MrkJonoLoppuosaLopusta, CountsFromTheEnd)
{
    struct Tapaus {
        int n;
        QString tulos;
        int nJälkeen;
    };
    // n is the number of parts wanted from the end. It is passed by reference and may come back
    // changed, 3 as 2 and 2 as 1, so a caller has to set it again before the next call.
    for (const Tapaus& t : {Tapaus{1, "c", 1}, Tapaus{2, "b.c", 1}, Tapaus{3, "a.b.c", 2}}) {
        int n = t.n;
        EXPECT_EQ(MrkJonoLoppuosaLopusta(n, QStringLiteral("a.b.c"), QStringLiteral(".")), t.tulos) << t.n;
        EXPECT_EQ(n, t.nJälkeen) << t.n;
    }
}

TEST(MrkJonoVälissä, TextBetweenMarkers)
{
    EXPECT_EQ(MrkJonoVälissä(QStringLiteral("a<B>x</b>y"), QStringLiteral("<b>"), QStringLiteral("</B>")),
              QStringLiteral("x"));
    // A missing end marker, or an empty one as on the next line, takes everything to the end of
    // the text. A missing start marker gives an empty result instead.
    EXPECT_EQ(MrkJonoVälissä(QStringLiteral("a[x"), QStringLiteral("["), QStringLiteral("]")), QStringLiteral("x"));
    EXPECT_EQ(MrkJonoVälissä(QStringLiteral("a[x]"), QStringLiteral("["), QString()), QStringLiteral("x]"));
    EXPECT_EQ(MrkJonoVälissä(QStringLiteral("ax]"), QStringLiteral("["), QStringLiteral("]")), QString());
    // The end marker is sought only behind the start marker.
    EXPECT_EQ(MrkJonoVälissä(QStringLiteral("]a[x]"), QStringLiteral("["), QStringLiteral("]")), QStringLiteral("x"));
}

TEST(MrkEdellinenErotin, PartBackToTheSeparator)
{
    const QString teksti = QStringLiteral("Tili+Alv*3");
    // Place 8 is the v of Alv. The part runs from behind the + at 5 up to and including that
    // place; where no separator comes before, as from place 4, it begins at the start of the text.
    EXPECT_EQ(MrkEdellinenErotin(teksti, 8, QStringLiteral("+*")), QStringLiteral("Alv"));
    EXPECT_EQ(MrkEdellinenErotin(teksti, 4, QStringLiteral("+*")), QStringLiteral("Tili"));
    EXPECT_EQ(MrkEdellinenErotin(teksti, 10, QStringLiteral("+*")), QStringLiteral("3"));
}

TEST(TauluKenttäErota, SplitsAtTheFirstDot)
{
    // Filled beforehand to show that a name without a dot fails without touching them.
    QString taulu = QStringLiteral("t0"), kenttä = QStringLiteral("k0");
    EXPECT_EQ(TauluKenttäErota(QStringLiteral("Tilinro"), taulu, kenttä), 0);
    EXPECT_EQ(taulu, QStringLiteral("t0"));
    EXPECT_EQ(TauluKenttäErota(QStringLiteral("Tilit.Tilinro.x"), taulu, kenttä), -1);
    EXPECT_EQ(taulu, QStringLiteral("Tilit"));
    EXPECT_EQ(kenttä, QStringLiteral("Tilinro.x"));
    // A dot with nothing behind it gives no field name, so this counts as a failure too.
    EXPECT_EQ(TauluKenttäErota(QStringLiteral("Tilit."), taulu, kenttä), 0);
}

TEST(KenttänimiSelväkieliseksi, BlanksForUnderscoresAndNoTable)
{
    // The table before the dot is dropped along with the dot, and then the underscores become
    // blanks.
    EXPECT_EQ(KenttänimiSelväkieliseksi(QStringLiteral("Vienti.Alv_koodi")), QStringLiteral("Alv koodi"));
    EXPECT_EQ(KenttänimiSelväkieliseksi(QStringLiteral("Tilin_nimi")), QStringLiteral("Tilin nimi"));
}

}  // namespace
}  // namespace zelvo
