#pragma once
// Set-up of the statement tests: the statement chart with a year of vouchers, requests of period
// expressions, and the statement run computed only or printed, read back as texts.

#include "Raporttitesti.h"

#include "app/tilihaut.h"
#include "forms/selausnappaimet_pyynto.h"

#include <QStringList>

namespace zelvo::test {

class Tilinpaatostesti : public Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääLaskelmatilikartta();
        yritys.lisääRaporttivuosi();
        ViimeinenTilitLue();
    }

    // A request of one column per expression, headed by the texts given.
    static QString pyyntö(const QStringList& lausekkeet, const QStringList& otsikot);
    // The statement computed only: one text per line, "kind|account|caption|amount|amount…".
    QStringList laske(int laji, QString pyyntö);
    // The statement printed into a preview job: the printed rows, "*" in front of a bold one; the
    // request as the run left it goes to viimeisinPyyntö.
    QStringList tulostaLaji(int laji, const QString& pyyntö);
    QString viimeisinPyyntö;

    // The balance list per account against the ledger's closing balances and Vuosisaldo, the two
    // statements' results against the period's result, and the balance of the balance sheet.
    void tarkastaTäsmäävyys();
    // The dispatcher's monthly statement and the balance sheet with its change, each column added.
    void tarkastaKuukausiJaMuutos();
    // The request the dispatcher hands to the statement engine for a print name.
    QString dispatcherinPyyntö(const QString& tulostusnimi);
};

}  // namespace zelvo::test
