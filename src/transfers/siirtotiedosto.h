#pragma once
// One line of a voucher transfer file ("Siirto.kp" or a CSV file of the same layout): eleven
// comma-separated fields, a comma inside quotes, apostrophes, parentheses or brackets not
// separating. Fields 8 to 10 are not used.

#include "platform/jet/Currency.h"

#include <QString>

namespace zelvo {

struct Siirtorivi {
    QString rivi;             // the line as read, trimmed
    QString pvm;              // field 1; empty when its numeric value is 0 (no date)
    QString tilinro;          // field 2 as written
    double tilinroArvo = 0;   // its numeric value
    QString summaTeksti;      // field 3 as written
    Currency summa;           // its value: debit positive, credit negative, not rounded
    bool summaKelpaa = true;  // field 3 is empty or a number within the Currency range
    QString selitys;          // field 4 without double quotes and "|"
    QString kustannuspaikka;  // field 5
    QString tositelaji;       // field 6
    double tositenumero = 0;  // field 7
    QString laskentakohde;    // field 11
};

// Splits a trimmed, non-blank line. "0" in fields 2, 5, 6, 7 and 11 is empty. The amount is read
// exactly, with "." or "," as its decimal point, in double quotes or apostrophes or not, blanks
// inside it skipped; an empty amount is 0.
Siirtorivi SiirtoriviJaa(const QString& rivi);

// The account field can name an account: its numeric value is above 0 and at most 9999.99.
bool SiirtorivinTilinroKelpaa(const Siirtorivi& rivi);

}  // namespace zelvo
