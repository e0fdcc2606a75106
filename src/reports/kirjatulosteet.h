#pragma once
// Pieces that the journal and the general ledger print share: the company switches that add
// columns, the voucher number as printed, the table list and the order as the prints complete
// them, and the VAT and amount cells of an entry line.

#include "platform/jet/Currency.h"

#include <QString>
#include <QStringList>

namespace zelvo {

// The company switches the two prints read once per run.
struct Kirjavalinnat {
    bool tositelajit = false;
    // The voucher types switch is exactly -1 (the journal then prints "type-number").
    bool tositelajitTäysin = false;
    bool kustannuspaikat = false;
    bool laskentakohteet = false;
    bool määrät = false;
    // The decimal places a voucher number is printed with (0: as it is).
    int numeronDesimaalit = 0;
    static Kirjavalinnat Lue();
};

// A voucher number in its shortest form with a decimal comma; a number with decimals gets zeros
// appended up to `desimaalit` places ("12,5" with 2 gives "12,50"; 12 stays "12").
QString TositenumeroTekstinä(double numero, int desimaalit);

// The table list with ",kustannuspaikka" or ",laskentakohde" added when the condition names a
// field of that table and the list does not hold it yet.
QString TaulutEhdolle(QString taulut, const QString& ehto);

// An order typed without any "." gets "Vienti." in front of each of its items.
QString JärjestysVientikentin(const QString& järjestys);

// The VAT percentage rounded to a whole number (halves to even); empty for 0.
QString AlvSolu(double prosentti);

// The debit and credit cells of an amount: a positive or zero amount in the debit cell, a
// negative one with its minus sign in the credit cell. The amount is added to the matching sum.
void SummaSoluihin(QStringList& solut, Currency summa, Currency& debet, Currency& kredit);

// The offset column of a format that is printed as it is, not fitted.
QString Siirtosarake();

// A count in the sign-padded form that total lines use (" 12").
QString Lukumäärä(qint64 määrä);

}  // namespace zelvo
