#pragma once
// The checks of the parameters dialog that guard what it stores, and the default definitions of
// the financial statements book.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace zelvo {

// -1 when the amount rule's prefix is wrong (the box has been shown), 0 otherwise: also for an
// empty rule, an "S:" rule and after the warning of a missing or unknown entry selector. A call
// that arrives while a box of an earlier call is open returns 0 at once.
int16_t SummakenttäTarkasta(const QString& sääntö);

// True when the chart holds accounts whose number is longer than the length.
bool PitempiäTilinumeroita(int pituus);
QString TilinumeronPituusKielletty(int pituus);

// A statements-book file field with the title of its default file.
struct TasekirjanTiedosto {
    int kenttä;
    QString otsikko;
};
const std::vector<TasekirjanTiedosto>& TasekirjanTiedostot();
// The default file of a title: the start folder, the title and ".rtf".
QString TasekirjanOletustiedosto(const QString& otsikko);
// The default definition files of the three statement combos, in their order.
const QStringList& TasekirjanOletusmääritykset();
inline const QString TilintarkastajienOletusmerkintä = QStringLiteral(
    "Edellä esitetty tilinpäätös on laadittu hyvän kirjanpitotavan mukaisesti. Suoritetusta tilintarkastuksesta on "
    "tänään annettu kertomus.");

}  // namespace zelvo
