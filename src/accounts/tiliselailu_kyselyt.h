#pragma once
// The three views of the account browse over one account's entries, and the two balance-ledger
// commands that mark an invoice entry paid or record how much of it has been paid. The account
// enters each query as a bound parameter, never as query text.

#include "platform/jet/Currency.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

namespace zelvo {

enum TiliselailuNäkymä : int16_t { NäkymäViennit = 0, NäkymäKuukausimuutokset = 1, NäkymäSaldoreskontra = 2 };

struct TiliselailuKysely {
    QString sql;
    QVariantList parametrit;
};

// The view's query for the account (empty: every account, entries view only), with the company's
// switches as they are now. `alvPoikkeavat`: entries whose VAT data departs from the account's
// (entries view); `vainAvoimet`: open invoices only (balance-ledger view).
TiliselailuKysely TiliselailuNäkymänKysely(int16_t näkymä, const QString& tilinro, bool alvPoikkeavat, bool vainAvoimet);

// The entry's invoice amount in the processing currency and the proposal of the paid amount.
struct SaldoreskontraLasku {
    Currency vientiMk;
    Currency vientiEuro;
    bool euroina = false;  // the processing currency is euros
};
// The invoice entry of the Yksilöinti; nothing when it is no longer in Vienti.
std::optional<SaldoreskontraLasku> SaldoreskontraLaskuLue(qint64 yksilöinti);

// Marks the invoice entry paid in full, in one transaction. False when the entry is gone or the
// write failed.
bool SaldoreskontraMerkitseSuoritetuksi(qint64 yksilöinti);
// Records `suoritettu` (in the processing currency, payments' sign) as the total paid of the
// invoice entry. The new state (-1 paid in full, 0 open) or nothing when the entry is gone or the
// write failed.
std::optional<int16_t> SaldoreskontraSuoritusKirjaa(qint64 yksilöinti, Currency suoritettu);

}  // namespace zelvo
