/*
 * Checks the listing of a text's character codes and the print hooks, which return 0 or leave the
 * code and text passed to them unchanged.
 */
#include "session/moottorikoukut.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(Moottorikoukut, CharacterCodesTenToALine)
{
    // The text has 25 characters, so the rows start at 1, 11 and 21, and the end position 100 goes
    // past it. The carriage return is shown by its code alone.
    const QString teksti = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU\rXYZ");
    const QStringList rivit = MerkkikooditTekstinä(teksti, 1, 100).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rivit.size(), 5);
    EXPECT_EQ(rivit[0], QStringLiteral("Käsiteltävä tieto:"));
    EXPECT_EQ(rivit[1], QStringLiteral("Sarake (ja merkit)"));
    EXPECT_TRUE(rivit[2].startsWith(QStringLiteral("1        A 65,     B 66,")));
    EXPECT_TRUE(rivit[3].startsWith(QStringLiteral("11       K 75,")));
    EXPECT_TRUE(rivit[4].startsWith(QStringLiteral("21       U 85,     (13),     X 88,")));
    EXPECT_TRUE(rivit[4].endsWith(QStringLiteral("Z 90,")));
    EXPECT_EQ(rivit[4].count(u','), 5);
}

TEST(Moottorikoukut, ListEngineHooksKeepTheDefaults)
{
    EXPECT_EQ(TulostusKoukkuEi(12345), 0);
    int16_t koodi = 201;
    QString teksti = QStringLiteral("arvo");
    TulostusKoukkuVirhe(nullptr, koodi, teksti);
    EXPECT_EQ(koodi, 201);
    EXPECT_EQ(teksti, QStringLiteral("arvo"));
}

}  // namespace
}  // namespace zelvo
