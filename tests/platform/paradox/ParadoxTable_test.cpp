// Paradox tables read through pxlib: field kinds, empty values, the DOS code page of the texts, and
// a file that is no table.

#include "platform/paradox/ParadoxTable.h"

#include "ParadoxTiedosto.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo::paradox {
namespace {

TEST(ParadoxTable, ReadsFieldsAndRowsWithTheirCodePage)
{
    QTemporaryDir kansio;
    test::ParadoxTiedosto t;
    t.koodisivu = 850;
    t.sarakkeet = {{"Nimi", 'A', 12}, {"Numero", 'I'}, {"Saldo", '$'}, {"Pvm", 'D'}, {"Aktiivi", 'L'}};
    t.rivit = {{QStringLiteral("Mäkinen Öljy"), 7, 12.5, QDate(2011, 3, 15), true},
               {QStringLiteral("Tyhjä"), QVariant(), QVariant(), QVariant(), false},
               {QStringLiteral("Miinus"), -2, -3.25, QDate(1999, 12, 31), QVariant()}};
    const QString polku = kansio.filePath(QStringLiteral("ASIAKAS.DB"));
    ASSERT_TRUE(t.kirjoita(polku));

    QString virhe;
    const std::optional<ParadoxTable> taulu = ParadoxTable::read(polku, &virhe);
    ASSERT_TRUE(taulu) << virhe.toStdString();
    ASSERT_EQ(taulu->fields().size(), 5);
    EXPECT_EQ(taulu->fields()[0].name, QStringLiteral("Nimi"));
    EXPECT_EQ(taulu->fields()[0].type, ParadoxType::Alpha);
    EXPECT_EQ(taulu->fields()[0].length, 12);
    EXPECT_EQ(taulu->fields()[2].type, ParadoxType::Money);
    ASSERT_EQ(taulu->rowCount(), 3);
    EXPECT_EQ(taulu->row(0), (QVariantList{QStringLiteral("Mäkinen Öljy"), 7, 12.5, QDate(2011, 3, 15), true}));
    const QVariantList& tyhjä = taulu->row(1);
    EXPECT_EQ(tyhjä[0].toString(), QStringLiteral("Tyhjä"));
    EXPECT_TRUE(tyhjä[1].isNull());
    EXPECT_TRUE(tyhjä[2].isNull());
    EXPECT_TRUE(tyhjä[3].isNull());
    EXPECT_EQ(tyhjä[4], QVariant(false));
    EXPECT_EQ(taulu->row(2), (QVariantList{QStringLiteral("Miinus"), -2, -3.25, QDate(1999, 12, 31), QVariant()}));
}

TEST(ParadoxTable, AFileThatIsNoTableIsRefusedWithItsName)
{
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("roska.db"));
    QFile roska(polku);
    ASSERT_TRUE(roska.open(QIODevice::WriteOnly));
    roska.write(QByteArray(2048, '\x02'));
    roska.close();
    QString virhe;
    EXPECT_FALSE(ParadoxTable::read(polku, &virhe));
    EXPECT_TRUE(virhe.startsWith(QStringLiteral("Paradox-taulua '%1' ei voi lukea.").arg(polku))) << virhe.toStdString();
    EXPECT_FALSE(ParadoxTable::read(kansio.filePath(QStringLiteral("puuttuu.db")), &virhe));
}

}  // namespace
}  // namespace zelvo::paradox
