#pragma once
// The menu of maintenance extras "Ohjelman lisätoiminnot" and the program kind that the program
// update asks the update server for.

#include <QString>

#include <cstdint>

namespace zelvo {

// The actions of the menu's rows.
enum LisätoimintoKoodi : int16_t {
    LisätoimintoValikko = 0,
    LisätoimintoPoistaTietokanta = 1,
    LisätoimintoPalautaMääritys = 2,
    LisätoimintoRtfEditori = 4,
    LisätoimintoTeksturi = 5,
    LisätoimintoTiedostokäsittely = 7,
    LisätoimintoTyhjäTietokanta = 8,
    LisätoimintoPäivitysInternetistä = 10,
    LisätoimintoIkkunapaikatPerusasentoon = 11,
    LisätoimintoSovellukselle = 99,
};

// Code 0 shows the menu, with the caller's further rows (each ended by CR LF) after the built-in
// ones, and writes the chosen row's code back; another code runs that action at once. -1 after
// code 2, else 0. Codes 1, 8 and 11 end (11 restarts) the program when they go through.
int16_t LisätoiminnotValikko(int16_t& koodi, QString& lisärivit);

// 1 bookkeeping, 2 payroll, 3 purchase ledger, 4 invoicing, 0 other: from Ohjelmanimi.
int16_t OhjelmaTyyppi();

// Installs the extras and the program kind for the database layer's start-up menu.
void LisätoiminnotAsenna();

}  // namespace zelvo
