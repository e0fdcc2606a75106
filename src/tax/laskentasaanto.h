#pragma once
// Calculation rules: the text that takes a form field's amount from the books. "S" a fixed sum,
// "T" accounts by their sort key, "VL" the tax-form codes of accounts, "RA" and a digit 1 to 4 the
// report codes of that number; each prefix optionally followed by ":" and, apart from the fixed
// sum, by a value list. Bracketed words choose what is summed, a trailing "*" reverses the sign,
// and case does not matter. Each caller reads the rules by its own grammar (which bracketed words
// it accepts); a rule is read whole before anything is asked of the database.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace zelvo {

// Which bracketed words a caller accepts.
enum class SääntöKielioppi {
    // The periodic tax return: entry sums only ("[viennit]", "[debetviennit]", "[kreditviennit]").
    Kausiveroilmoitus,
    // The tax forms: also the year-end balance ("[saldo]") and the opening balance ("[alkusaldo]").
    Verolomakkeet,
};

enum class SäännönLaji { Tyhjä, Summa, Tilit, Verolomakekoodit, Raporttikoodit };
enum class Vientisuodin { Kaikki, Debet, Kredit };
enum class Summattava { Viennit, Saldo, Alkusaldo };

struct Laskentasääntö {
    SäännönLaji laji = SäännönLaji::Tyhjä;
    bool käännetään = false;                 // a trailing "*"
    Vientisuodin suodin = Vientisuodin::Kaikki;
    Summattava summattava = Summattava::Viennit;
    int raporttikoodi = 1;                   // 1-4, for RA rules
    Currency summa;                          // the fixed sum of an S rule
    QString arvolista;                       // the value list of T, VL and RA rules
};

// A rule read: valid, or the reason it is refused.
struct SäännönLuku {
    Laskentasääntö sääntö;
    bool kelpaa = true;
    // The rule as read (trimmed, lower case, without "*" and the bracketed words): the text of the
    // error line.
    QString luettu;
    // An RA rule without its number 1 to 4 (read as 1).
    bool raporttinumeroPuuttuu = false;
};

SäännönLuku LaskentasääntöLue(const QString& teksti, SääntöKielioppi kielioppi);

// The first item of an account list that is no account sort key or range of them ("3000-3999"
// in a list whose ranges are written with ".."), or the list itself when it is empty; none when
// every item is valid.
std::optional<QString> TililuettelonVirhe(const QString& lista);

// Where the employer fields of the periodic tax return take their entries from: the entry table
// ("VIENTI" or an earlier year's "VIENTI_yyyymmdd"), the period [alku, loppu) and the entry kind
// (0 the fiscal year, 1 the next one).
struct Sääntökausi {
    QString vientitaulu = QStringLiteral("VIENTI");
    QDate alku;
    QDate loppu;
    int vienninTyyppi = 0;
};

// One rule of the periodic tax return: the sum of the euro amounts of the period's entries on the
// accounts the rule names (calculated accounts never), each entry rounded to cents; the fixed sum
// of an S rule; 0 for an empty rule. A rule that cannot be read appends ": " + the description +
// ". Virheellinen summamääritys: " + the rule and CR LF to virheet and gives 0 without a query; an
// RA rule without its number shows its message and reads report code 1.
Currency KausiveroilmoituksenSääntöLaske(const QString& sääntö, const QString& kuvaus, const Sääntökausi& kausi,
                                         QString& virheet);

// The condition on Tilit (beginning with a blank) that the value list of a T or RA rule makes, its
// values bound into arvot; false for another rule (VL rules compare the codes one by one with
// Koodivalinta) or a list that makes no condition.
bool LaskentasäännönTiliehto(const Laskentasääntö& sääntö, QString& ehto, QVariantList& arvot);

}  // namespace zelvo
