#pragma once
// The texts of a tax-form amount: as printed into the form's euro and cents boxes, and as the
// filing file carries it.

#include <QString>

namespace zelvo {

// The printed text of an amount: empty for 0; else by the format (default "####,##0.00", digits
// grouped by thousands), "0,00" as "0,  ", and every "," replaced by three blanks so that the
// cents fall into the cents box.
QString SummaTulostettavaksi(double summa, const QString& muoto = QString());

// The filing value of an amount: a decimal comma, no thousands marks, at most two decimals
// (rounded), no trailing zeros and a leading 0 before the comma: 4567,5; 4567; 0,05; -0,5; 0.
QString TyviarvoMuotoile(double summa);

}  // namespace zelvo
