#pragma once
// Vouchers read from an XML file go into the books only after a check: every voucher's accounts
// exist and take entries, its date lies in the fiscal year (the next one for a next-year voucher),
// its euro amounts net to zero and it has between 1 and 1001 rows. Dimension codes are not
// checked. A refused voucher is never altered; the rest are saved one by one through the voucher
// save, each in its own transaction.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

struct Tositetila;
struct XmlTosite;

// Why the voucher cannot be saved; empty when it can.
QStringList XmlTositteenEsteet(const XmlTosite& tosite, bool seuraavanTilikauden);
// A line naming the voucher and its reasons, for the list of refused vouchers.
QString XmlTositteenHylkäysrivi(const XmlTosite& tosite, const QStringList& esteet);

struct XmlTallennustulos {
    int tositteita = 0;
    int vientejä = 0;
};
// Saves the vouchers in turn as vouchers of the state (its next-year choice applies to each);
// counts only those saved. The state's rows are empty afterwards.
XmlTallennustulos XmlTositteetTallenna(Tositetila& tila, const QList<XmlTosite>& tositteet);

}  // namespace zelvo
