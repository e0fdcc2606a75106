#pragma once
// Tables of the tax-form run's closing pages: the offset column first (as wide as the print's
// horizontal offset), cells that may hold any text, so that values typed by the user never split a
// row and never reach the trace log.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

// The columns after the offset column as a format ("1000|>1500"); each row's cells begin with the
// offset cell. With ensimmäinenLihava false the first row is printed like the others.
void VerolomaketaulukkoTulosta(const QString& sarakkeet, const QList<QStringList>& rivit, bool ensimmäinenLihava = true);

}  // namespace zelvo
