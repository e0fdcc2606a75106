#pragma once
// The text-file target of a print job: the page header once at the top, table rows as lines of
// TAB-separated cells, text lines; Windows-1252, CR LF.

#include <QString>

#include <cstdint>

namespace zelvo {

// Modes: 0 open the file (TulostustiedostoNimi, else "Tulostus.Prn" in the current folder) and
// write the text; 1 write a table string; 2 write a text line; 9 close the file and tell where it
// went. -1 when mode 0 could open no file, else 0.
int16_t TulosteTiedostoon(int16_t tapa, const QString& teksti);

// Finishes a text file still open from an earlier job under its name, as that job's end would.
void TulosteTiedostoSulje();

// The name of the open (or last) text file.
QString TulosteTiedostonNimi();

}  // namespace zelvo
