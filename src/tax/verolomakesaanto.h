#pragma once
// The calculation rules of the tax forms: one rule of a form field evaluated over the books, with
// what a run's rules share (the sign of the field, the checking-list references, the accounts
// used, the running totals and the error list).

#include "platform/jet/Currency.h"

#include <QList>
#include <QString>

namespace zelvo {

// Which account fed which tax-form field, for the checking lists.
struct Tarkastusviite {
    QString tilinro;
    QString kenttä;
    QString laji;    // how the amount was taken ("saldo", "debet-viennit", ...)
    Currency summa;  // the account's own sign, before any reversing
};

// What the rules of one tax-form run read and write: set by the field routines before a rule, and
// gathered by the rules for the run's closing steps.
struct Sääntöajo {
    bool summaKäännetään = false;   // income, liability and equity fields
    bool tilitMerkitään = false;    // make checking-list references
    bool summiinEiLasketa = false;  // leave the result out of the running totals
    QString merkintäkenttä;         // the field code the references carry
    QString summalajinLisä;         // appended to the kind word of every reference
    // A second field fed by a share of the same accounts ("" none).
    QString johdettuKenttä;
    double johdettuKerroin = 0;
    QString johdettuLaji;
    Currency kokonaissumma;
    Currency välisumma;

    // The error list: one line each, ended by CR LF, each beginning with the location label.
    QString virhelista;
    QString lomakekohta;
    QString kenttäkuvaus;

    // "," and each account number any rule selected, once, in order of first use; and those that
    // more than one rule selected, once, in order of their second use.
    QString käytetytTilit;
    QString moninkertaisetTilit;
    QList<Tarkastusviite> tarkastusviitteet;

    // Appends lomakekohta + teksti + CR LF to the error list.
    void virheLisää(const QString& teksti);
};

// One tax-form rule over the books of the open fiscal year: the sum of the selected accounts'
// year-end balances (or opening balances, or entries of kind 0), each row rounded to cents; the
// fixed sum of an S rule; 0 for an empty rule. Calculated accounts never count. Reversed under
// summaKäännetään and again by a trailing "*". A rule that cannot be read adds its error line and
// gives 0 without a query; a selection that matches nothing gives 0 and records nothing. A query
// that fails ends the run as a run-time error (Raporttiajo::virhe).
Currency LaskentasääntöLaske(const QString& sääntö, Sääntöajo& ajo);

}  // namespace zelvo
