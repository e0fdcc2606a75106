#include "platform/jet/FinnishCollation.h"
#include "platform/jet/Schema.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zelvo::jet {
namespace {

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(FinnishCollation, AlphabeticalOrder)
{
    // Each text sorts before the next one.
    const QStringList ordered{
        "",       " ",     "1",      "9",      "A",       "a b",    "ab",    "b",      "C",
        "é",      "ecu",   "Edam",   "èf",     "v",       "w",      "x",     "Y",     "ü",      "yz",
        "Z",      "zz",    "Å",      "åa",     "Ä",       "Æ",      "äz",    "Ö",     "Ø",      "öö",
    };
    for (int i = 0; i + 1 < ordered.size(); ++i)
        EXPECT_LT(compareFinnish(ordered[i], ordered[i + 1]), 0) << qPrintable(ordered[i]) << " < " << qPrintable(ordered[i + 1]);
}

TEST(FinnishCollation, EqualOnlyWhenTheCaseDiffers)
{
    struct Case { const char* a; const char* b; int expected; };
    const Case cases[] = {
        {"Äiti", "äITI", 0}, {"ÅÄÖ", "åäö", 0}, {"Müller", "MÜLLER", 0}, {"abc", "ABC", 0},
        {"e", "é", -1}, {"é", "è", -1}, {"ü", "y", 1}, {"ab", "ab ", -1}, {"a", "á", -1},
        // A common beginning that ends inside a letter's bytes (å and ä share their first byte).
        {"1910 aå", "1910 aä", -1}, {"1910 Ää", "1910 äö", -1}, {"1910", "1910", 0}, {"1910x", "1910", 1},
        // Plain ASCII where the texts part: punctuation and digits in their order, all before the
        // letters, unlike their bytes ('_', '{' and '~' lie among or after the letters).
        {"19100", "1911", -1}, {"A_", "Ab", -1}, {"a{", "aB", -1}, {"x~", "xA", -1}, {"K-1", "K1", -1},
        {"aB1", "Ab2", -1}, {"abD", "ABc", 1}, {"Z9", "Å1", -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(compareFinnish(a, b)), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(compareFinnish(b, a)), -c.expected) << c.b << " vs " << c.a;
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        EXPECT_EQ(sign(compareFinnishUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()))), c.expected);
    }
}

// The bytes SQLite hands over compare as the texts do, whatever characters the texts share and
// where they part.
TEST(FinnishCollation, Utf8BytesCompareAsTheTexts)
{
    const QString alphabet = QStringLiteral("019 -_{~aAbBzZåÅäÄöÖéüÜ");
    std::mt19937 random(7);
    const auto word = [&] {
        QString w;
        for (int n = int(random() % 5); n > 0; --n)
            w += alphabet[int(random() % alphabet.size())];
        return w;
    };
    for (int i = 0; i < 3000; ++i) {
        const QString prefix = word(), a = prefix + word(), b = prefix + word();
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        ASSERT_EQ(sign(compareFinnishUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()))),
                  sign(compareFinnish(a, b)))
            << qPrintable(a) << " vs " << qPrintable(b);
    }
}

TEST(FinnishCollation, SortingIsDeterministicAndTotal)
{
    QStringList words{"Öljy", "äes", "Zeta", "aalto", "Åke", "Aalto", "élan", "elo", "yö", "über", "Ääni", "öylätti"};
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return compareFinnish(a, b) < 0; });
    const QStringList expected{"aalto", "Aalto", "élan", "elo", "über", "yö", "Zeta", "Åke", "äes", "Ääni", "Öljy", "öylätti"};
    // The two spellings of aalto are equal; their order among themselves is the sort's.
    EXPECT_EQ(words.mid(2), expected.mid(2));
    EXPECT_EQ(compareFinnish(words[0], words[1]), 0);
}

TEST(FinnishCollation, NamesAreTheSameWhenOnlyTheirCaseDiffers)
{
    struct Case { const char* a; const char* b; bool same; };
    const Case cases[] = {
        {"Tilinro", "TILINRO", true}, {"Tili_nro1", "tili_NRO1", true}, {"Tilinro", "Tilinrp", false},
        {"Tilinro", "Tilinr", false}, {"a@", "a`", false}, {"a[", "a{", false}, {"Yksilöinti", "YKSILÖINTI", true},
        {"Määrä", "Maara", false}, {"Määrä", "MÄÄRÄ", true}, {"Laji_ä", "laji_Ä", true}, {"", "", true},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(sameName(a, b), c.same) << c.a << " vs " << c.b;
        EXPECT_EQ(sameName(b, a), c.same) << c.b << " vs " << c.a;
    }
}

}  // namespace
}  // namespace zelvo::jet
