#pragma once
// Set-up of the statement tests: the statement chart with a year of vouchers, requests of period
// expressions, and the statement run computed only or printed, read back as texts.

#include "Raporttitesti.h"

#include "session/tilihaut.h"
#include "forms/selausnappaimet_pyynto.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

namespace zelvo::test {

// The rows of one SQLite query straight on the company file.
using Suorakysely = std::function<QList<QVariantList>(const QString& sqliteSql)>;

// A request of one column per expression, headed by the texts given.
QString LaskelmanPyyntö(const QStringList& lausekkeet, const QStringList& otsikot);
// The statement computed only: one text per line, "kind|account|caption|amount|amount…".
QStringList LaskelmaLaske(int laji, QString pyyntö);
// The request the dispatcher hands to the statement engine for a print name.
QString LaskelmanDispatcherinPyyntö(const QString& tulostusnimi);
// The balance list per account against the ledger's closing balances and Vuosisaldo, the two
// statements' results against the period's result, and the balance of the balance sheet, on the
// open company.
void LaskelmienTäsmäävyysTarkasta(const Suorakysely& rivit);
// The dispatcher's monthly statement and the balance sheet with its change, each column added.
void KuukausiJaMuutosTarkasta();

class Tilinpaatostesti : public Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääLaskelmatilikartta();
        yritys.lisääRaporttivuosi();
        ViimeinenTilitLue();
    }

    static QString pyyntö(const QStringList& lausekkeet, const QStringList& otsikot)
    {
        return LaskelmanPyyntö(lausekkeet, otsikot);
    }
    static QStringList laske(int laji, const QString& pyyntö) { return LaskelmaLaske(laji, pyyntö); }
    // The statement printed into a preview job: the printed rows, "*" in front of a bold one; the
    // request as the run left it goes to viimeisinPyyntö.
    QStringList tulostaLaji(int laji, const QString& pyyntö);
    QString viimeisinPyyntö;

    void tarkastaTäsmäävyys()
    {
        LaskelmienTäsmäävyysTarkasta([this](const QString& sql) { return yritys.rivit(sql); });
    }
    static void tarkastaKuukausiJaMuutos() { KuukausiJaMuutosTarkasta(); }
    static QString dispatcherinPyyntö(const QString& nimi) { return LaskelmanDispatcherinPyyntö(nimi); }
};

}  // namespace zelvo::test
