#pragma once
// The VAT reports that the request dispatcher runs by print name.

#include "tax/alvlaskenta.h"
#include "tax/alvvalvonta.h"

#include <QString>

namespace zelvo {

// What a run of the VAT calculation leaves for its settlement: what the sections gathered, and
// whether the voucher may be posted from this run.
struct Alvlaskelma {
    AlvKertymät kertymät;
    // The run printed every section to its end (no missing account, no run-time error).
    bool valmis = false;
    // Set by a selection that is not one month, by entries already settled and by a missing or
    // unknown counter account.
    bool eiKirjausta = false;
    // The filing file named in the settings; emptied when the business ID is not valid.
    QString tyviTiedosto;
    // The figures of the control section.
    Valvontaluvut valvonta;
    // The settlement voucher was posted.
    bool kirjattu = false;
};

// "arvonlisäverolaskelma": checks the VAT settings, prints the VAT sections of the selected period
// in a print job of its own and returns what the settlement needs. A settings error or a refused
// selection shows its message and prints nothing.
Alvlaskelma ArvonlisäverolaskelmaLaske(const QString& pyyntö);
// The dispatcher's procedure: the request is only read.
void ArvonlisäverolaskelmaTulosta(QString& pyyntö);

// Registers the VAT reports with the request dispatcher and the periodic tax return dialog.
void VerotAsenna();

}  // namespace zelvo
