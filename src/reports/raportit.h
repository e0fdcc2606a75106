#pragma once
// The report procedures that the request dispatcher runs by print name. Each takes the request
// text, reads it and never writes into it, and adds its tables to the print job that the list
// engine keeps open.

#include <QString>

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

// Registers the procedures with the request dispatcher.
void RaportitAsenna();

}  // namespace zelvo
