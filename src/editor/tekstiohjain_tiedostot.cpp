// The text control's files by format code: 1 text, 3 its own format (RTF), 4 HTML, 5 RTF and
// 9 Word, which is written as RTF under its own name and read as RTF when it is RTF; a binary
// Word file is converted by LibreOffice when it is installed, and not read otherwise. A Word
// name that holds plain text is read as text.

#include "editor/tekstiohjain.h"

#include "editor/htmlasiakirja.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace zelvo {

namespace {

constexpr int MuotoTeksti = 1, MuotoOma = 3, MuotoHtml = 4, MuotoRtf = 5, MuotoWord = 9;

std::optional<QByteArray> tavutLue(const QString& polku, qint64 kohta)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly) || !tiedosto.seek(kohta))
        return std::nullopt;
    return tiedosto.readAll();
}

// Text files: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString tekstiksi(const QByteArray& tavut)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString teksti = utf8(tavut);
    return utf8.hasError() ? rtf::fromWindows1252(tavut) : teksti;
}

// Plain text in Windows-1252, as other programs read text files, or in UTF-8 (which the reader
// above knows) when the code page lacks a character of it. A picture is no text: its place shows
// as "?".
QByteArray tekstitavuiksi(QString teksti)
{
    teksti.replace(QChar::ObjectReplacementCharacter, u'?');
    for (const QChar merkki : teksti) {
        if (!merkki.isNull() && rtf::windows1252Byte(merkki) == 0)
            return teksti.toUtf8();
    }
    return rtf::toWindows1252(teksti);
}

// A Word file that is not RTF, as RTF from LibreOffice; nothing when it is not installed or fails.
std::optional<QString> wordRtfiksi(const QString& polku)
{
    for (const QString& ohjelma : {QStringLiteral("/usr/bin/soffice"), QStringLiteral("/usr/bin/libreoffice")}) {
        if (!QFileInfo(ohjelma).isExecutable())
            continue;
        QTemporaryDir kansio;
        if (!kansio.isValid())
            return std::nullopt;
        QProcess muunnos;
        muunnos.start(ohjelma, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("rtf"),
                                QStringLiteral("--outdir"), kansio.path(), QFileInfo(polku).absoluteFilePath()});
        if (!muunnos.waitForFinished(60000) || muunnos.exitCode() != 0)
            return std::nullopt;
        const auto tavut = tavutLue(QDir(kansio.path()).filePath(QFileInfo(polku).completeBaseName() + ".rtf"), 0);
        if (!tavut)
            return std::nullopt;
        return rtf::decodeRtfBytes(*tavut);
    }
    return std::nullopt;
}

// Whether the bytes are a document of the format, so that what the control shows of them is the
// file and saving it writes the file back: the own format's body, and an RTF or Word file that
// begins as RTF, are whole RTF documents; a text, HTML or other RTF file holds no NUL byte (a
// picture or another binary file does). A binary Word file is looked at when it is read.
bool luettavissa(const QByteArray& tavut, const QString& teksti, int muoto)
{
    if (muoto == MuotoOma || ((muoto == MuotoRtf || muoto == MuotoWord) && rtf::isRtf(teksti)))
        return rtf::isWholeRtf(teksti);
    return muoto == MuotoWord || !tavut.contains('\0');
}

bool kirjoita(const QString& polku, qint64 kohta, const QByteArray& tavut)
{
    // A body after a header goes after the bytes already there; the file ends with the body.
    if (kohta > 0) {
        QFile tiedosto(polku);
        if (!tiedosto.open(QIODevice::ReadWrite) || tiedosto.size() < kohta || !tiedosto.resize(kohta) ||
            !tiedosto.seek(kohta))
            return false;
        return tiedosto.write(tavut) == tavut.size() && tiedosto.flush();
    }
    // The new file replaces the earlier one only when all of it was written: a write that the
    // disk cuts short is no error of the file, only a shorter count.
    QSaveFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly))
        return false;
    return tiedosto.write(tavut) == tavut.size() && tiedosto.commit();
}

}  // namespace

bool TekstiOhjain::Load(const QString& polku, qint64 kohta, int muoto)
{
    const auto tavut = tavutLue(polku, kohta);
    if (!tavut)
        return false;
    QString teksti = muoto == MuotoTeksti ? tekstiksi(*tavut) : rtf::decodeRtfBytes(*tavut);
    if (!luettavissa(*tavut, teksti, muoto))
        return false;
    LoadSaveAttribute = {};
    if (!ViewImagePath.isEmpty())
        document()->setBaseUrl(QUrl::fromLocalFile(ViewImagePath));
    if (muoto == MuotoWord && !rtf::isRtf(teksti))
        teksti = wordRtfiksi(polku).value_or(QString());
    if (muoto == MuotoWord && teksti.isEmpty()) {
        // The bytes of a binary Word file are no text to show.
        if (tavut->contains('\0'))
            return false;
        setPlainText(tekstiksi(*tavut));
    } else if (muoto == MuotoHtml) {
        LoadSaveAttribute = HtmlAsiakirjastaLue(tekstiksi(*tavut), *document());
    } else if (muoto == MuotoTeksti) {
        setPlainText(teksti);
    } else {
        rtf::readRtf(teksti, *document(), LoadSaveAttribute);
    }
    if (muoto == MuotoOma)
        LoadSaveAttribute = {};
    undoHistoriaTyhjennä();
    return true;
}

QByteArray TekstiOhjain::tallennettavat(int muoto) const
{
    switch (muoto) {
    case MuotoTeksti: return tekstitavuiksi(toPlainText());
    case MuotoHtml: return HtmlAsiakirjaksi(*document(), LoadSaveAttribute).toUtf8();
    case MuotoRtf:
    case MuotoWord: return rtf::toRtf(*document(), LoadSaveAttribute).toLatin1();
    default: return rtf::toRtf(*document()).toLatin1();
    }
}

bool TekstiOhjain::Save(const QString& polku, qint64 kohta, int muoto)
{
    return kirjoita(polku, kohta, tallennettavat(muoto));
}

bool TekstiOhjain::RTFImport(const QString& polku)
{
    const auto tavut = tavutLue(polku, 0);
    if (!tavut)
        return false;
    const QString teksti = rtf::decodeRtfBytes(*tavut);
    if (!luettavissa(*tavut, teksti, MuotoRtf))
        return false;
    QTextCursor kohta = textCursor();
    rtf::insertRtf(kohta, teksti);
    return true;
}

bool TekstiOhjain::TextImport(const QString& polku)
{
    const auto tavut = tavutLue(polku, 0);
    if (!tavut)
        return false;
    const QString teksti = tekstiksi(*tavut);
    if (!luettavissa(*tavut, teksti, MuotoTeksti))
        return false;
    textCursor().insertText(teksti);
    return true;
}

}  // namespace zelvo
