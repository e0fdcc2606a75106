#pragma once
// A chart of accounts read from a tab-separated text: one line per chart line, fields number, code,
// [number of a posting account], name. The rows come out as the chart grid shows them and as the
// chart copy reads them back.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

// The columns of a chart row.
enum TilikarttaSarake {
    TilikarttaKoodi = 0,        // 1 to 4 heading, 5 and 6 posting account, 8 and 9 total
    TilikarttaOtsikkonro = 1,   // the number of a heading or total line
    TilikarttaTilinro = 2,      // the number of a posting account
    TilikarttaNimi = 3,         // the name, indented by its code
    TilikarttaLajittelu = 4,    // the sort key as text with the decimal comma
    TilikarttaSarakkeita = 5,
};

struct TilikarttaLuettu {
    QList<QStringList> rivit;
    // Rows (indices into rivit) whose key is smaller than the row's before it.
    QList<int> järjestyksestäPoikkeavat;
    // Lines with a code the chart does not know (other than 1 to 6, 8 and 9), as read.
    QStringList tuntemattomatKoodit;
};

// True for the codes of a posting account, 5 and 6.
bool TilikarttaOnTilinKoodi(const QString& koodi);

// One chart line in the grid's columns: the number in the column of its code, the name indented
// by the code, the key written with the locale's decimal character.
QStringList TilikarttaRivi(const QString& koodi, const QString& numero, const QString& nimi, double avain);

// Reads a whole chart text (lines split at CR LF, fields at TAB).
TilikarttaLuettu TilikarttaTekstistä(const QString& teksti);

// The sort key of a chart line: a three-character number places headings around the four-digit
// accounts that begin with it and totals after them; any other number is keyed by its digits as
// the account window keys it (19101 as 1910.1).
double TilikarttaRivinLajittelu(const QString& numero, const QString& koodi);

}  // namespace zelvo
