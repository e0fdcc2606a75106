#pragma once
// The table registry and the table slots: every table of the open company database is reached
// through a numbered slot, 0 to 1000, each holding one open table-type recordset for as long as the
// database stays open. The 14 standard tables have fixed numbers; further tables take the next
// slots: a company of more than three hundred closed years (three tables each) still finds every
// table in a slot. Names are compared without regard to case, Finnish letters included.

#include "platform/jet/Recordset.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace zelvo {

inline constexpr int16_t TaulupaikkojenLkm = 1001;
inline constexpr int16_t ViimeinenMahdollinenPaikka = TaulupaikkojenLkm - 1;
// The error of a slot number outside 0 to 1000 (the caller's index error).
inline constexpr int32_t VirheNroIndeksiYlittyi = 9;

// One slot: empty, open (an open table-type recordset, whose name is the table name) or closed
// (a recordset that was closed; its name can no longer be read).
class Taulupaikka {
public:
    bool tyhjä() const { return !tietue_; }
    bool auki() const { return tietue_ && tietue_->isOpen(); }
    // The open recordset, or nullptr when the slot is empty or closed.
    jet::Recordset* tietue() const { return auki() ? tietue_.get() : nullptr; }
    // The table name; empty when the slot is empty or closed.
    QString nimi() const { return auki() ? tietue_->name() : QString(); }

    // Puts a recordset into the slot, replacing whatever it held.
    void aseta(std::unique_ptr<jet::Recordset> tietue) { tietue_ = std::move(tietue); }
    // Closes the recordset; the slot keeps it until a later opening replaces it.
    void sulje();
    // Forgets the recordset (the slot becomes empty).
    void tyhjennä() { tietue_.reset(); }

private:
    std::unique_ptr<jet::Recordset> tietue_;
};

inline std::array<Taulupaikka, TaulupaikkojenLkm> Taulupaikat;

// Table numbers of the standard tables, set by TaulurekisteriAseta.
inline int16_t ParametritNro = 0;
inline int16_t TilitNro = 0;
inline int16_t TositeNro = 0;
inline int16_t VientiNro = 0;
inline int16_t TositelajiNro = 0;
inline int16_t KustannuspaikkaNro = 0;
inline int16_t LaskentakohdeNro = 0;
inline int16_t ProjektiNro = 0;
inline int16_t TyökohdeNro = 0;
inline int16_t TyölajiNro = 0;
inline int16_t SaldoreskontraNro = 0;
inline int16_t VertailukausiNro = 0;
inline int16_t VertailusummatNro = 0;
inline int16_t AikaseurantaNro = 0;

// The highest slot in use.
inline int16_t ViimeinenTaulupaikka = 0;
// The table names and the display names in slot order, joined by "/".
inline QString TaulujenNimet;
inline QString TaulujenNimitykset;

// Sets the numbers of the standard tables, ViimeinenTaulupaikka = 13, and appends the standard
// names to both lists.
void TaulurekisteriAseta();
// Opens the standard tables into their slots (Aikaseuranta only when the database has it), then
// collects the other tables. False when a standard table cannot be opened or the slots run out;
// the current error then tells why.
bool TaulutAvaa();
// Opens every table not listed yet into the next free slot and lists it. When the slots run out,
// the tables left over stay without a slot (reachable through the database by name) and the
// opening goes on.
bool TaulutKerää();
// Slot of an open table by name, scanning from slot 1 and stopping at the first slot that is not
// open; -1 when not found.
int16_t TaulunroNimellä(const QString& nimi);
// Slot of an open table by name over slots 1 to 1000, passing over slots that are not open.
int16_t TaulunroNimelläKaikista(const QString& nimi);
// The table name of a slot; empty for an empty or closed slot or a number outside 0 to 1000.
QString TaulunNimi(int16_t paikka);
// Makes the primary index current in every open slot 1 to 1000 (a primary index named
// "PrimaryKey" that is not the first gives way to the first index).
void PääavaimetAseta();
// The first name of a ","-separated list that is no open recordset of the database, trimmed and
// in lower case; empty when all are open.
QString TaulutAvoinnaTarkista(const QString& lista);

// The open recordset of a slot; nullptr with the current error set (9 for a number outside 0 to
// 100, the engine's "object closed" for a slot that is not open).
jet::Recordset* TaulupaikanTietue(int paikka);
// Records the index error of a slot number outside 0 to 1000 as the current error.
void IndeksiVirheAseta();
// Closes every slot's recordset and empties the slots (before the database object goes).
void TaulupaikatTyhjennä();

}  // namespace zelvo
