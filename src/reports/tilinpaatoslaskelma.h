#pragma once
// The statement engine: the income statement, the balance sheet and the balance list made from the
// chart of accounts in one query with up to 31 period columns, printed into the running job, shown
// in the statement grid window, written as an HTML table or handed back as text lines.

#include <QList>
#include <QString>

#include <cstdint>

namespace zelvo {

// One finished statement line: its kind ("-9" column headings, "T" account, "0" to "4" heading,
// "10" to "14" level sum, "-1" fixed total or closing line), the account number, the caption and
// the amounts, each followed by a TAB.
struct Laskelmarivi {
    QString laji;
    QString tilinro;
    QString otsikko;
    QString summat;
    bool operator==(const Laskelmarivi&) const = default;
};
using Laskelmarivit = QList<Laskelmarivi>;

// At most this many statement rows and lines in one run.
inline constexpr int LaskelmanRivejäEnintään = 1000;
// At most this many period columns.
inline constexpr int LaskelmanSarakkeitaEnintään = 31;

// The whole run. laji: 0 income statement, 1 balance sheet, 2 balance list (3, own statements,
// is not in this version). palautustapa: 0 print into the running job, 1 the statement grid
// window, 2 the HTML table file, 3 compute only and replace the request by the statement lines
// ("kind TAB account TAB caption TAB amounts TAB CR LF" each). The request's SQL texts run only as
// read-only queries. A balance sheet may rewrite the column headings of entry-sum columns.
void TuloslaskelmaTaseTulosta(QString& pyyntö, int16_t laji, int16_t palautustapa);

}  // namespace zelvo
