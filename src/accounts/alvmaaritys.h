#pragma once
// The VAT definition of an account as the maintenance window shows it: which fields a VAT code
// enables, the captions of the two extra VAT accounts, and the default counter accounts that the
// company's VAT percentage list gives for the account's percentages.

#include <QString>
#include <QStringList>

namespace zelvo {

struct AlvKoodinKentät {
    bool prosentit = false;             // the percentages may be given
    bool vastatilit = false;            // the counter accounts may be given
    bool vastatilitTyhjennetään = false;  // the counter accounts are emptied
    bool lisätilit = false;             // the payable and receivable VAT accounts are shown
    QString velkatiliOtsikko;
    QString saamistiliOtsikko;
};
AlvKoodinKentät AlvKoodinKentätKoodille(int koodi);

// The codes whose accounts must have counter accounts and percentages.
bool AlvVastatilitPakolliset(int koodi);

// Default counter accounts of a comma list of percentages from the company's list (entries of a
// percentage, ",", an account and a TAB). Each percentage keeps its place: one without a default
// leaves its place empty and is named in `puuttuvat`, so that later accounts still pair with
// their own percentages.
struct Oletusvastatilit {
    QString vastatilit;
    QStringList puuttuvat;
};
Oletusvastatilit AlvOletusvastatilit(const QString& prosentit, const QString& alvMääritykset);

}  // namespace zelvo
