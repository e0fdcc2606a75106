// Paradox tables read through pxlib: field kinds, empty values, the DOS code page of the texts,
// exact decimals and memos, a file that is no table, damaged layouts and values out of range.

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
    // The texts are stored in DOS code page 850, so the ä and Ö below come back right only if the
    // reader decodes by the page given in the file.
    t.koodisivu = 850;
    t.sarakkeet = {{"Nimi", 'A', 12}, {"Numero", 'I'}, {"Saldo", '$'}, {"Pvm", 'D'}, {"Aktiivi", 'L'}};
    // The rows tell empty from zero and false: row 2 has an empty number, amount and date but a
    // real false, and row 3 has an empty logical value.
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
    // A stored false must come back as false and not as an empty value.
    EXPECT_EQ(tyhjä[4], QVariant(false));
    EXPECT_EQ(taulu->row(2), (QVariantList{QStringLiteral("Miinus"), -2, -3.25, QDate(1999, 12, 31), QVariant()}));
}

TEST(ParadoxTable, AFileThatIsNoTableIsRefusedWithItsName)
{
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("roska.db"));
    QFile roska(polku);
    ASSERT_TRUE(roska.open(QIODevice::WriteOnly));
    // As long as the 2048-byte header of a small table, but with the same byte throughout, so the
    // file is refused for its content and not for being short.
    roska.write(QByteArray(2048, '\x02'));
    roska.close();
    QString virhe;
    EXPECT_FALSE(ParadoxTable::read(polku, &virhe));
    EXPECT_TRUE(virhe.startsWith(QStringLiteral("Paradox-taulua '%1' ei voi lukea.").arg(polku))) << virhe.toStdString();
    // A missing file is refused the same way, with no table returned.
    EXPECT_FALSE(ParadoxTable::read(kansio.filePath(QStringLiteral("puuttuu.db")), &virhe));
}

// The bytes of a table file written by the fixture.
QByteArray tiedostonTavut(const QString& polku)
{
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A
    // file that fails to open gives an empty array.
    QFile f(polku);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The file is emptied before writing, so a variant shorter than the previous one leaves none of
// the old bytes at the end.
void kirjoitaTavut(const QString& polku, const QByteArray& tavut)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tavut);
}

TEST(ParadoxTable, ExactDecimalsAndMemosAreRead)
{
    QTemporaryDir kansio;
    test::ParadoxTiedosto t;
    // The memo field has 15 bytes, five more than the 10 of the pointer into the memo file. The
    // five letters of "lyhyt" fit in that space, but the texts of 312 and 5000 characters do not.
    t.sarakkeet = {{"Koodi", 'A', 4}, {"Hinta", 'B', 2}, {"Ohje", 'M', 15}};
    const QString pitkä = QStringLiteral("Pitkä ohje, ") + QString(300, u'x');
    const QString suuri = QString(5000, u'y');
    // The decimals are given as text, so the fixture gets their exact digits, and they are read
    // back as doubles: "-0.50" becomes -0.5.
    t.rivit = {{QStringLiteral("K1"), QStringLiteral("12.34"), pitkä},
               {QStringLiteral("K2"), QStringLiteral("-0.50"), QStringLiteral("lyhyt")},
               {QStringLiteral("K3"), QVariant(), suuri},
               {QStringLiteral("K4"), QStringLiteral("7.00"), QVariant()}};
    const QString polku = kansio.filePath(QStringLiteral("HINNAT.DB"));
    ASSERT_TRUE(t.kirjoita(polku));
    // The memos go into a file of their own beside the table, with the same base name and the
    // ending mb.
    ASSERT_TRUE(QFile::exists(kansio.filePath(QStringLiteral("HINNAT.mb"))));

    QString virhe;
    const std::optional<ParadoxTable> taulu = ParadoxTable::read(polku, &virhe);
    ASSERT_TRUE(taulu) << virhe.toStdString();
    EXPECT_EQ(taulu->fields()[1].type, ParadoxType::Bcd);
    EXPECT_EQ(taulu->fields()[2].type, ParadoxType::Memo);
    ASSERT_EQ(taulu->rowCount(), 4);
    EXPECT_EQ(taulu->row(0), (QVariantList{QStringLiteral("K1"), 12.34, pitkä}));
    EXPECT_EQ(taulu->row(1), (QVariantList{QStringLiteral("K2"), -0.5, QStringLiteral("lyhyt")}));
    EXPECT_TRUE(taulu->row(2)[1].isNull());
    EXPECT_EQ(taulu->row(2)[2], QVariant(suuri));
    EXPECT_EQ(taulu->row(3)[1], QVariant(7.0));
    EXPECT_TRUE(taulu->row(3)[2].isNull());

    // Without its memo file the memo cannot be read, and the table is refused.
    ASSERT_TRUE(QFile::remove(kansio.filePath(QStringLiteral("HINNAT.mb"))));
    EXPECT_FALSE(ParadoxTable::read(polku, &virhe));
    // The message counts rows from 1, so rivin 1 is the row that the code reaches as row(0). The
    // whole table is refused, including the rows without a memo.
    EXPECT_EQ(virhe, QStringLiteral("Paradox-taulun '%1' rivin 1 kentän Ohje arvo ei kelpaa. "
                                    "Muistiotiedostoa ei ole tai sitä ei voi lukea.").arg(polku));
}

