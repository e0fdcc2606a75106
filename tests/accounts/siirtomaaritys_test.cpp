// The mapping file of the switch to the standard chart: its line format, its merge and its backup.

#include "ScriptedUiServices.h"
#include "accounts/siirtomaaritys.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Each test gets a folder of its own, so the mapping file does not exist until the test writes it.
class SiirtomääritysTest : public ::testing::Test {
protected:
    // A missing file and an empty one both give an empty array.
    QByteArray sisältö(const QString& nimi) const
    {
        QFile tiedosto(nimi);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    }
    // Replaces the whole file. It returns nothing because a fatal ASSERT needs a void function,
    // and its failure leaves this helper, not the calling test.
    void kirjoita(const QByteArray& tavut) const
    {
        QFile tiedosto(polku);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(tavut);
    }

    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
    // Built from kansio, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const QString polku = kansio.filePath(SiirtomääritysNimi);
};

TEST_F(SiirtomääritysTest, WritesSortedLinesWithBlanksAndReadsThemBack)
{
    ASSERT_TRUE(SiirtomääritysTallenna(polku, {{QStringLiteral("3000"), QStringLiteral("3001")},
                                               {QStringLiteral("1000"), QStringLiteral(" 01910 ")},
                                               {QStringLiteral("2000"), QString()},
                                               {QStringLiteral("2100"), QStringLiteral("0")}}));
    // Sorted by the first number. " 01910 " loses its blanks and leading zero, the pairs with an
    // empty target and with "0" are left out, and an empty line ends the file.
    EXPECT_EQ(sisältö(polku), QByteArray(" 1000, 1910\r\n 3000, 3001\r\n\r\n"));
    EXPECT_EQ(SiirtomääritysLue(polku), (QList<Siirtopari>{{QStringLiteral("1000"), QStringLiteral("1910")},
                                                           {QStringLiteral("3000"), QStringLiteral("3001")}}));
}

TEST_F(SiirtomääritysTest, AHandWrittenLineWithoutBlanksIsReadAndAMissingFileGivesNothing)
{
    EXPECT_TRUE(SiirtomääritysLue(polku).isEmpty());
    // Just the first line holds two numbers. The others lack the source, the target or the comma,
    // and are passed over without spoiling the rest.
    kirjoita("1000,1910\r\n,1920\r\n 2000,\r\nrubbish\r\n");
    EXPECT_EQ(SiirtomääritysLue(polku), (QList<Siirtopari>{{QStringLiteral("1000"), QStringLiteral("1910")}}));
}

TEST_F(SiirtomääritysTest, SavingMergesKeepsAClearedTargetsPairAndTheEarlierVersionAsBak)
{
    kirjoita(" 1000, 1910\r\n 1500, 1510\r\n\r\n");
    // One pair of each kind: a cleared target, which keeps the 1510 in the file, a changed one,
    // which replaces 1910, and a new one.
    const QList<Siirtopari> ruudukko{{QStringLiteral("1500"), QString()},
                                     {QStringLiteral("1000"), QStringLiteral("1920")},
                                     {QStringLiteral("10"), QStringLiteral("1930")}};
    ASSERT_TRUE(SiirtomääritysTallenna(polku, ruudukko));
    const QByteArray kerran = sisältö(polku);
    EXPECT_EQ(kerran, QByteArray(" 10, 1930\r\n 1000, 1920\r\n 1500, 1510\r\n\r\n"));
    EXPECT_EQ(sisältö(kansio.filePath(QStringLiteral("Perustilikartta_siirtomääritys.Bak"))),
              QByteArray(" 1000, 1910\r\n 1500, 1510\r\n\r\n"));
    // Saving the same grid again must change nothing: the merge with its own result gives the same
    // bytes.
    ASSERT_TRUE(SiirtomääritysTallenna(polku, ruudukko));
    EXPECT_EQ(sisältö(polku), kerran);
}

TEST_F(SiirtomääritysTest, ANumberHoldingLettersIsRefusedAndTheFileKept)
{
    kirjoita(" 1000, 1910\r\n\r\n");
    // One bad number refuses the whole save. The message quotes it, and the file keeps its earlier
    // bytes.
    EXPECT_FALSE(SiirtomääritysTallenna(polku, {{QStringLiteral("1000"), QStringLiteral("19A0")}}));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("19A0"))) << ui.lastText().toStdString();
    EXPECT_EQ(sisältö(polku), QByteArray(" 1000, 1910\r\n\r\n"));
}

}  // namespace
}  // namespace zelvo
