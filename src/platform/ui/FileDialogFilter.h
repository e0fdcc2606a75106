#pragma once
// The program writes file-dialog filters as "description|pattern|description|pattern…" with masks
// separated by ";" inside a pattern. These helpers turn that into the dialog's filter list.

#include <QString>
#include <QStringList>

namespace zelvo::ui {

struct FileFilterEntry {
    QString description;
    QStringList masks;
};

QList<FileFilterEntry> parseFileDialogFilter(const QString& filter);
// One Qt name filter per entry: "description (mask1 mask2)".
QStringList qtNameFilters(const QList<FileFilterEntry>& entries);

}  // namespace zelvo::ui
