// The version steps as commands.

#include "database/paivitys.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(Versioaskeleet, KomennotVersiostaRiippuen)
{
    QString versio;
    const QString kaikki = VersioaskeleidenKomennot(QStringLiteral("1.00"), versio);
    EXPECT_EQ(versio, QStringLiteral("1.16"));
    const QStringList rivit = kaikki.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.size(), 38);
    EXPECT_EQ(rivit.first(), QStringLiteral("Kirjausohje_rtf/ 12/ 1/ 0"));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Aikaseuranta/-1/ 13/ 0")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Yksilöinti/ 4/ 13/ 0/AUTOINC/UNIQUE/PRIM")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Tilinro,Tilinro/-2/ 3/ 0")));

    const QStringList myöhäiset =
        VersioaskeleidenKomennot(QStringLiteral("1.12"), versio).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(myöhäiset, (QStringList{QStringLiteral("Tito/ 12/ 2/ 0"), QStringLiteral("Parametrit/ 12/ 2/ 0"),
                                       QStringLiteral("Tulostusrajaukset/ 12/ 0/ 0")}));
    EXPECT_TRUE(VersioaskeleidenKomennot(QStringLiteral("1.16"), versio).isEmpty());
    EXPECT_TRUE(versio.isEmpty());
}

}  // namespace
}  // namespace zelvo
