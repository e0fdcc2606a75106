#pragma once
// The list engine's entry: one call prints the "/"-separated definition files of its argument
// into one print job, file after file, and ends the job once. One run at a time; the main
// window's print menu is disabled for its length.

#include <QString>

#include <cstdint>

namespace zelvo {

// The presets of the next list print: a parameter text that a caller fills just before the call;
// the run takes it over and empties it at its very start, also when the call is refused.
inline QString TulostusEsiasetukset;

// Set while a run is open.
inline int16_t TulostusKesken = 0;

// Runs the files with the stages in use. The names are taken off the front of the text, which is
// empty after a complete run. 0 when the last file printed to its end, -1 when it was missing or
// failed.
int16_t TkTulostus(QString& tiedostot);

}  // namespace zelvo
