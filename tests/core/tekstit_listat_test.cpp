#include "core/tekstit_listat.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(ListanKohta, FindsItemsWithoutRegardToCaseOrDosLetters)
{
    EXPECT_EQ(ListanKohta(QStringLiteral("Tili,Tosite,Vienti"), QStringLiteral("VIENTI"), QStringLiteral(",")), 3);
    EXPECT_EQ(ListanKohta(QStringLiteral("Tili,Tosite"), QStringLiteral("Vienti"), QStringLiteral(",")), 0);
    EXPECT_EQ(ListanKohta(QStringLiteral("a, b"), QStringLiteral("b"), QStringLiteral(",")), 0);  // not trimmed
    EXPECT_EQ(ListanKohta(QStringLiteral("a,"), QString(), QStringLiteral(",")), 0);
    EXPECT_EQ(ListanKohta(QStringLiteral("a,,b"), QString(), QStringLiteral(",")), 2);
    QStringDecoder dekooderi("windows-1252");
    const QString dosTyö = dekooderi(QByteArray("Ty\x94"));
    EXPECT_EQ(ListanKohta(QStringLiteral("Tili;") + dosTyö, QStringLiteral("TYÖ"), QStringLiteral(";")), 2);
}

TEST(ListanAlkio, NthItem)
{
    EXPECT_EQ(ListanAlkio(QStringLiteral("a,b"), QStringLiteral(","), 2), QStringLiteral("b"));
    EXPECT_EQ(ListanAlkio(QStringLiteral("a,b"), QStringLiteral(","), 3), QString());
    EXPECT_EQ(ListanAlkio(QStringLiteral("a,b"), QStringLiteral(","), 0), QString());
}

TEST(ListaMuotoile, TrimsDropsEmptyAndPrefixes)
{
    EXPECT_EQ(ListaMuotoile(QStringLiteral(" a , ,b"), QStringLiteral(","), QStringLiteral("T.")),
              QStringLiteral("T.a,T.b"));
    EXPECT_EQ(ListaMuotoile(QStringLiteral("a AND b"), QStringLiteral(" and "), QString()), QStringLiteral("and a and b"));
    EXPECT_EQ(ListaMuotoile(QString(), QStringLiteral(","), QStringLiteral("T.")), QString());
}

TEST(ListaLajittele, UpperCaseByCharacterCodeStable)
{
    EXPECT_EQ(ListaLajittele(QStringLiteral("b\r\nA\r\na\r\nÄ\r\nÅ")), QStringLiteral("A\r\na\r\nb\r\nÄ\r\nÅ\r\n"));
    EXPECT_EQ(ListaLajittele(QStringLiteral("Ö\r\nå\r\n")), QStringLiteral("å\r\nÖ\r\n"));
    EXPECT_EQ(ListaLajittele(QString()), QString());
}

TEST(TaulukkoLajittele, SortsTheFirstElementsInPlace)
{
    QStringList taulukko = {"c", "B", "a", "Z"};
    TaulukkoLajittele(taulukko, 3);
    EXPECT_EQ(taulukko, (QStringList{"a", "B", "c", "Z"}));
    TaulukkoLajittele(taulukko, 4, -1);
    EXPECT_EQ(taulukko, (QStringList{"Z", "c", "B", "a"}));
    TaulukkoLajittele(taulukko, 10);  // more than there are
    EXPECT_EQ(taulukko, (QStringList{"a", "B", "c", "Z"}));
}

}  // namespace
}  // namespace zelvo
