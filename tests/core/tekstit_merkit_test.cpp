#include "core/tekstit_merkit.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

QString windows1252(const QByteArray& tavut)
{
    QStringDecoder dekooderi("windows-1252");
    return dekooderi(tavut);
}

TEST(MerkitDosAnsiksi, ConvertsDosLettersReadFromAWindows1252File)
{
    // "Päätös Åström §5" written by a DOS program (code page 437).
    const QByteArray tavut("P\x84\x84t\x94s \x8F" "str\x94m \x15" "5 \x99\x8E\x86");
    EXPECT_EQ(MerkitDosAnsiksi(windows1252(tavut)), QStringLiteral("Päätös Åström §5 ÖÄå"));
}

TEST(MerkitDosAnsiksi, LeavesWindowsLettersAlone)
{
    const QString teksti = QStringLiteral("Öljy ja Ässä å §");
    EXPECT_EQ(MerkitDosAnsiksi(teksti), teksti);
}

TEST(Merkit7bitAnsiksi, ConvertsBankFileLetters)
{
    EXPECT_EQ(Merkit7bitAnsiksi(QStringLiteral("P{{t|s")), QStringLiteral("Päätös"));
    EXPECT_EQ(Merkit7bitAnsiksi(windows1252("\\[]|{}\x15")), QStringLiteral("ÖÄÅöäå§"));
}

TEST(MerkitVaihda, MapsPositionByPosition)
{
    MerkkitaulutAlusta();
    EXPECT_EQ(MerkitVaihda(QStringLiteral("ÖÄÅöäå§x"), AnsiMerkit, Bit7Merkit), QStringLiteral("\\[]|{}\x15x"));
    EXPECT_EQ(AnsiMerkit.size(), 7);
    EXPECT_EQ(DosMerkit.size(), 7);
}

}  // namespace
}  // namespace zelvo
