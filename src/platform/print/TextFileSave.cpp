/*
 * Saves bytes through a QSaveFile, whose commit puts the new file in place of the old, and encodes
 * text one byte per QChar.
 */
#include "platform/print/TextFileSave.h"

#include "platform/rtf/Windows1252.h"

#include <QSaveFile>

namespace zelvo::print {

bool saveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const unsigned char b = rtf::windows1252Byte(c);
        // Byte 0 stands for "no such character" unless the character itself is U+0000, which is
        // kept.
        bytes.append(b != 0 || c.unicode() == 0 ? char(b) : '?');
    }
    return bytes;
}

}  // namespace zelvo::print
