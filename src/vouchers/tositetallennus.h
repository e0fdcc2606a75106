#pragma once
// Saving the voucher held in the state into the books: the header in Tosite (a new row, or the
// kept row of a continued voucher), one Vienti row per voucher row, the accounts' year balances,
// the paid state of the invoices that payments pay, and the voucher counters of Parametrit.
//
// Every account, a continued voucher's header and every invoice a payment pays are checked first;
// then all writes run in one transaction. A failure rolls everything back: the books, the state
// and the statistics stay as they were and the voucher stays in the window. After the commit the
// journal list is refreshed and the next voucher starts.

#include <QString>
#include <functional>

namespace zelvo {

struct Tositetila;

// What the save calls outside itself.
struct Tallennusyhteys {
    // The window's notice line ("Tallennetaan tosite", "Tallennettiin tosite …").
    std::function<void(const QString&)> huomautus;
    // The journal list of the entry window, after the commit.
    std::function<void()> päiväkirjaSelausruutuun;
    // Starts the next voucher; by default the state starts it on its own (UusiTositeTila).
    std::function<void(Tositetila&)> uusiTosite;
    // The caller has found every row's account as a posting account within the same
    // transaction (an import that checked its whole file): the save does not look them up again.
    bool tilitTarkastettu = false;
};

// The entry window and the XML read save a voucher only under a whole number above 0: the
// counters, the journal list and the year balances' recount leave other numbers out. (Transfers
// of carried-over entries save negative numbers through the same save.)
bool TositenumeroKelpaa(const QString& tositenumero);
inline const QString TositenumeroPuuttuu = QStringLiteral("Tositenumero puuttuu: anna tositteelle numero, joka on suurempi kuin 0");

// Saves the voucher. True when it is in the books; false, with nothing written, after a refusal
// or a failure has been told.
bool TallennaTosite(Tositetila& tila, const Tallennusyhteys& yhteys);

}  // namespace zelvo
