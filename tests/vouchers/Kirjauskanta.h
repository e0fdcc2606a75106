#pragma once
// The test company opened as the program opens it, for the voucher entry tests: the messages
// shown are recorded, accounts and settings are changed by SQL, and a voucher is entered row by
// row through the row check.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <QStringList>

namespace zelvo::test {

class Kirjauskanta {
public:
    Kirjauskanta();
    ~Kirjauskanta();

    void sql(const QString& lause);
    // The rows of a query straight on the company file, and the first value of the first row.
    QList<QVariantList> rivit(const QString& sqliteSql);
    QVariant arvo(const QString& sqliteSql);
    // A key of the settings memo, section and key as given.
    void asetus(const QString& osio, const QString& avain, const QString& arvo);
    // An open invoice entry of the party (kind 1 sales, 2 purchase) of the euro amount, its marks
    // converted; its Yksilöinti.
    qint64 lasku(const QString& tilinro, const QString& asnro, double euro, int tyyppi);
    // The texts of the boxes shown since the last call.
    QStringList viestit();

    // The state of a new voucher of the date, number 1 unless given.
    Tositetila uusiTosite(const QString& pvm = QStringLiteral("150311"), const QString& numero = QStringLiteral("1"));
    // An entry row of the account with the typed mark and euro amounts.
    static Vientisyöttö syöttö(const QString& tilinro, const QString& mk, const QString& euro,
                               const QString& alvProsentti = QString(), int alvValinta = -1);

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

}  // namespace zelvo::test
