#pragma once
// The transfer run of a sister program's postings: the waiting invoice rows (phase 0) and payment
// rows (phase 1) become vouchers and entries of the open company, the accounts' year balances
// grow, and every transferred row is stamped in the sister database with the run number.
//
// The sister file is attached to the company connection for the run, so vouchers, entries, year
// balances, counters, memo keys and stamps commit together or not at all. A voucher is written
// only when every one of its rows is dated in the fiscal year and passes the account checks and
// the voucher balances; otherwise its rows are reported and stay unstamped, and the next run
// offers them again.

#include "transfers/sisarohjelma.h"

#include <QList>
#include <QVariantMap>

namespace zelvo {

// One source row of a grid: its fields by name, and its rowid in the sister table.
struct Sisarrivi {
    qint64 rowid = 0;
    QVariantMap kentät;
};

struct Siirtovaihe {
    bool mukana = false;
    QString tositelaji;  // as typed; trimmed for the vouchers, stored as typed in the memo
    QList<Sisarrivi> rivit;
};

struct Siirtoajo {
    QString sisarkanta;  // path of the sister database
    QString lähdeVersio;
    qint32 siirtoNumero = 1;
    Siirtovaihe vaiheet[2];
};

struct SiirtoajonTulos {
    bool valmis = false;  // committed
    int viennit = 0;
    int siirretytRivit = 0;
    int käännetytAlvRivit = 0;
    QString yhteenveto;
};

// Runs the transfer on the open company (the table slots), shows the warnings, an error box on a
// failure, and the summary.
SiirtoajonTulos SiirtoajoSuorita(const Sisarohjelma& ohjelma, const Siirtoajo& ajo);

}  // namespace zelvo
