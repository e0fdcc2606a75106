#pragma once
// The control section "2. VALVONTAILMOITUS" of the VAT reports: the figures of the return taken
// from what the VAT sections gathered, with the payable tax and its two cells, and their print.
// The VAT calculation has the monthly rows 200 to 211; the periodic tax return the lines 301 to
// 320 of the rate set it reports.

#include "tax/alvlaskenta.h"

#include "platform/jet/Currency.h"

#include <QString>
#include <array>
#include <map>

namespace zelvo {

class Raporttiajo;

// How the amounts are written and summed: the currency word, and marks cut to whole units.
struct Valvontamuoto {
    QString valuutta = QStringLiteral("euro");
    bool markat() const { return valuutta == u"mk"; }
};

// The figures of one return, by field number, as the control section shows them, and the payable
// tax with its sign rule: a refund (or a zero payable with sales tax) goes to the carry cell.
struct Valvontaluvut {
    std::map<int, Currency> kentät;
    Currency myynninVero;  // S: the sales tax and deductible VAT summed, as booked
    Currency maksettava;   // N
    // The rates of the three lines, and the tax of the rates that have no line of their own, as
    // booked, in the order met.
    std::array<double, 3> kannat{};
    std::vector<AlvVerokanta> muutKannat;
    Currency kenttä(int koodi) const;
};

// The VAT calculation's rows 201 to 211. kannat are the rates of rows 201 to 203 (those in force
// in the month); edellinenKuu is row 207's value P (the caller chooses its source). The rate-tax
// step takes the rates it reads out of the sections' table, and the deductible-VAT total is left
// cut. The tax of a rate without a row counts in the payable tax.
Valvontaluvut KuukausivalvontaLaske(AlvKertymät& kertymät, const Valvontamuoto& muoto, const std::array<double, 3>& kannat,
                                    Currency edellinenKuu);

// The periodic tax return's lines for a rate set (three rates, lines 301 to 303, in order): as
// the control section shows them (308 before the relief, 310 shown, 307 as summed). Lines 305 to
// 320 take the per-code totals of the sections. The tax of a rate without a line (muutKannat
// lists it) counts in the payable tax, as its deductible VAT counts in 307.
Valvontaluvut KausivalvontaLaske(AlvKertymät& kertymät, const Valvontamuoto& muoto, const std::array<double, 3>& kannat);
// The same figures as the form and the filing record carry them: 307 rounded to cents, 308 less
// the relief, 310 left out, 315 to 317 the request's relief figures.
std::map<int, Currency> KausiveroilmoituksenKentät(const Valvontaluvut& luvut, Currency liikevaihto, Currency vero,
                                                   Currency huojennus);

// The control section's note of a rate that has no line in the periodic tax return.
QString KantaIlmanRiviäTeksti(double prosentti);
// The warning of a periodic tax return whose sales have rates without a line: names each rate
// with its tax.
QString KannatIlmanRiviäViesti(const std::vector<AlvVerokanta>& kannat, const Valvontamuoto& muoto);

// Prints the VAT calculation's control section: the title table, then the body with the month's
// rows; lisärivit (the filing file's confirmation) end the body.
void KuukausivalvontaTulosta(Raporttiajo& ajo, const Valvontaluvut& luvut, const Valvontamuoto& muoto,
                             const QString& aikavalinta, const QString& lisärivit);
// Prints the periodic tax return's control section. jakso: 0 month, 1 quarter, 2 year.
void KausivalvontaTulosta(Raporttiajo& ajo, const Valvontaluvut& luvut, const Valvontamuoto& muoto, int jakso, const QString& kausi);

}  // namespace zelvo
