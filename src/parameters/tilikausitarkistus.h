#pragma once
// The fiscal year as the parameters dialog may store it: both dates given and real calendar
// dates, the end not before the start, and a next year given in advance starting the day after
// this one ends.

#include <QString>
#include <optional>

namespace zelvo {

struct Tilikausikentät {
    QString alku;
    QString loppu;
    bool seuraavaSallittu = false;  // entries of the next year allowed: its dates are needed
    QString seuraavaAlku;
    QString seuraavaLoppu;
};

struct TilikaudenEste {
    QString viesti;
    int kenttä;  // the dialog's field to put right: 7, 8, 31 or 32
};

// None when the dates may be stored; otherwise the first fault, in the order of the fields.
std::optional<TilikaudenEste> TilikausiTarkasta(const Tilikausikentät& kentät);

}  // namespace zelvo
