#pragma once
// The program's own restart with its request flags, and the running-time rows of "Aikaseuranta".

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace zelvo {

// The operation codes of the running-time rows.
inline constexpr int16_t AikaseurantaOhjelmanKäynnissäolo = 1;
inline constexpr int16_t AikaseurantaTositteidenTalletus = 2;

// The vouchers and entries saved during this run, counted by voucher entry; the program's
// running-time row carries them.
inline int32_t TallennuksiaLkm = 0;
inline int32_t VientejäLkm = 0;

// Closes every window but the main window and every file, tells the user unless the request
// holds "/EiKysymystä", then starts the program again with the folder and proposal flags of the
// request (or the company in use) and ends this copy. Returns 0 only when a window refused to
// close; the program then goes on running.
int16_t OhjelmaUudelleenkäynnistäRuudutSulkien(const QString& pyyntö);

// The switches handed to the new copy: "/YrityksenHakemisto:" with the folder of the request (up
// to the blank after it) or else the company folder in use (none in single-company use), then
// "/YritysVainEhdotus" when the request holds it. The restart adds "/Uudelleenkäynnistys".
QString UudelleenkäynnistysValitsimet(const QString& pyyntö, const QString& yrityshakemisto);

// Writes one row of Aikaseuranta: Aika_sek is the whole seconds from the start to the end.
void AikaseurantaTalleta(int16_t toiminto, const QString& toimintanimi, const QDateTime& alku,
                         const QDateTime& loppu, const QString& tiedot, const QString& selitys,
                         int32_t tositteita, int32_t vientejä);

}  // namespace zelvo
