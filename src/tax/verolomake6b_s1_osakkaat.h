#pragma once
// The shareholder rows, section I of form 6B page 1 and the body of form 72.

#include <QList>
#include <QStringList>

namespace zelvo {

struct Verolomakeajo;

// The rows of the shareholder list. On page 1 the first four are printed and every row is filed,
// its identity code checked; on form 72 the first 17 are printed, nothing is checked or filed.
void OsakasrivitTulosta(Verolomakeajo& ajo, const QList<QStringList>& rivit, bool lomake72);

}  // namespace zelvo
