/*
 * Reserves a document's name by creating the file itself: QTemporaryFile fills in the X's, and
 * with auto-removal off the empty file stays.
 */
#include "platform/office/OfficeFiles.h"

#include <QDir>
#include <QTemporaryFile>

namespace zelvo::office {

QString newDocumentPath(const QString& folder, const QString& stem, const QString& suffix)
{
    QTemporaryFile file(QDir(folder).filePath(stem + QStringLiteral("-XXXXXX") + suffix));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

}  // namespace zelvo::office
