#pragma once
// Set-up of the tests of the balance-sheet specifications, key figures and margin comparison: a
// chart of accounts of the test's own in place of the shared company's, the statement positions
// set directly, and a recorded count of preview jobs started.

#include "Raporttitesti.h"

#include <QVariant>

#include <array>

namespace zelvo::test {

// One account of a test chart: the sort key by the number's digits (19101 keyed 1910.1, held in
// single precision); amounts in euros (the mark fields get the same values unless given).
struct Testitili {
    const char* tilinro;
    const char* nimi;
    int tyyppi = -1;
    int erittely = 0;
    double alkusaldo = 0;
    double saldo = 0;
    int laskennallinen = 0;
    const char* tunnusluvut = "";
};

class Erittelytesti : public Raporttitesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the company's accounts by these.
    void tilikartta(const QList<Testitili>& tilit);
    // Positions 0 to 4 in the settings memo, and read from there: the profit in the balance sheet,
    // the last assets, liabilities, turnover and operating-profit accounts.
    void paikat(double voitto, double vastaavaa = 1999, double vastattavaa = 2999, double liikevaihto = 3500,
                       double liikevoitto = 6999);
    // A field of an account as the database holds it.
    QVariant tilinKenttä(const QString& tilinro, const QString& kenttä);

    int esikatselut = 0;
};

}  // namespace zelvo::test
