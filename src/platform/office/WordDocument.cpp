#include "platform/office/WordDocument.h"

#include "platform/rtf/RtfWriter.h"

#include <QSaveFile>

namespace zelvo::office {

QString wordRtf(const QTextDocument& document, const PageSetup& page)
{
    QString rtf = rtf::toRtf(document);
    QString setup = QStringLiteral("\\paperw%1\\paperh%2\\margl%3").arg(page.paperWidth).arg(page.paperHeight).arg(page.leftMargin);
    if (page.landscape)
        setup += QStringLiteral("\\landscape");
    // The document format stands after the font and colour tables, before the first paragraph.
    const QString body = QStringLiteral("\\viewkind4");
    const qsizetype at = rtf.indexOf(body);
    rtf.insert(at < 0 ? rtf.indexOf(QLatin1Char('\n')) + 1 : at, setup);
    return rtf;
}

bool writeWordDocument(const QTextDocument& document, const PageSetup& page, const QString& path)
{
    QSaveFile file(path);
    const QByteArray bytes = wordRtf(document, page).toLatin1();  // the writer's RTF is 7-bit
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace zelvo::office
