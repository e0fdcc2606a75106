#pragma once
// The statement prints: every statement of a read text, or one stored statement again, in the
// bank's layout (portrait) or the program's own (landscape), to the print preview.

#include "bank/titoluku.h"

#include <QString>
#include <QVector>

namespace zelvo {

struct TitoTulostusvalinnat {
    bool pankinMuoto = false;
    // Zero statements at the end of a month get their heading (own layout only).
    bool nollatiliotteet = false;
};

// Prints the statements of the converted text; the n-th transaction takes its accounts and split
// amounts from row n of the table. The job is always ended, also after a record that stops the
// walk, and shows what was printed.
void TitoTiliotteetTulosta(const QString& teksti, const QVector<TitoTiliöintirivi>& taulu,
                           const TitoTulostusvalinnat& valinnat, const TitoEdistyminen& edistyminen = {});

// The table of a stored statement with its stored postings: the pieces of the posting text (TAB
// separated, "D " debit or "K " credit and the account text) go in order to the transactions that
// are not collective ones, as they were written.
QVector<TitoTiliöintirivi> TitoTallennetutTiliöinnit(const QString& teksti, const QString& tiliöinnit);

}  // namespace zelvo
