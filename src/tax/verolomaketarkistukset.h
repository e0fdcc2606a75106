#pragma once
// The checks of tax-form values: each adds its error line to the run's error list and leaves the
// value to be printed and filed all the same.

#include <QString>

namespace zelvo {

struct Sääntöajo;

// The filing value of an amount; a negative amount adds "… Virhesumma (ei saa olla negatiivinen):"
// and is filed as it is. The field caption (ajo.kenttäkuvaus) is cleared.
QString SummaTyviarvoksi(Sääntöajo& ajo, double summa);
// The filing value of a count or percentage; over 6 characters adds ". Numerossa saa olla max. 6
// merkkiä: ".
QString NumeroTyviarvoksi(Sääntöajo& ajo, double luku);
// A count that must be whole: an amount with decimals adds ". Numeron pitää olla kokonaisluku: "
// and the amount with a decimal point.
void KokonaislukuTarkasta(Sääntöajo& ajo, double luku);
// A business ID (9 characters) or personal identity code (11 characters).
void TunnusTarkasta(Sääntöajo& ajo, const QString& tunnus, const QString& kuvaus);
// A date range "ppkkvvvv-ppkkvvvv" whose start is not after its end; the two years are compared
// by their last two digits under the century window (years from 30 on are 19yy).
void PvmVäliTarkasta(Sääntöajo& ajo, const QString& väli, const QString& kuvaus);
// A date "ppkkvvvv".
void PvmTarkasta(Sääntöajo& ajo, const QString& pvm, const QString& kuvaus);

}  // namespace zelvo
