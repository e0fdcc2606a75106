#pragma once
// A table for the print surface: its columns and its rows of cell texts. Built from a table string
// (parseTableString) or directly by code whose cells may hold any text, "|" and ";" included.

#include <QString>
#include <QStringList>

#include <vector>

namespace zelvo::print {

enum class CellAlignment { Left, Right, Centre };

struct TableColumn {
    double width = 0;  // twips; a negative width moves the next columns left
    CellAlignment alignment = CellAlignment::Left;
    QString marks;  // characters of the descriptor other than the alignment sign and the width

    bool operator==(const TableColumn&) const = default;
};

struct TableData {
    std::vector<TableColumn> columns;
    std::vector<QStringList> rows;  // rows[0] is row 1, the heading row
};

// How the print surface lays a table out over pages.
struct TableOptions {
    // Heading rows (from row 1) printed again at the top of each further page of the table.
    int repeatedHeadingRows = 0;
    // Rows never go on over pages: a row that does not fit the rest of the page starts the next
    // page whole; one that has no more room on a new page than here (no row but the first
    // `headingRows` on this page yet) is cut at the bottom margin, the lines below it dropped.
    bool rowsWhole = false;
    int headingRows = 0;
};

// Width of a column that a row has cells for but the format does not describe.
inline constexpr double DefaultColumnWidth = 1440;

// The column descriptors of a format part (without its ";"): descriptors separated by "|", each
// optional blanks, an optional alignment sign "<", ">" or "^" and the width in twips ("." as the
// decimal point). An empty format has no columns.
std::vector<TableColumn> parseTableFormat(const QString& format);

// A table string: the format part and rows, each part ended by ";" (the last ";" may be left
// out; an empty part after it is no row); cells of a row separated by "|". Cells cannot hold "|"
// or ";" in this form.
TableData parseTableString(const QString& tableString);

}  // namespace zelvo::print
