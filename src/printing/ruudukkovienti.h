#pragma once
// The data grid's own exports, "Tallenna HTML-muodossa" and "Tallenna csv-muodossa": the grid's
// shown columns (captions first) and rows as an HTML table or as TAB-delimited text, into a file
// that the user names. An existing file is replaced.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace grid {
class DataGrid;
}

// The HTML file: UTF-8 and so declared, every text escaped.
QString RuudukkoHtmlTekstinä(const grid::DataGrid& taulukko);
// The delimited text: TAB between cells, CR LF after each row; a TAB or line break inside a cell
// is written as a blank.
QString RuudukkoCsvTekstinä(const grid::DataGrid& taulukko);

// Both return 0; the parameter text is not read.
int16_t TallennaHtml(const grid::DataGrid& taulukko, const QString& parametrit);
int16_t TallennaCsv(const grid::DataGrid& taulukko, const QString& parametrit);

}  // namespace zelvo
