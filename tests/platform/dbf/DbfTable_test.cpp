// dBASE III and FoxPro 2.x tables read with their memo files: field types, deleted records, code
// pages and files that are no tables.

#include "platform/dbf/DbfTable.h"

#include "DbfTiedosto.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo::dbf {
namespace {

// Writes a small customer table to a temporary directory with the DbfTiedosto helper, reads it
// back with DbfTable::read and compares field descriptions and values. asiakkaat builds the table
// in memory and its flag picks the format, so both formats must give the same result from the same
// rows. The second test hands read a file with other content and then a path with no file, and
// expects no table from either.
test::DbfTiedosto asiakkaat(bool foxpro)
{
    test::DbfTiedosto t;
    t.foxpro = foxpro;
    t.koodisivu = 0x02;  // DOS 850: 0x84 is ä
    t.sarakkeet = {{"NIMI", 'C', 12}, {"SALDO", 'N', 8, 2}, {"PVM", 'D', 8}, {"AKTIIVI", 'L', 1}, {"MUISTIO", 'M', 10}};
    // The escape \x84 ends at the k because a hex escape takes in every hex digit after it; a
    // letter from a to f there would change the byte.
    t.rivit = {{"M\x84kinen", "12.50", "20110315", "T", "Pitk\x84 muistio\r\nkahdella rivill\x84"},
               {"Poistettu", "1", "", "F", "x"},
               {"Tyhj\x84", "", "", "?", ""}};
    // Runs parallel to rivit: the second flag belongs to Poistettu.
    t.poistetut = {false, true, false};
    return t;
}

TEST(DbfTable, ReadsFieldsRowsAndMemosOfBothFormats)
{
    for (bool foxpro : {false, true}) {
        SCOPED_TRACE(foxpro ? "FoxPro" : "dBASE III");
        QTemporaryDir kansio;
        asiakkaat(foxpro).kirjoita(kansio.filePath(QStringLiteral("ASIAKAS")));
        QString virhe;
        const std::optional<DbfTable> taulu = DbfTable::read(kansio.filePath(QStringLiteral("ASIAKAS.dbf")), &virhe);
        ASSERT_TRUE(taulu) << virhe.toStdString();
        ASSERT_EQ(taulu->fields().size(), 5);
        EXPECT_EQ(taulu->fields()[1].name, QStringLiteral("SALDO"));
        EXPECT_EQ(taulu->fields()[1].decimals, 2);
        EXPECT_EQ(taulu->fields()[4].type, 'M');
        ASSERT_EQ(taulu->rowCount(), 2);  // the deleted record is left out
        EXPECT_EQ(taulu->row(0), (QVariantList{QStringLiteral("Mäkinen"), 12.5, QDate(2011, 3, 15), true,
                                               QStringLiteral("Pitkä muistio\r\nkahdella rivillä")}));
        // An empty number, an empty date and a logical of ? read as null values, while an empty
        // memo reads as an empty string.
        EXPECT_EQ(taulu->row(1), (QVariantList{QStringLiteral("Tyhjä"), QVariant(), QVariant(), QVariant(), QString()}));
    }
}

TEST(DbfTable, RefusesWhatIsNoTable)
{
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("x.dbf"));
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("SQLite format 3\0 and more text to pass the header size", 56));
    f.close();
    QString virhe;
    EXPECT_FALSE(DbfTable::read(polku, &virhe));
    EXPECT_TRUE(virhe.contains(QStringLiteral("ei ole dBASE- tai FoxPro-taulu")));
    EXPECT_FALSE(DbfTable::read(kansio.filePath(QStringLiteral("puuttuu.dbf")), &virhe));
}

}  // namespace
}  // namespace zelvo::dbf
