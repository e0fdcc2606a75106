#pragma once
// Separated lists and their sorting. The separator of a list is never empty.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zelvo {

// 1-based number of the first item equal to the item, both with DOS letters converted and upper-
// cased; 0 when absent. Items are not trimmed; an empty item at the list's end is not counted.
int ListanKohta(const QString& lista, const QString& alkio, const QString& erotin);
// The n-th item; empty when the list has fewer items or n is below 1.
QString ListanAlkio(const QString& lista, const QString& erotin, int n);
// Items trimmed and empty ones dropped, each written as separator + prefix + item; the first
// character of the whole is dropped.
QString ListaMuotoile(const QString& lista, const QString& erotin, const QString& etuliite);
// Sorts CR LF-separated lines, upper-cased and compared by character code; equal lines keep their
// order, and every line of the result ends in CR LF.
QString ListaLajittele(const QString& rivit);
// Sorts the first lukumäärä elements in place, lower-cased and compared by character code; a
// non-zero laskeva sorts in descending order. Equal elements may change places.
void TaulukkoLajittele(QStringList& taulukko, int lukumäärä, int16_t laskeva = 0);

}  // namespace zelvo
