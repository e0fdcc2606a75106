/*
 * Replaces characters through paired tables, where a character at one index becomes the one at the
 * same index of the other table. The tables are shared by the whole program, and both DOS and
 * 7-bit conversion fill them on first use.
 */
#include "core/tekstit_merkit.h"

#include <QStringDecoder>

namespace zelvo {

namespace {

// The DOS codes as Windows-1252 decoding presents them.
QString windows1252Merkit(const char* tavut)
{
    QStringDecoder dekooderi("windows-1252");
    return dekooderi(QByteArray(tavut));
}

}  // namespace

void MerkkitaulutAlusta()
{
    if (!AnsiMerkit.isEmpty())
        return;
    AnsiMerkit = QString::fromLatin1("\xD6\xC4\xC5\xF6\xE4\xE5\xA7");
    DosMerkit = windows1252Merkit("\x99\x8E\x8F\x94\x84\x86\x15");
    Bit7Merkit = QStringLiteral("\\[]|{}\x15");
}

QString MerkitVaihda(const QString& teksti, const QString& mistä, const QString& mihin)
{
    QString tulos = teksti;
    const qsizetype n = qMin(mistä.size(), mihin.size());
    // Each pass covers the whole text, so a replacement that also stood later in the source table
    // would be replaced again. The letters of AnsiMerkit occur in neither source table.
    for (qsizetype i = 0; i < n; ++i)
        tulos.replace(mistä[i], mihin[i]);
    return tulos;
}

QString MerkitDosAnsiksi(const QString& teksti)
{
    MerkkitaulutAlusta();
    return MerkitVaihda(teksti, DosMerkit, AnsiMerkit);
}

QString Merkit7bitAnsiksi(const QString& teksti)
{
    MerkkitaulutAlusta();
    return MerkitVaihda(teksti, Bit7Merkit, AnsiMerkit);
}

}  // namespace zelvo
