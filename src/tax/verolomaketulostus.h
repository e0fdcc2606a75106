#pragma once
// The tax-form run of a tax year: the print run prints the forms over their page images, the
// filing run writes their records into the filing file only when no error was found; both end
// with the error list or summary, the balance accounts no rule used and the checking lists. The
// year's forms plug in as a list of steps.

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

struct Verolomakeajo;

// One form of the run, in the run's order.
struct Verolomakevaihe {
    // The record's identifier ("VSY06B"): the run opens it with "000:" + identifier + the year's two
    // digits and closes it with "999:" + its ordinal. Empty for a form without a record.
    QString tietue;
    int16_t virhekohta = 0;  // the position the error box names while the form runs
    double eteneminen = 0;   // the progress at its start
    // The form's pages and fields; may be empty.
    std::function<void(Verolomakeajo&)> runko;
};

// What a tax year's run is made of.
struct Verolomakevuosi {
    int vuosi = 0;
    QList<Verolomakevaihe> lomakkeet;
    // Whether the filing run also prints the checking lists after its summary.
    bool tyviajonTarkastuslistat = true;
};

// Runs the year's forms into the print job that the caller started, and ends the job. tila 9 is
// the filing run, anything else the print run. The request is the caller's and is only cleared.
// Refuses to run (a warning, the job left open) until the year's settings have been saved once.
void VerolomakkeetTulosta(const Verolomakevuosi& vuosi, int16_t tila, QString& pyyntö);

// The forms of tax year 2011: 6B, 72, 73, 8A and 62.
Verolomakevuosi Verolomakkeet2011();
// "verolomake6b2011" (tila 2) and "tyvi-aineisto_verolomakkeista" (tila 9).
void Verolomakkeet2011Tulosta(int16_t tila, QString& pyyntö);

}  // namespace zelvo
