#pragma once
// The report procedures that the request dispatcher runs by print name. Each takes the request
// text, reads it and never writes into it, and adds its tables to the print job that the list
// engine keeps open.

#include <QString>

#include <QtGlobal>

namespace zelvo {

// "tililuettelo": the selected accounts and headings of the chart with their VAT settings,
// tax-form codes and balance-sheet breakdown and balance-ledger kinds.
void TililuetteloTulosta(QString& pyyntö);
// "verokoodittomat": the selected accounts with their year balances.
void VerokoodittomatTilitTulosta(QString& pyyntö);
// "verolomakekoodit": the tax-form codes of the selected accounts in ascending order, each with
// its accounts, and the accounts without a code.
void VerolomakekooditTulosta(QString& pyyntö);
// "saldoreskontra": the balance-ledger entries account by account and party by party, with the
// opening balance at the period start and the period's invoices and payments.
void SaldoreskontraTulosta(QString& pyyntö);
// "saldoreskontralistaavoimista": the balance-ledger invoices with their paid and open amounts and
// their payments; on request only the open ones.
void SaldoreskontraLaskuittainTulosta(QString& pyyntö);

// "päiväkirja": the selected entries voucher by voucher, grouped by voucher type with subtotals
// when sorted by type. It starts a job of its own; given a complete query (Sqlkysely/Kokonaan, the
// analysis browse's popup) it also ends it.
void PäiväkirjaTulosta(QString& pyyntö);
// "pääkirja": the selected entries account by account with opening balances, closing blocks, the
// accounts with a balance but no entries, and grand totals, in a job of its own.
void PääkirjaTulosta(QString& pyyntö);

// The memo voucher of one voucher (by its Yksilöinti) or of the voucher of one entry (the entry's
// Yksilöinti, 0 for none), in a job of its own that ends in the preview.
void MuistiotositeTulosta(qint64 tosite, qint64 vienti);

// Registers the procedures with the request dispatcher.
void RaportitAsenna();

}  // namespace zelvo
