/*
 * Keeps the pairs in a fixed array where an empty source name marks a free slot, and turns them
 * into one Select text. The number of a pair is its slot plus one and stays the same while others
 * are freed. The query walks the numbers upwards, so slot order is column order, and the first
 * broken rule gives up the whole query.
 */
#include "transfers/kenttaparit.h"

#include "transfers/ulkoinentietokanta.h"

#include <algorithm>

namespace zelvo {

// lähde must not be empty, or the slot would go on counting as free.
int Kenttäparit::lisää(const QString& lähde, const QString& kohde)
{
    for (size_t i = 0; i < parit_.size(); ++i) {
        if (parit_[i].lähde.isEmpty()) {
            parit_[i] = {lähde, kohde};
            return int(i) + 1;
        }
    }
    return 0;
}

// numero runs from 1 to Pareja; the 0 that lisää and kohteella can return must not be passed here.
void Kenttäparit::vapauta(int numero) { parit_[size_t(numero - 1)] = {}; }

void Kenttäparit::vapautaKaikki() { parit_.fill({}); }

int Kenttäparit::kohteella(const QString& kohde) const
{
    for (size_t i = 0; i < parit_.size(); ++i) {
        if (!parit_[i].lähde.isEmpty() && parit_[i].kohde == kohde)
            return int(i) + 1;
    }
    return 0;
}

bool Kenttäparit::tyhjä() const
{
    return std::all_of(parit_.begin(), parit_.end(), [](const Kenttäpari& p) { return p.lähde.isEmpty(); });
}

std::optional<QString> KenttäparitKysely(const Kenttäparit& parit, const QString& lähdetaulu,
                                         const QStringList& lähdesarakkeet, const QStringList& kohdekentät)
{
    QStringList sarakkeet, kohteet;
    for (int n = 1; n <= Kenttäparit::Pareja; ++n) {
        const Kenttäpari& p = parit.pari(n);
        if (p.lähde.isEmpty())
            continue;
        // The source must match its column to the letter, while targets are compared without case:
        // "Nimi" and "NIMI" are the same target twice.
        if (!lähdesarakkeet.contains(p.lähde) || !kohdekentät.contains(p.kohde, Qt::CaseInsensitive)
            || kohteet.contains(p.kohde, Qt::CaseInsensitive) || HakasulkuNimi(p.lähde).isEmpty()
            || HakasulkuNimi(p.kohde).isEmpty())
            return std::nullopt;
        kohteet << p.kohde;
        sarakkeet << (p.lähde.compare(p.kohde, Qt::CaseInsensitive) == 0
                          ? HakasulkuNimi(p.lähde)
                          : HakasulkuNimi(p.lähde) + QStringLiteral(" as ") + HakasulkuNimi(p.kohde));
    }
    if (sarakkeet.isEmpty())
        return QString();
    if (HakasulkuNimi(lähdetaulu).isEmpty())
        return std::nullopt;
    return QStringLiteral("Select ") + sarakkeet.join(QStringLiteral(", ")) + QStringLiteral(" from ")
        + HakasulkuNimi(lähdetaulu);
}

}  // namespace zelvo
