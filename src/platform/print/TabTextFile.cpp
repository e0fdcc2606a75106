/*
 * Writes text and table rows as Windows-1252 lines into a QSaveFile. Both kinds of input are first
 * reduced to a list of lines, which writeLines() encodes and ends with CR LF. open() has to
 * succeed before a write, and close() commits the file; without a file held, writing and closing
 * return false.
 */
#include "platform/print/TabTextFile.h"

#include "platform/print/TextFileSave.h"

#include <QRegularExpression>

namespace zelvo::print {

QString tabLine(QStringList cells)
{
    static const QRegularExpression separators(QStringLiteral("[\t\r\n]"));
    for (QString& cell : cells)
        cell.replace(separators, QStringLiteral(" "));
    return cells.join(u'\t');
}

QStringList tabSeparatedLines(const TableData& table)
{
    QStringList lines;
    for (QStringList cells : table.rows) {
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        lines << tabLine(std::move(cells));
    }
    return lines;
}

TabTextFile::TabTextFile() = default;

TabTextFile::~TabTextFile() = default;

bool TabTextFile::open(const QString& path)
{
    // A file still open from an earlier call is dropped here uncommitted, even if the new one then
    // fails to open.
    file_.reset();
    auto file = std::make_unique<QSaveFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly))
        return false;
    file_ = std::move(file);
    fileName_ = path;
    return true;
}

bool TabTextFile::writeText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Empty parts are kept: "a\n" gives the lines "a" and "".
    return writeLines(text.split(lineBreak));
}

bool TabTextFile::writeTable(const QString& tableString)
{
    return writeTable(parseTableString(tableString));
}

bool TabTextFile::writeTable(const TableData& table)
{
    return writeLines(tabSeparatedLines(table));
}

bool TabTextFile::writeLines(const QStringList& lines)
{
    if (!file_)
        return false;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toWindows1252(line) + "\r\n";
    return file_->write(bytes) == bytes.size();
}

bool TabTextFile::close()
{
    if (!file_)
        return false;
    // The file is let go whether or not the commit succeeds, so a failed close() cannot be
    // repeated.
    const bool done = file_->commit();
    file_.reset();
    return done;
}

}  // namespace zelvo::print
