#pragma once
// How the flex and list grids show a cell: its value under its column's format text, by the
// formatter the program installs; and totals rounded to the decimals their format shows.

#include <QString>
#include <QVariant>
#include <functional>

namespace zelvo::grid {

// Formats a value by a format text ("#####0.00", "dd.mm.yyyy").
using CellFormatter = std::function<QString(const QVariant& value, const QString& format)>;
void setCellFormatter(CellFormatter formatter);

// A cell's text: without a format (or a formatter) texts as they are, other values as gridText.
QString formattedCell(const QVariant& value, const QString& format);

// Whether a format writes numbers with a fixed number of decimals ("#####0.00", "0000000.00"),
// so that a number's text is as long as any other of its sign and number of whole digits.
bool isFixedDecimalsFormat(const QString& format);

// A sum rounded to the decimals its number format shows ("#####0.00" shows 2), so that the
// rounding errors of a long double sum never show (a zero total as "-0,00").
double roundedTotal(double sum, const QString& format);

}  // namespace zelvo::grid
