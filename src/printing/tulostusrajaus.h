#pragma once
// The state that the list engine and its print-selection dialog (TulRajausform) share.
//
// How the engine uses the dialog:
//  1. Load the dialog, load the row controls 1..n (`LoadElement` of "Kysymysteksti", "TulMista",
//     "TulMihin", "Rajausarvovalinta") and place them; fill the row arrays below for rows 0..n, with
//     MuutoksetOhitetaan at -1 while it writes the boxes; fill the other controls.
//  2. RajausruudunTila := 1, show the dialog modeless and serve the event queue while the state is 1.
//  3. State 2 (Ok): the dialog is hidden but loaded. Read the row arrays, the controls
//     (TulostusOtsikko, Tulostusvalinta, Tulostustapa, Tulostusjärjestys, ArvopvmKenttä,
//     TulostusEuroinaCheck, Tarralkm, TyhjiäTarrojaAlkuunLkm), the printer (ValittuKirjoitin) and
//     TulostustiedostoNimi, then unload it. State 3: cancelled, the dialog is already gone.
//
// Stored values (RajausArvo1/2 and the option "Rajausarvot") are ready to be put into a query:
// a text row's value is quoted with its apostrophes doubled ('O''Brien'), a number row's value is
// a number with a decimal point, a date row's value a checked "ddmmyy" date; value lists are
// items of that form separated by ",".

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace zelvo {

// Selection rows 0..30; row k belongs to field k + 1 of the list.
inline constexpr int RajausRivejä = 31;

template <typename T>
using Rajausrivit = std::array<T, RajausRivejä>;

// Maximum length of the row's values (the key filter).
inline Rajausrivit<int16_t> RajausPituus{};
// Characters allowed in the row's values; also the cycle of the double-click.
inline Rajausrivit<QString> RajausSallitutMerkit{};
// Value type as the key filter codes it: 0 text, 3 date, other codes numbers.
inline Rajausrivit<int16_t> RajausTyyppi{};
// Bounds of a type-2 row.
inline Rajausrivit<double> RajausMinimi{};
inline Rajausrivit<double> RajausMaksimi{};
// The from- and to-value in their query form (see above); empty when not given.
inline Rajausrivit<QString> RajausArvo1{};
inline Rajausrivit<QString> RajausArvo2{};
// The row's display mask (a number format picture); empty for none.
inline Rajausrivit<QString> RajausArvo3{};
// -1 once the from- / to-value counts as given (typed, filled by a shortcut or preset), else 0.
inline Rajausrivit<int16_t> RajausLippu1{};
inline Rajausrivit<int16_t> RajausLippu2{};
// The field's options: the dialog reads "Pakollinen", "Rajauskenttä", "Tietokantakenttä" (the field
// expression, in double quotes) and "Rajausarvot", and changes "Rajausarvot".
inline Rajausrivit<QString> RajausMääritys{};

// The dialog's state: 1 open (set by the engine), 2 accepted, 3 cancelled.
inline int16_t RajausruudunTila = 0;
// While -1, text written into the row boxes does not count as the user's change.
inline int16_t MuutoksetOhitetaan = 0;

// The list's query parts, set by the engine before the dialog shows; the view ("Näkymä") reads them.
inline QString TulostusEhto;        // empty, or " where " ...
inline QString TulostusJärjestys;   // empty, or " order by " ...
inline QString TulostusKentät;      // the select list, items separated by ","
inline QString TulostusTaulu;       // the table part
inline int16_t TulostusKenttäLkm = 0;
inline QString TulostusRyhmittely;  // empty, or " group by " ...
// A parameter text whose section "Tiedosto", key "Nimi", names the definition file being printed.
inline QString TulostusTiedostoParametrit;

// The label sheet file (default "TARARKKI.TRA"), the label layout file and the sheet's printer.
inline QString TarraArkkiTiedosto;
inline QString TarraTiedosto;
inline QString TarraKirjoitin;
// Reads the sheet TarraArkkiTiedosto into the label values (TarraKirjoitin among them); installed
// by the label sheet editor. Without it the sheet is only named.
inline std::function<void()> TarraArkkiLue;

}  // namespace zelvo
