#pragma once
// What the VAT sections hand on past themselves: the rows of the VAT settlement voucher, gathered
// while the sections run, and the sales tax by VAT rate.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zelvo {

// One row of the settlement voucher: the account and cost centre to post to (the account empty
// when no counter account was found), the amount (debit positive), the entry text and the VAT code
// and rate that the posted entry carries.
struct AlvTilitysrivi {
    QString tilinro;
    QString kustannuspaikka;
    Currency summa;
    QString teksti;
    int16_t alvKoodi = 0;
    double alvProsentti = 0;
};

class AlvTilitysrivit {
public:
    // A voucher holds at most this many rows; one more is a run-time error ("Taulukko ylittyi").
    static constexpr size_t RivejäEnintään = 1000;

    // Adds the amount to the row of the same account, text, code and rate (and cost centre when
    // cost centres are in use); else checks the counter account, warning of an empty or unknown one
    // for the account of the section row, and appends the row. False after such a warning: the
    // voucher must then not be posted.
    bool lisääTaiYhdistä(const AlvTilitysrivi& rivi, const QString& osionTili, bool kustannuspaikoittain);
    // Appends the row without looking for one to merge with.
    void lisää(const AlvTilitysrivi& rivi);

    const std::vector<AlvTilitysrivi>& rivit() const { return rivit_; }

private:
    std::vector<AlvTilitysrivi> rivit_;
};

// The sales tax of one VAT rate.
struct AlvVerokanta {
    double prosentti = 0;
    Currency vero;
};

// Sales tax by exact rate, in the order the rates were met: 25.5 and 24 are rates of their own and
// 0 is a rate like the others, and every rate that occurs is kept.
class AlvVerokannat {
public:
    void lisää(double prosentti, Currency vero);
    // Takes the rate's tax out of the table (0 when the rate has none): the rates left are those
    // without a line of their own.
    Currency ota(double prosentti);
    const std::vector<AlvVerokanta>& kannat() const { return kannat_; }

private:
    std::vector<AlvVerokanta> kannat_;
};

}  // namespace zelvo
