#pragma once
// The VAT definition of an account as the maintenance window shows it: which fields a VAT code
// enables, the captions of the two extra VAT accounts, and the default counter accounts that the
// company's VAT percentage list gives for the account's percentages.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace zelvo {

// A line of the VAT code list: the code (a one-digit code after a blank), " = " and its name.
QString AlvKoodinRivi(int16_t koodi);
// The lines of every code in use, " 0 = Ei alv" first: the one list of the account window and
// the bulk windows.
QStringList AlvKoodiRivit();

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

// An account's VAT definition as a save writes it: the code, the percentages, the counter
// accounts, and the debt and receivable accounts of an EU or reverse-charge purchase.
struct TilinAlvMääritys {
    int koodi = 0;
    QString prosentit;
    QString vastatilit;
    QString velkatili;
    QString saamistili;
    QString tallennetutProsentit;  // the percentages as stored: a list left as it was is not typed anew
};
enum class AlvKenttä { Vastatilit, Prosentit, Velkatili, Saamistili };
struct AlvMäärityksenEste {
    QString viesti;
    AlvKenttä kenttä;
};
// The checks before an account's VAT definition is saved, in this order: every counter account
// given exists; the percentages read one way, and a changed list holds no rate with a decimal
// comma that it would read as two rates not both the company's; codes 20, 21, 30 and 31 have
// counter accounts and percentages; codes 32, 33, 34 and 72 have an existing debt and receivable
// account, without which an entry on them is refused. None when the definition can be saved.
std::optional<AlvMäärityksenEste> AlvMääritysTarkasta(const TilinAlvMääritys& määritys);
// The keys of section "Alv" of an account's Parametrit that hold its debt and receivable account.
inline const QString AlvVelkatiliAvain = QStringLiteral("Yhteisöhankintojen_alv_velkatili");
inline const QString AlvSaamistiliAvain = QStringLiteral("Yhteisöhankintojen_alv_saaminentili");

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
