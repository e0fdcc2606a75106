#pragma once
// What both chart windows do with their chart: print it on a printer, put it on the clipboard and
// save it as a PNG picture.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace chart {
class ChartView;
}

inline constexpr int32_t KirjoitinvirheNro = 482;

// Prints the chart as the view shows it, as large as a landscape page holds inside its margins,
// on the printer (the default one when the name is empty). False, with the current error set,
// when there is no printer or the print failed.
bool KaavioKirjoittimelle(const chart::ChartView& näkymä, const QString& kirjoitin = {});

// Puts the chart on the clipboard as a picture.
void KaavioLeikepöydälle(const chart::ChartView& näkymä);

// Asks for a file name and saves the chart there as a PNG picture; false after a cancel or when
// the file could not be written (told in a box).
bool KaavioTiedostoon(const chart::ChartView& näkymä);

}  // namespace zelvo
