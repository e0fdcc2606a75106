#include "platform/print/TableData.h"

namespace zelvo::print {

namespace {

TableColumn parseDescriptor(const QString& descriptor)
{
    TableColumn column;
    const QString text = descriptor.trimmed();
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() || c == u'-' || c == u'.')
            break;
        if (c == u'<')
            column.alignment = CellAlignment::Left;
        else if (c == u'>')
            column.alignment = CellAlignment::Right;
        else if (c == u'^')
            column.alignment = CellAlignment::Centre;
        else if (!c.isSpace())
            column.marks += c;
    }
    // The width is the number at the start of the rest, as far as it reads.
    qsizetype end = i;
    if (end < text.size() && text.at(end) == u'-')
        ++end;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u'.'))
        ++end;
    column.width = text.mid(i, end - i).toDouble();
    return column;
}

// The columns of `format`. Reports print a table a row at a time, each row's string with the same
// format part: the format read last is kept, reading the widths being the dear part.
std::vector<TableColumn> parsedFormat(QStringView format)
{
    thread_local QString lastFormat;
    thread_local std::vector<TableColumn> lastColumns;
    if (format != lastFormat) {
        lastFormat = format.toString();
        lastColumns = parseTableFormat(lastFormat);
    }
    return lastColumns;
}

}  // namespace

std::vector<TableColumn> parseTableFormat(const QString& format)
{
    std::vector<TableColumn> columns;
    if (format.trimmed().isEmpty())
        return columns;
    for (const QString& descriptor : format.split(u'|'))
        columns.push_back(parseDescriptor(descriptor));
    return columns;
}

TableData parseTableString(const QString& tableString)
{
    TableData table;
    const qsizetype formatEnd = tableString.indexOf(u';');
    table.columns = parsedFormat(formatEnd < 0 ? QStringView(tableString) : QStringView(tableString).left(formatEnd));
    if (formatEnd < 0)
        return table;
    QStringList rows = tableString.mid(formatEnd + 1).split(u';');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    table.rows.reserve(size_t(rows.size()));
    for (const QString& row : rows)
        table.rows.push_back(row.split(u'|'));
    return table;
}

}  // namespace zelvo::print
