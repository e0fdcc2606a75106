#pragma once
// Voucher numbers in use: a new voucher takes a number that no other voucher of its fiscal year
// (and of its voucher type, when voucher types are in use) has, and the number proposed for the
// next voucher is always such a free number.

#include <QString>

namespace zelvo {

struct Tositetila;

// Whether an entry of the year (the next fiscal year's when seuraavanTilikauden) carries the
// number; with voucher types in use, among the entries of the type only.
bool TositenumeroKäytössä(double numero, const QString& tositelaji, bool seuraavanTilikauden);

// The first number from `numero` up that no voucher of the year and type has.
double VapaaTositenumero(double numero, const QString& tositelaji, bool seuraavanTilikauden);

// Empty while no voucher of the year and type has the number; else the refusal that names it.
// Every road that saves a voucher under a given number refuses with it.
QString TositenumeroVarattu(double numero, const QString& tositelaji, bool seuraavanTilikauden);

// A new voucher's number used by another voucher is refused with a message, unless it is the
// window's own proposal: that one moves to the next free number, with a notice naming it. The
// continued voucher keeps the number of the voucher it continues. True when the number (perhaps
// moved) may be saved.
bool TositenumeroVapaa(Tositetila& tila);

// Every row of the voucher carries the header's voucher type, number and date, as the voucher
// is saved.
void RivitOtsikonMukaan(Tositetila& tila);

}  // namespace zelvo
