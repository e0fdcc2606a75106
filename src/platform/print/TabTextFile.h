#pragma once
// The tab-separated text file a print job writes instead of pages: Windows-1252 text, each line
// ended by CR LF, table rows as lines of cells separated by TAB. The file is written under a
// temporary name and takes its own name when it is closed, so an earlier file of that name stays
// whole until then.

#include "platform/print/TableData.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace zelvo::print {

// One line of cells joined by TAB, every cell kept; TAB, CR and LF inside a cell become blanks.
QString tabLine(QStringList cells);
// The lines of a table's rows: cells joined by TAB, the empty cells at the end of a row left out.
// TAB, CR and LF inside a cell become blanks, so a cell cannot split its row or line.
QStringList tabSeparatedLines(const TableData& table);

class TabTextFile {
public:
    TabTextFile();
    ~TabTextFile();  // a file not closed is discarded

    // Starts the file `path`, replacing it when it is closed. False when it cannot be written.
    bool open(const QString& path);
    bool isOpen() const { return file_ != nullptr; }
    QString fileName() const { return fileName_; }

    // Writes text; each CR LF, CR or LF in it starts a new line.
    bool writeText(const QString& text);
    // Writes the rows of a table string (its format part dropped), or of a table.
    bool writeTable(const QString& tableString);
    bool writeTable(const TableData& table);

    // Finishes the file under its name. False when it could not be written.
    bool close();

private:
    bool writeLines(const QStringList& lines);

    std::unique_ptr<QSaveFile> file_;
    QString fileName_;
};

}  // namespace zelvo::print
