#pragma once
// What makes a voucher a VAT settlement: it moves VAT onto the VAT debt account of the settings
// ("Alv_Siirtovelkatili" of section "Alv") and books no sale or purchase, only VAT accounts. Its
// rows are no VAT of any period, however the settlement was booked.

#include <QList>
#include <QString>
#include <cstdint>

namespace zelvo {

// The codes of the accounts that hold VAT itself: debt and receivable accounts, net-booked VAT.
bool AlvtilinKoodi(int16_t koodi);
// The codes of sales and purchases, the base of the VAT; as a list for SQL: "10,11,…,72".
bool AlvPerusteenKoodi(int16_t koodi);
QString AlvPerusteenKoodit();

// The VAT debt account of the settings, trimmed; empty when none is set.
QString AlvVelkatili();

// A voucher of these rows (account, VAT code) settles VAT.
struct AlvRivi {
    QString tilinro;
    int16_t alvKoodi = 0;
};
bool OnAlvTilitys(const QList<AlvRivi>& rivit);

}  // namespace zelvo
