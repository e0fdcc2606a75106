#pragma once
// The periodic tax return that the request dispatcher runs by the print name "kausiveroilmoitus":
// the request of the return's dialog (or of the reprint of the VAT postings browse) in, the return
// printed into a print job of its own, its filing records saved and its settlement posted.

#include "platform/jet/Currency.h"

#include <QString>
#include <map>

namespace zelvo {

struct Kausiveroilmoitusajo {
    // The run got to its end (no settings error, stop or run-time error).
    bool valmis = false;
    // The settlement voucher must not be posted from this run.
    bool eiKirjausta = false;
    bool kirjattu = false;
    // The VAT part as the form carried it, when reported.
    std::map<int, Currency> alvKentät;
    // The total to pay of the return and its filing text.
    Currency maksettava;
    QString tyviaineisto;
};

Kausiveroilmoitusajo KausiveroilmoitusLaske(const QString& pyyntö);
// The dispatcher's procedure: the request is only read.
void KausiveroilmoitusTulosta(QString& pyyntö);

}  // namespace zelvo
