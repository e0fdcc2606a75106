#pragma once
// The actions of the main window's menu items that are more than opening a window or printing a
// list: each runs one item's algorithm, with the item's own refusals.

#include <QString>
#include <cstdint>

namespace zelvo {

// True when the table slot's open recordset holds records.
bool TaulussaTietueita(int16_t taulupaikka);
// Prints a list definition through the list engine.
void ListaTulosta(const QString& tiedosto);

// The group-name maintenance of index 0 to 6 (other indices do nothing).
void RyhmänimienYlläpitoValikko(int indeksi);
// Asks, closes the other windows, deletes the time log and ends the program.
void AikaseurantaTyhjennä();
// 0 backup, 1 restore.
void VarmuuskopiointiAvaa(int toiminto);
// The structure editor with the standard tables and the closed years' tables open in slots.
QString TietokannanMuokkausTaulut();
void TietokannanMuokkausAvaa();
// The extras menu with the bookkeeping's own rows.
void OhjelmanLisätoiminnot();
// The about box.
void TietojaOhjelmasta();
// An own list by its caption, or the choice of one for "Lisää...".
void OmaListaTulosta(const QString& otsikko);
// The generic table browse of the slot, as F6 on a field of that table (-117 skips the account
// selection window).
void TauluselausAvaa(int16_t näppäin, int16_t taulupaikka);

}  // namespace zelvo