TEST(ParadoxTable, AGraphicFieldOfOnlyItsPointerIsRead)
{
    // A picture field of 10 bytes keeps nothing in the record but the pointer into the memo file.
    QTemporaryDir kansio;
    test::ParadoxTiedosto t;
    t.sarakkeet = {{"Nimi", 'A', 6}, {"Kuva", 'G', 10}};
    // A picture of 202 bytes with values that are not text, which must come back byte for byte,
    // without any code page conversion.
    const QByteArray kuva = QByteArray("BM") + QByteArray(200, '\x7f');
    t.rivit = {{QStringLiteral("Logo"), kuva}, {QStringLiteral("Tyhjä"), QVariant()}};
    const QString polku = kansio.filePath(QStringLiteral("KUVAT.DB"));
    ASSERT_TRUE(t.kirjoita(polku));

    QString virhe;
    const std::optional<ParadoxTable> taulu = ParadoxTable::read(polku, &virhe);
    ASSERT_TRUE(taulu) << virhe.toStdString();
    EXPECT_EQ(taulu->fields()[1].type, ParadoxType::Graphic);
    EXPECT_EQ(taulu->fields()[1].length, 10);
    ASSERT_EQ(taulu->rowCount(), 2);
    EXPECT_EQ(taulu->row(0), (QVariantList{QStringLiteral("Logo"), kuva}));
    EXPECT_TRUE(taulu->row(1)[1].isNull());
}

TEST(ParadoxTable, ADamagedLayoutIsRefusedBeforeTheLibraryReadsIt)
{
    QTemporaryDir kansio;
    test::ParadoxTiedosto t;
    t.sarakkeet = {{"Nimi", 'A', 12}, {"Numero", 'I'}};
    t.rivit = {{QStringLiteral("Eka"), 1}, {QStringLiteral("Toka"), 2}};
    const QString polku = kansio.filePath(QStringLiteral("T.DB"));
    ASSERT_TRUE(t.kirjoita(polku));
    const QByteArray ehjä = tiedostonTavut(polku);
    // The header's size is in bytes 2 and 3, low byte first: 00 08 gives 0x0800, or 2048. The
    // first data block starts right after the header, so this is also its offset.
    const int otsikko = quint8(ehjä[2]) | quint8(ehjä[3]) << 8;
    ASSERT_EQ(otsikko, 2048);
    // Field kinds and sizes are at 0x78, two bytes a field.
    const auto muutettu = [&](int kohta, const QByteArray& tavut) { return QByteArray(ehjä).replace(kohta, tavut.size(), tavut); };
    // Each case damages its own copy of the sound file, so the damages do not add up. Numbers in
    // the header are stored low byte first: 90 01 at 0x02 makes the header 400 bytes long, and 09
    // 00 00 00 at 0x06 claims nine records. A block starts with the number of the next one, so 01
    // 00 in block 1 points back to itself. Byte strings containing zeros are given with their
    // length, since QByteArray would otherwise stop at the first zero.
    const struct {
        const char* mitä;
        QByteArray tavut;
        const char* syy;
    } tapaukset[] = {
        {"a text longer than the record", muutettu(0x79, "\xC8"), "Kenttien koot eivät täsmää tietueen kokoon."},
        {"a whole number of 9 bytes", muutettu(0x7A, QByteArray("\x04\x09", 2)), "Kentän 2 laji (4) tai koko (9) ei kelpaa."},
        {"an unknown kind", muutettu(0x7A, QByteArray("\x30\x04", 2)), "Kentän 2 laji (48) tai koko (4) ei kelpaa."},
        {"a memo of only its pointer", muutettu(0x7A, QByteArray("\x0C\x0A", 2)), "Kentän 2 laji (12) tai koko (10) ei kelpaa."},
        {"a block that leads to itself", muutettu(otsikko, QByteArray("\x01\x00", 2)), "Tiedoston lohkoketju on rikki."},
        // The library walks the blocks whatever number of records the header gives.
        {"no records, and a block that leads to itself",
         muutettu(0x06, QByteArray(4, '\0')).replace(otsikko, 2, QByteArray("\x01\x00", 2)), "Tiedoston lohkoketju on rikki."},
        // The library follows such a chain for ever.
        {"no records and no blocks, and a first block", muutettu(0x06, QByteArray(4, '\0')).replace(0x0C, 4, QByteArray("\x00\x00\x01\x00", 4)).left(otsikko),
         "Tiedoston lohkoketju on rikki."},
        {"more records than the blocks hold", muutettu(0x06, QByteArray("\x09\x00\x00\x00", 4)),
         "Tiedoston lohkoissa on 2 tietuetta, otsikossa 9."},
        {"cut after its header", ehjä.left(otsikko + 100), "Tiedosto on katkennut: siinä ei ole kaikkia lohkojaan."},
        {"cut inside its header", ehjä.left(279), "Tiedoston otsikon koot eivät täsmää."},
        {"an encrypted table", muutettu(0x5C, QByteArray("\x01\x02\x03\x04", 4)), "Taulu on salattu."},
        {"a header too short for its names", muutettu(0x02, QByteArray("\x90\x01", 2)), "Kenttien nimet eivät mahdu otsikkoon."},
    };
    // The full message is compared, so a case passes only when the intended check refuses the file
    // and not some other one on the way.
    for (const auto& tapaus : tapaukset) {
        kirjoitaTavut(polku, tapaus.tavut);
        QString virhe;
        EXPECT_FALSE(ParadoxTable::read(polku, &virhe)) << tapaus.mitä;
        // Giving both arguments in one call fills the markers in a single pass, so a percent sign
        // in the path cannot be taken for a marker.
        EXPECT_EQ(virhe, QStringLiteral("Paradox-taulua '%1' ei voi lukea. %2").arg(polku, QString::fromUtf8(tapaus.syy)))
            << tapaus.mitä;
    }
}

