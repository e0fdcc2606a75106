#pragma once
// The fields that the program takes from each kind of TITO record.

#include "platform/jet/Currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zelvo {

// T00, the statement header.
struct TitoTiliote {
    QString tilinumero;          // the short form
    int64_t numero = 0;          // 0 is a zero statement
    QString alkupvm;             // the period, "yymmdd"
    QString loppupvm;
    QString luontipvm;
    QString alkusaldonPvm;
    Currency alkusaldo;
    QString valuutta;
    QString tilinNimi;
    Currency tililimiitti;
    QString omistaja;
    QString yhteystieto1;
    QString yhteystieto2;
    QString iban;
    QString bic;
    // The statement's text as the file has it, from its "T00" to the CR before the next one.
    QString raakateksti;
    // Where the next statement begins in the whole text; its length after the last statement.
    qsizetype seuraavanAlku = 0;
};

// T10 and T80, one transaction.
struct TitoTapahtuma {
    QString tapahtumanumero;     // without leading zeros
    QString arkistointitunnus;
    QString kirjauspvm;
    QString arvopvm;
    QString maksupvm;
    QString tapahtumalaji;
    QString kirjausselite;       // booking code, a blank and the booking text
    Currency summa;
    QString kuittikoodi;
    QString välitystapa;
    QString nimi;
    QString nimenLähde;
    QString saajanTili;          // the short form
    QString tilinMuutosmerkki;
    QString viite;
    QString tasokoodi;

    // The value date when it is above 0, else the payment date when it is, else the booking date.
    QString päivämäärä() const;
    bool onKorjaus() const;
    int64_t taso() const;
};

// T11 and T81, additional information of the transaction before it.
struct TitoLisätieto {
    QString tyyppi;
    QString tieto;               // the information as it stands, from the record's 9th character
    QStringList rivit;           // the lines added to the transaction's message
    QString kappalemäärä;        // type "01": the number of items
    QString tili;                // type "AN": the posting account, trimmed
    QString lisäviite;           // type "06": a 20-digit reference
};

// T40, the balance of a booking date.
struct TitoSaldo {
    QString kirjauspvm;
    Currency saldo;
    Currency käytettävissä;
};

// T50 and T51, cumulative sums of a period. In T50 the first kind is deposits and the second
// withdrawals; in T51 correction withdrawals and correction deposits.
struct TitoKertymät {
    bool korjaukset = false;     // T51
    QString jaksokoodi;
    int64_t lukumäärä1 = 0;
    Currency summa1;
    int64_t lukumäärä2 = 0;
    Currency summa2;
};

// T60 and T70, a notice of the bank.
struct TitoTiedote {
    QString laji;                // "T60" or "T70"
    QString pankkiryhmä;
    QString teksti;
};

}  // namespace zelvo
