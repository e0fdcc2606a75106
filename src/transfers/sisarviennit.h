#pragma once
// How one source row of a sister program becomes entries of the books: a purchase-ledger posting
// is one entry (with two computed VAT entries under construction-sector reverse charge), an
// invoicing row or payment row gives one entry per side.

#include "transfers/sisarsiirtoajo.h"

#include "platform/jet/Currency.h"

#include <QDate>
#include <optional>

namespace zelvo {

struct Siirtovienti {
    QString tilinro;
    Currency mk;
    Currency euro;  // rounded to cents
    double tositenumero = 0;
    QDate pvm;
    QString selitys;
    QString kustannuspaikka;
    QString laskentakohde;
    double alvProsentti = 0;
    int16_t alvKoodi = 0;
    qint64 viite = 0;  // the source row's identity
};

struct Rivinviennit {
    QList<Siirtovienti> viennit;
    bool käännettyAlv = false;
    QString virhe;  // why the row cannot be transferred; empty when it can
};

// The entries of a row of phase 0 (invoices) or 1 (payments). The reverse-charge step reads the
// VAT accounts from the settings of the row's account (the Tilit slot moves).
Rivinviennit SisarrivinViennit(const Sisarohjelma& ohjelma, int vaihe, const Sisarrivi& rivi, const QString& lähdeVersio);

// The VAT of a reverse-charge row: percent × euros / 100, rounded to cents, halves up.
Currency KäännettyAlv(double alvProsentti, Currency euro);

}  // namespace zelvo