TEST(ParadoxTable, AValueOutsideItsKindsRangeRefusesTheTable)
{
    QTemporaryDir kansio;
    test::ParadoxTiedosto t;
    t.sarakkeet = {{"Pvm", 'D'}, {"Luku", 'N'}};
    t.rivit = {{QDate(2011, 3, 15), 1.5}};
    const QString polku = kansio.filePath(QStringLiteral("P.DB"));
    ASSERT_TRUE(t.kirjoita(polku));
    const QByteArray ehjä = tiedostonTavut(polku);
    // The first record follows the 2048-byte header and the six bytes at the start of the block.
    // The date takes its first 4 bytes and the number the next 8, hence the tietue + 4 below.
    const int tietue = 2048 + 6;
    // Values in a record are stored high byte first with the sign bit turned over for positive
    // ones: 80 3D 09 00 is 0x3D0900, or 4 000 000. Changing only the kind byte is enough to make
    // the number a time stamp or the date a time of day, because the sizes stay the same. A day
    // has 86 400 000 milliseconds, so 100 000 000 is past its end.
    const struct {
        QByteArray tavut;
        // The field that the error message has to name. It differs between the cases, so a reader
        // that always blamed the first field would fail.
        const char* kenttä;
    } tapaukset[] = {
        // Day 4 000 000 is past 31.12.9999; day 0 (with the sign bit set, so not empty) before 1.1.0001.
        {QByteArray(ehjä).replace(tietue, 4, QByteArray("\x80\x3D\x09\x00", 4)), "Pvm"},
        {QByteArray(ehjä).replace(tietue, 4, QByteArray("\x80\x00\x00\x00", 4)), "Pvm"},
        // A number with all exponent bits set: infinity.
        {QByteArray(ehjä).replace(tietue + 4, 8, QByteArray("\xFF\xF0\x00\x00\x00\x00\x00\x00", 8)), "Luku"},
        // The number field marked a time stamp (0x15) of 1e300 milliseconds, the date field a time
        // of day (0x14) of 100 000 000 milliseconds.
        {QByteArray(ehjä).replace(0x7A, 1, "\x15").replace(tietue + 4, 8, QByteArray("\xFE\x37\xE4\x3C\x88\x00\x75\x9C", 8)), "Luku"},
        {QByteArray(ehjä).replace(0x78, 1, "\x14").replace(tietue, 4, QByteArray("\x85\xF5\xE1\x00", 4)), "Pvm"},
    };
    // The layout stays valid in these files, so the refusal has to come from reading the values,
    // and the message gives the row and the field instead of a fault in the file.
    for (const auto& tapaus : tapaukset) {
        kirjoitaTavut(polku, tapaus.tavut);
        QString virhe;
        EXPECT_FALSE(ParadoxTable::read(polku, &virhe)) << tapaus.kenttä;
        EXPECT_EQ(virhe, QStringLiteral("Paradox-taulun '%1' rivin 1 kentän %2 arvo ei kelpaa.").arg(polku, QLatin1String(tapaus.kenttä)));
    }
}

}  // namespace
}  // namespace zelvo::paradox
