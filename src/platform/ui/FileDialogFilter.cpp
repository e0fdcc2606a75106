/*
 * Splits a filter text into descriptions with their masks and formats these as Qt name filters.
 */
#include "platform/ui/FileDialogFilter.h"

namespace zelvo::ui {

QList<FileFilterEntry> parseFileDialogFilter(const QString& filter)
{
    QList<FileFilterEntry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A last part without a partner is dropped: "Text|*.txt|All" gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry;
        entry.description = parts[i].trimmed();
        for (const QString& mask : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            entry.masks.append(mask.trimmed());
        entries.append(entry);
    }
    return entries;
}

QStringList qtNameFilters(const QList<FileFilterEntry>& entries)
{
    QStringList filters;
    // Both texts go in with one arg call, so a "%2" inside a description stays as it is.
    for (const FileFilterEntry& entry : entries)
        filters.append(QStringLiteral("%1 (%2)").arg(entry.description, entry.masks.join(QLatin1Char(' '))));
    return filters;
}

}  // namespace zelvo::ui
