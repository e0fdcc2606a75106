#pragma once
// The balance-sheet specifications: every account as its balance-sheet breakdown setting says
// (its balance; its entries and closing figure; its opening balance, entries and closing
// figure), a heading's posting accounts as a group with a total, the two balance-sheet parts
// checked against the chart's totals and signed, then the income-statement accounts, and an error
// page of accounts printed twice and of balance accounts that nothing printed, with the offer to
// give those the setting "Saldo".

#include <QString>

namespace zelvo {

// "taseerittelyt". With Tulostus/Kokonaan non-zero the run starts a job of its own (Otsikko,
// AlareunanOtsikko, TulVaakatasossa, Tulostuslaite) and uses the short part headings; with 0 it
// prints into the running job under the headings "TASE-ERITTELYT: …". Tulostusvalinta/Nollatilit
// prints zero accounts too; Tulostusvalinta/EiLaskennallisetTilit leaves calculated accounts out.
// Writes Tase_erittely/TulosErittelyidenSivunro: the page on which the income-statement part
// begins. Never ends a job: the requester does.
void TaseErittelytTulosta(QString& pyyntö);

}  // namespace zelvo
