#pragma once
// The dates of a period part of a report column ("010211..280211", "2011 Helmikuu", "<150211",
// "010211<", as typed or as the entry selection dialog writes them) as selections of the entry
// date: the entries of the period, the entries before it, and the entries up to its end, which
// a balance sheet adds to the opening balances whatever day the period starts on.

#include <QString>

namespace zelvo {

struct Jaksonrajaus {
    // The period's own selection. A "<" + date with nothing before it, as the entry selection
    // dialog writes an empty "from" box, takes the date in, as its "from<to" does.
    QString jakso;
    // The entries before the period's start; empty when the period starts with the year.
    QString ennen;
    // The entries up to the period's end; empty when the period is open at its end.
    QString loppuun;
};

Jaksonrajaus JaksonRajaus(const QString& jakso);

}  // namespace zelvo
