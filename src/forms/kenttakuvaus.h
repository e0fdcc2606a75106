#pragma once
// The field description that a window fills before each key and the key filter clears after it,
// and the hand-over variables of the key filter. KenttäTyyppi, KenttäPituus, KenttäIsotKirjaimet,
// KenttäSallitutMerkit, KenttäMinimi and KenttäMaksimi live with the other hand-over variables.

#include "core/kysymykset.h"  // YleisruutuKäynnissä: set for every key that reaches the character checks
#include "core/valitysmuuttujat.h"
#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>

namespace zelvo {

// Kinds of field (KenttäTyyppi).
inline constexpr int16_t KenttäTeksti0 = 0;      // text
inline constexpr int16_t KenttäLuku = 1;         // number
inline constexpr int16_t KenttäLukuväli = 2;     // number within KenttäMinimi..KenttäMaksimi
inline constexpr int16_t KenttäPvm = 3;          // date typed as "ddmmyy"
inline constexpr int16_t KenttäSuodattamaton = 4;
inline constexpr int16_t KenttäKellonaika = 5;   // "hh:mm"

// KenttäPituus for "no limit": -1, or 30001 read as 99999.
inline constexpr int16_t PituusRajaton = -1;
inline constexpr int16_t PituusSuuri = 30001;

// Characters refused in every kind but the date kind.
inline QString KenttäKielletytMerkit;
// Kind 2: the largest value the part after the decimal comma may have; 0 = no check.
inline double KenttäLukuarvo = 0;

// In: the character code of the key; out: the code the control receives, 0 = swallowed.
inline int16_t NäppäinKoodi = 0;
inline int16_t NäppäinKoodiEdellinen = 0;
// The control whose key is being filtered, and 1 when it is a flex grid (set around the filter).
inline ui::ControlRef NäppäinKontrolli;
inline int16_t NäppäinFlexTila = 0;
// The field's text before the key, as the filter read it.
inline QString KenttäTeksti;
// Non-zero: NäppäinSuodatinArvo is taken as the field's text (both cleared after each key).
inline int16_t NäppäinSuodatinTeksti = 0;
inline QString NäppäinSuodatinArvo;
// Non-zero admits ";" for the next key only.
inline int16_t NäppäinSuodatinErotin = 0;
// 1 lets the next key pass unfiltered, once.
inline int16_t NäppäinOhitaKerran = 0;
// The maximum length of the field whose key was filtered last.
inline int16_t KenttäPituusEdellinen = 0;
// Non-zero asks MerkkimääräNäytä to show the character count once.
inline int16_t MerkkimääräNäytettävä = 0;
// The last six-character date text; short dates are completed from it.
inline QString ViimeisinPvmTeksti;

// The description cleared, as after every filtered key; KenttäMinimi and KenttäMaksimi stay.
void KenttäkuvausTyhjennä();

// Fills a description from the type of a database field: length, kind, minimum, maximum and number
// format by reference; an argument that the type does not set keeps its value. The key code is
// not used.
void KenttäTyypinRajat(int16_t näppäinkoodi, int16_t taulupaikka, const QString& kenttä, int16_t& pituus,
                       int16_t& tyyppi, double& minimi, double& maksimi, QString& lukumuoto);

}  // namespace zelvo
