#pragma once
// The financial statements book: cover, contents, board report, the income statement and the two
// sides of the balance sheet from own statement definitions, notes, balance-sheet
// specifications, signatures, list of books and auditor's report, named in section "Tasekirja" of
// the settings memo, printed into the running job as one document with a contents page and page
// numbers, and the job ended.

#include <QString>

namespace zelvo {

void TasekirjaTulosta(QString& pyyntö);

}  // namespace zelvo
