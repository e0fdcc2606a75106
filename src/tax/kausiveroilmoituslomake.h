#pragma once
// The periodic tax return on the official form: page 1 with the company, the signatory, the VAT
// part (with the lower-limit relief and the months without activity) and the employer payments
// taken from the company's calculation rules; page 2 with the other self-assessed taxes; the bank
// transfer page for the total to pay; and the closing page with the filing result, the rule
// errors, the periods handled and the rates that had no line of their own. The filing records are
// built as the pages print and saved on the closing page.

#include "tax/alvtilitys.h"

#include "platform/jet/Currency.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace zelvo {

class Raporttiajo;

// The VAT part as the form carries it (KausiveroilmoituksenKentät), and the rates left without a
// line of their own.
struct KausiveroilmoituksenAlv {
    std::map<int, Currency> kentät;
    std::vector<AlvVerokanta> muutKannat;
    // The rates of lines 301 to 303: the set in force in the period, printed beside the lines.
    std::array<double, 3> kannat{};
};

struct Lomakeajo {
    // The VAT part when it is reported.
    std::optional<KausiveroilmoituksenAlv> alv;
    // The filing file of the settings; empty writes none.
    QString tyviTiedosto;
    // Set when the run's print job is running; the form print starts it otherwise.
    bool työAuki = false;
    // What the form print leaves: the total to pay and the filing text.
    Currency maksettava;
    QString tyviaineisto;
};

// The form pages of the request's parts, the bank transfer page and the closing page. A missing
// page image is a run-time error of the run.
void KausiveroilmoitusLomakeTulosta(Raporttiajo& ajo, Lomakeajo& lomake);

}  // namespace zelvo
