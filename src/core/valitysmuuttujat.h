#pragma once
// Hand-over variables: the older helper routines take and give values through these process-wide
// variables. A caller sets them just before a call and reads them just after it.

#include <QString>
#include <array>
#include <cstdint>

namespace zelvo {

inline QString KysymysTeksti;        // prompt or text of a question
inline QString KysymysOtsikko;       // caption of the question box
inline QString KysymysOletus;        // initial answer
inline QString KysymysVastaus;       // answer
inline int16_t KysymysPeruttu = 0;   // non-zero after a cancel
inline int16_t KysymysSalasana = 0;  // non-zero: the question box masks its input (one question)
inline int16_t KylläEiVastaus = 0;   // Yes/No as 1/0
inline int16_t VirheLippu = 0;       // 0 ok, non-zero after a failure
inline QString VirheTeksti;          // text of the last failure or notice
inline double ApuLuku = 0;           // number answer of the question box and the number readers
inline int16_t ApuPaluuarvo = 0;     // receives results that the caller does not use
inline int16_t DialogiAuki = 0;      // non-zero while a modal input dialog is shown
inline int16_t ViestiToistoEsto = 0; // -1 after a flood of OK boxes: the next focus move is skipped
// The value date "ddmmyy" of the lists: set by a list's print selection, by a browse to today.
inline QString TänäänPvm;

// Field description read by the shared key filter.
inline int16_t KenttäTyyppi = 0;
inline int16_t KenttäPituus = 0;
inline int16_t KenttäIsotKirjaimet = 0;
inline QString KenttäSallitutMerkit;
inline double KenttäMinimi = 0;
inline double KenttäMaksimi = 0;
// -1 while a window rewrites its fields by program: change handlers of other windows rest.
inline int16_t KenttääTäytetään = 0;
// The name of the field whose lookup or browse runs.
inline QString KäsiteltäväKenttä;

// Packed field descriptions: element 0 is the question box's answer field, the others the rows of
// the general dialog.
inline std::array<QString, 101> KysymysKenttäTag;

}  // namespace zelvo
