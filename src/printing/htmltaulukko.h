#pragma once
// A table of texts written as an HTML table file, without a print job: a computed statement or
// another grid of figures handed on as a file.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zelvo {

// Rows are indexed from 1 (element 0 is not read); in a row, element 0 is the row's kind and
// elements 1 upward are the cell texts.
using Tekstitaulukko = std::vector<QStringList>;

// The HTML table file, in the per-user temporary folder of the print output.
QString HtmlTulostusTiedosto();

// Writes the table into HtmlTulostusTiedosto(). The column format holds one item per column up to
// "|": the width in twips, ">" before it for a right-aligned column. The row kind "T" makes a row
// not bold, a kind from "0" to "4" in text order bold; any other kind keeps the weight of the row
// before. The progress window is left open at 98 % for the caller to close.
void HtmlTulostusTee(const QString& otsikko, const QString& sarakemuoto, const QString& lisäteksti,
                     const Tekstitaulukko& taulukko, int16_t rivejä, int16_t sarakkeita);

}  // namespace zelvo
