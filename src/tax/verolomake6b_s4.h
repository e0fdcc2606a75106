#pragma once
// Page 4 of form 6B in the tax-form run: the wealth computation of assets, liabilities, net assets
// and equity with their totals and checks, then the form's closing answers: the audit, the change
// of ownership, the attachments, the date and signatory, and the attachment list of the filing.

#include "platform/jet/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zelvo {

struct Verolomakeajo;
struct Osinkosummat;

// The comparison values of the three tables of the shares form, from its body run to compute only.
struct Osakesummat {
    Currency käyttöomaisuus;     // 405
    Currency rahoitusomaisuus;   // 424
    Currency muutSijoitukset;    // 430
};
using Osakelaskenta = std::function<Osakesummat(Verolomakeajo&)>;

// One wealth field: the rule under the code in section Varallisuuslaskelma printed at (x, y) and
// filed, a negative amount with its error line; a field without a rule gives 0 and nothing else.
Currency VarallisuuskenttäTulosta(Verolomakeajo& ajo, const QString& koodi, int x, float y);

// The page and the closing lines of the form's record; false when the user cancelled.
bool Lomake6bSivu4(Verolomakeajo& ajo, const Osakelaskenta& osakkeet);

// The sums of form 73's dividend section (total and taxable part) and of form 8A's tables, from
// their bodies run to compute only.
Osinkosummat Lomake73Osinkosummat(Verolomakeajo& ajo);
Osakesummat Lomake8aOsakesummat(Verolomakeajo& ajo);

// Pages 2 to 4 after page 1, with the sums of forms 73 and 8A from their bodies run to compute only;
// stops at a cancel.
void Lomake6bSivut2ja4(Verolomakeajo& ajo);

// The attachment list of the filing, trimmed: each line (ended by CR LF, CR or LF) cut into pieces
// of at most 70 characters from the left, empty lines left out.
QStringList PaperiliiteluetteloPaloina(const QString& luettelo);

}  // namespace zelvo
